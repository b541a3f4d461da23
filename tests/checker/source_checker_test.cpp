// Normalisation and the line loop, over the real line grammar.
#include "checker/source_checker.h"
#include "grammar/grammar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Seen {
    int kind;
    int textLine;
    int basicLine;
    std::wstring text;
    bool operator==(const Seen& o) const
    {
        return kind == o.kind && textLine == o.textLine && basicLine == o.basicLine && text == o.text;
    }
};

// gtest uses this to print a mismatch. The text is left out because a narrow stream has no output
// operator for std::wstring.
std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << "{kind " << s.kind << ", text line " << s.textLine << ", BASIC line " << s.basicLine << "}";
}

// Checks the text with a checker and a status of its own, so calls cannot affect each other, and
// copies the errors into comparable values. Warnings are not returned; a caller that wants the
// verdict of check passes clean.
std::vector<Seen> errorsOf(const std::wstring& text, bool* clean = nullptr)
{
    ParserStatus status;
    const bool result = SourceChecker().check(text, status);
    if (clean)
        *clean = result;
    std::vector<Seen> seen;
    for (const Message& m : status.errors)
        seen.push_back({m.kind, m.position.textLine, m.position.basicLine, m.text});
    return seen;
}

std::wstring syntax(const std::wstring& line) { return L"シンタックスエラー[" + line + L"]"; }

const wchar_t* const ascending = L"行番号が昇順になっていません";
const wchar_t* const duplicate = L"行番号に重複があります";

} // namespace

TEST(Replacements, TheTableHasItsNinetySevenPairs)
{
    const SourceChecker checker;
    // The exact size catches a pair added or dropped by accident, since the list below only
    // samples the table.
    EXPECT_EQ(checker.replacements.size(), 97u);
    struct Pair {
        std::wstring from;
        std::wstring to;
    };
    const Pair pairs[] = {
        {L"\r\n", L"\n"},   {L"\u2019", L"'"},  {L"\u201D", L"\""}, {L"\u3000", L" "},
        {L"\u3014", L"["},  {L"\u3015", L"]"},  {L"\u301C", L"~"},  {L"\uFF01", L"!"},
        {L"\uFF03", L"#"},  {L"\uFF06", L"&"},  {L"\uFF08", L"("},  {L"\uFF10", L"0"},
        {L"\uFF21", L"A"},  {L"\uFF3B", L"["},  {L"\uFF3D", L"]"},  {L"\uFF3F", L"_"},
        {L"\uFF41", L"a"},  {L"\uFF5D", L"}"},  {L"\uFFE5", L"\\"},
    };
    for (const Pair& p : pairs) {
        // This has to be an ASSERT: at() on the next line throws when the key is missing.
        ASSERT_TRUE(checker.replacements.count(p.from)) << std::hex << static_cast<int>(p.from[0]);
        EXPECT_EQ(checker.replacements.at(p.from), p.to) << std::hex << static_cast<int>(p.from[0]);
    }
    // These characters have no entry and so reach the grammar unchanged. A lone \r is among them,
    // because only the pair \r\n is a key.
    for (const wchar_t* kept : {L"\uFF02", L"\uFF07", L"\uFF3C", L"\uFF40", L"\uFF5E", L"\r"})
        EXPECT_FALSE(checker.replacements.count(kept)) << std::hex << static_cast<int>(kept[0]);
}

TEST(Replacements, ReplaceAllScansLeftToRightAndNeverRescans)
{
    struct Case {
        std::wstring text;
        std::wstring from;
        std::wstring to;
        std::wstring result;
    };
    // The search goes on behind the inserted text. With a turned into aa, aaa gives six letters
    // instead of growing for ever, and in \r\r\n\n the first \r ends up before a new \n without
    // the two being joined again. An empty search text matches nothing and leaves the string
    // alone.
    const Case cases[] = {
        {L"aXbXc", L"X", L"--", L"a--b--c"},
        {L"aaa", L"a", L"aa", L"aaaaaa"},
        {L"\r\r\n\n", L"\r\n", L"\n", L"\r\n\n"},
        {L"abab", L"aba", L"x", L"xb"},
        {L"", L"a", L"b", L""},
        {L"abc", L"", L"x", L"abc"},
        {L"xyz", L"xyz", L"", L""},
    };
    for (const Case& c : cases) {
        std::wstring s = c.text;
        SourceChecker::replaceAll(s, c.from, c.to);
        EXPECT_EQ(s, c.result);
    }
}

TEST(LineLoop, NormalisedTextAsTheParserSeesIt)
{
    // A line without a line number fails, and its message shows the line as it was parsed.
    struct Case {
        std::wstring line;
        std::wstring shown;
    };
    const Case cases[] = {
        {L"ＡＢＣａｂｃ０９", L"ABCABC09"},
        {L"\uFF01\uFF03\uFF04\uFF05\uFF06\uFF08\uFF09\uFF0A\uFF0B\uFF0C\uFF0D\uFF0E\uFF0F", L"!#$%&()*+,-./"},
        {L"\uFF1A\uFF1B\uFF1C\uFF1D\uFF1E\uFF1F\uFF20\uFF3B\uFF3D\uFF3E\uFF3F\uFF5B\uFF5C\uFF5D", L":;<=>?@[]^_{|}"},
        {L"\u3000\u201D\u2019\u3014\u3015\uFFE5\u301C", L" \"'[]\\~"},
        {L"\uFF02\uFF07\uFF3C\uFF40\uFF5E", L"\uFF02\uFF07\uFF3C\uFF40\uFF5E"},
        {L"Goto Ｇｏｔｏ", L"GOTO GOTO"},
        {L"a\rb", L"A\rB"},
        {L"   ", L"   "},
        {L"\t", L"\t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorsOf(c.line), (std::vector<Seen>{{1, 1, -1, syntax(c.shown)}}));
}

TEST(LineLoop, RemarksColonsAndBareLineNumbers)
{
    struct Case {
        std::wstring program;
        std::vector<Seen> expected;
    };
    // A number equal to the one before breaks two rules, so the second 20 gives both the ascending
    // and the duplicate error, while 5 after 20 gives only the first. In 20, 10 the order error
    // precedes the syntax error of the same line. Blanks after a bare number stay in the message,
    // and a lone \r does not end a line.
    const Case cases[] = {
        {L"", {}},
        {L"\n\n", {}},
        {L"10 rem a:b\n20 'x\n30 :\n40 ::'y:z\n50rem\n60 REM Ｂ\n70 :\t \n", {}},
        {L"10 rem かなカナｶﾅ月π\n20 ' 「ー」", {}},
        {L"10\n20 \t\n", {{1, 1, 10, syntax(L"10")}, {1, 2, 20, syntax(L"20 \t")}}},
        {L"10 rem a`b", {{1, 1, 10, syntax(L"10 REM A`B")}}},
        {L"rem a", {{1, 1, -1, syntax(L"REM A")}}},
        {L"10 rem\n\n\n20 x", {{1, 4, 20, syntax(L"20 X")}}},
        {L"10 rem\n20 rem\n20 rem\n5 rem",
         {{4, 3, 20, ascending}, {4, 3, 20, duplicate}, {4, 4, 5, ascending}}},
        {L"20 rem\n10", {{4, 2, 10, ascending}, {1, 2, 10, syntax(L"10")}}},
        {L"10 rem\r20 rem", {{1, 1, 10, syntax(L"10 REM\r20 REM")}}},
    };
    for (const Case& c : cases) {
        // Starts as false, so that a clean program passes only if check really reports success.
        bool clean = false;
        EXPECT_EQ(errorsOf(c.program, &clean), c.expected);
        EXPECT_EQ(clean, c.expected.empty());
    }
}

TEST(LineLoop, AFailureInsideAReCheckIsTheLinesOneSyntaxError)
{
    // The right side of an assignment is re-checked on its own: a missing operand there is an
    // expectation failure that leaves the whole line; a mere mismatch is a partial error.
    EXPECT_EQ(errorsOf(L"10 a=1+\n20 a=1)\n30 a=2"),
              (std::vector<Seen>{{1, 1, 10, syntax(L"10 A=1+")}, {2, 2, 20, L"部分シンタックスエラー[1)]"}}));
}

TEST(LineLoop, CrLfAndLfGiveTheSameResult)
{
    const std::wstring lf = L"10 rem\n\n30\n20 'a\nx\n";
    std::wstring crlf;
    for (wchar_t c : lf)
        crlf += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    const std::vector<Seen> expected = {{1, 3, 30, syntax(L"30")}, {4, 4, 20, ascending}, {1, 5, -1, syntax(L"X")}};
    EXPECT_EQ(errorsOf(lf), expected);
    EXPECT_EQ(errorsOf(crlf), expected);
}

TEST(LineLoop, CountsEveryPhysicalLineAndRunsTheProgramChecks)
{
    ParserStatus status;
    status.addLineReference(1000);  // as if a jump had been read: the program checks must see it
    EXPECT_FALSE(SourceChecker().check(L"10 rem\n\n20 rem\n", status));
    // Three line feeds make four physical lines, the last one empty. It has no number, so the
    // BASIC line ends as -1 rather than staying at 20.
    EXPECT_EQ(status.position.textLine, 4);
    EXPECT_EQ(status.position.basicLine, -1);
    EXPECT_EQ(status.definedLines, (std::set<int>{10, 20}));
    ASSERT_EQ(status.errors.size(), 1u);
    EXPECT_EQ(status.errors[0].kind, 3);
}

// Parentheses and the words THEN, ELSE and PEEK nest nothing inside remarks, string literals
// and DATA items, however many there are; a line that really nests too deep is one syntax
// error, found quickly, and the lines after it are checked as usual.
TEST(LineLoop, OnlyTheGrammarsOwnNestingCounts)
{
    const std::wstring many(501, L'(');
    std::wstring elses, clauses;
    for (int i = 0; i < 501; ++i)
        elses += L"else";
    for (int i = 0; i < 10000; ++i)
        clauses += L"if a then ";
    // The last of these really nests 500 parentheses, which is still accepted. The 300 closing
    // ones and the keywords inside its string literal must neither use up that depth nor make up
    // for it.
    const std::vector<std::wstring> soundLines = {
        L"10 rem " + many,
        L"10 '" + many,
        L"10 print \"" + elses + L"\"",
        L"10 data " + many,
        L"10 print \"" + std::wstring(300, L')') + elses + L"peekpeekthen\":a=" + std::wstring(500, L'(') + L"1" +
            std::wstring(500, L')'),
    };
    for (const std::wstring& line : soundLines) {
        bool clean = false;
        EXPECT_EQ(errorsOf(line + L"\n", &clean), std::vector<Seen>{}) << line.substr(0, 20);
        EXPECT_TRUE(clean);
    }

    // The second line has one level more than the 500 accepted above, so the two together fix the
    // limit. The third nests through IF and THEN alone, without a parenthesis.
    const std::vector<std::wstring> deepLines = {
        L"10 a=" + std::wstring(100000, L'('),
        L"10 a=" + std::wstring(501, L'(') + L"1" + std::wstring(501, L')'),
        L"10 " + clauses + L"end",
    };
    for (const std::wstring& line : deepLines) {
        const std::wstring upper = L"10 " + upperCaseAscii(line.substr(3));
        EXPECT_EQ(errorsOf(line + L"\n20 end\n"), (std::vector<Seen>{{1, 1, 10, syntax(upper)}}))
            << line.substr(0, 20);
    }
}

// A grammar kept over several checks, its run state reset between them, checks each text as a
// grammar of its own does: nothing of one check's lines reaches the next.
TEST(LineLoop, AGrammarKeptOverChecksChecksEachTextAfresh)
{
    // The texts stop in awkward places, such as open parentheses, a PEEK without an operand and
    // nesting beyond the limit, where a kept grammar could carry something over into the next
    // text.
    const std::vector<std::wstring> texts = {
        L"10 play \"cde\",a$(:20 talk \"f2ka\"+(:30 print \"zz\"\n",
        L"10 a=" + std::wstring(600, L'(') + L"\n20 for i=1 to 10:next i\n",
        L"10 if a then 20 else 30\n20 on x goto 10,40\n30 data &hff,zz\n",
        L"10 x=peek peek (\n20 a$=b$+c$(1\n10 end\n",
    };
    ParserStatus kept;
    Grammar grammar(kept);
    buildGrammar(grammar);
    const SourceChecker checker;
    for (const std::wstring& text : texts) {
        ParserStatus fresh;
        fresh.addRange(1, 65535, RangeType::Play);
        const bool freshClean = checker.check(text, fresh);
        // The grammar was built on this very object and writes its results into it, so the state
        // is reset by assignment and not replaced by another object. The reset also clears the
        // ranges, which is why the Play range is added again to match the fresh status.
        kept = ParserStatus();
        kept.addRange(1, 65535, RangeType::Play);
        const bool keptClean = checker.check(text, grammar);
        EXPECT_EQ(keptClean, freshClean);
        // Joins errors and warnings into one list, errors first, so that one comparison covers
        // both.
        auto summary = [](const ParserStatus& s) {
            std::vector<Seen> seen;
            for (const auto* list : {&s.errors, &s.warnings})
                for (const Message& m : *list)
                    seen.push_back({m.kind, m.position.textLine, m.position.basicLine, m.text});
            return seen;
        };
        EXPECT_EQ(summary(kept), summary(fresh));
        // For variables and line references only the number of entries is compared; the messages
        // and defined lines are compared in full.
        EXPECT_EQ(kept.variables.size(), fresh.variables.size());
        EXPECT_EQ(kept.definedLines, fresh.definedLines);
        EXPECT_EQ(kept.lineRefs.size(), fresh.lineRefs.size());
    }
}
