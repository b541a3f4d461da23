// The choices tried by their first character: an alternative is left out only where it could
// not have matched, so each one must fail, with nothing recorded, on any other first character.
#include "grammar/grammar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool canBeginWith(const KeywordChoiceParser::Alternative& a, wchar_t c)
{
    return a.keyword[0] == c || (a.otherKeyword && a.otherKeyword[0] == c);
}

bool nothingRecorded(const ParserStatus& s)
{
    return s.errors.empty() && s.warnings.empty() && s.variables.empty() && s.lineRefs.empty() &&
           s.definedLines.empty() && !s.inPlay && !s.inTalk;
}

void expectEachFailsOnOtherFirstCharacters(const char* list,
                                           std::vector<KeywordChoiceParser::Alternative> (*alternatives)(Grammar&))
{
    ParserStatus status;
    Grammar g(status);
    buildGrammar(g);
    std::wstring firsts;
    for (wchar_t c = 0x21; c < 0x7F; ++c)
        firsts.push_back(c);
    firsts += L"\u3042\uFF21";
    int checked = 0;
    for (const KeywordChoiceParser::Alternative& a : alternatives(g)) {
        if (!a.keyword)
            continue;
        const std::wstring keyword = a.keyword;
        for (wchar_t c : firsts) {
            if (canBeginWith(a, c))
                continue;
            // Blanks first, then the rest of the keyword (which a wrong first letter would
            // complete) or a text that many statements take.
            for (const std::wstring& rest : {keyword.substr(1) + L" 1,2", std::wstring(L"a(1)=1:goto 10")}) {
                const std::wstring text = std::wstring(L" \t") + c + rest;
                Iterator first = text.cbegin();
                const bool matched = a.rule->parse(first, text.cend(), boost::spirit::unused, Skipper(),
                                                   boost::spirit::unused);
                EXPECT_FALSE(matched) << list << " alternative of "
                                      << std::string(keyword.begin(), keyword.end()) << " at "
                                      << static_cast<int>(c);
                EXPECT_TRUE(first == text.cbegin() || first == text.cbegin() + 2);
                ++checked;
            }
        }
        EXPECT_TRUE(nothingRecorded(status));
    }
    EXPECT_GT(checked, 0);
}

} // namespace

TEST(KeywordChoice, EveryAlternativeFailsOnAnyOtherFirstCharacter)
{
    expectEachFailsOnOtherFirstCharacters("statement", statementAlternatives);
    expectEachFailsOnOtherFirstCharacters("numeric function", numericFunctionAlternatives);
    expectEachFailsOnOtherFirstCharacters("string function", stringFunctionAlternatives);
}

// The lists hold every alternative of the ordered choices, each once.
TEST(KeywordChoice, TheListsAreWhole)
{
    ParserStatus status;
    Grammar g(status);
    EXPECT_EQ(statementAlternatives(g).size(), 93u);
    EXPECT_EQ(numericFunctionAlternatives(g).size(), 35u);
    EXPECT_EQ(stringFunctionAlternatives(g).size(), 14u);
    for (auto* list : {statementAlternatives, numericFunctionAlternatives, stringFunctionAlternatives}) {
        std::vector<const Rule*> seen;
        for (const auto& a : list(g)) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), a.rule), 0);
            seen.push_back(a.rule);
        }
    }
}
