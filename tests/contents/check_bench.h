// A run state with a built line grammar, so that the content checks get the real numeric
// expression rule, and a way to run a check the way the line loop would see it.
#pragma once
#include "contents/contents.h"
#include "grammar/grammar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ExpectedMessage {
    int kind;
    std::wstring text;
};

inline bool operator==(const ExpectedMessage& a, const ExpectedMessage& b)
{
    return a.kind == b.kind && a.text == b.text;
}

inline std::ostream& operator<<(std::ostream& out, const ExpectedMessage& m)
{
    return out << "{" << m.kind << ", " << ::testing::PrintToString(m.text) << "}";
}

// Where every check of these tests runs: text line 7 of the program line 120.
constexpr int benchTextLine = 7;
constexpr int benchBasicLine = 120;

struct CheckOutcome {
    bool passed = false;
    bool lineFailed = false; // an expectation failure left the check, as it leaves parseLine
};

struct CheckBench {
    ParserStatus status;
    Grammar grammar;

    CheckBench() : grammar(status)
    {
        buildGrammar(grammar);
        status.position = LinePos{benchTextLine, benchBasicLine};
    }

    CheckOutcome run(CheckFunction check, const std::wstring& text)
    {
        CheckOutcome outcome;
        try {
            outcome.passed = check(text, status, grammar.num_expr);
        } catch (const ExpectationFailure&) {
            outcome.lineFailed = true;
        }
        return outcome;
    }

    // The stored errors as {kind, text}; every one must carry the bench position.
    std::vector<ExpectedMessage> errors() const
    {
        std::vector<ExpectedMessage> result;
        for (const Message& m : status.errors) {
            EXPECT_EQ(m.position.textLine, benchTextLine);
            EXPECT_EQ(m.position.basicLine, benchBasicLine);
            result.push_back(ExpectedMessage{m.kind, m.text});
        }
        return result;
    }

    // Runs check on text; it must not fail the line, must pass exactly when `matches`, and
    // otherwise store the one message `label`[text upper-cased] of `kind`.
    void expectVerdict(CheckFunction check, const std::wstring& text, bool matches, int kind,
                       const std::wstring& label)
    {
        CheckOutcome outcome = run(check, text);
        EXPECT_FALSE(outcome.lineFailed);
        EXPECT_EQ(outcome.passed, matches);
        std::vector<ExpectedMessage> expected;
        if (!matches)
            expected.push_back({kind, label + L"[" + upperCaseAscii(text) + L"]"});
        EXPECT_EQ(errors(), expected);
    }

    // The context names of the references of one variable name, in text-line order.
    std::vector<std::wstring> referenceContexts(const std::wstring& identity, const std::wstring& name) const
    {
        std::vector<std::wstring> result;
        auto byIdentity = status.variables.find(identity);
        if (byIdentity == status.variables.end())
            return result;
        auto byName = byIdentity->second.find(name);
        if (byName == byIdentity->second.end())
            return result;
        for (const auto& use : byName->second.references)
            result.push_back(use.second);
        return result;
    }
};
