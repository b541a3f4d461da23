#include "grammar/rules.h"

#include <gtest/gtest.h>

namespace sw = boost::spirit::standard_wide;

TEST(Capture, TakesAStringLiteralAsOnePiece)
{
    ParserStatus status;
    std::wstring captured;
    TextRule capture;
    capture %= upto({L":", L"'"});
    Rule line = capture[([&](const std::wstring& t, qi::unused_type, qi::unused_type) { captured = t; })] >> *sw::char_;
    EXPECT_TRUE(matchWhole(L"a = len( \"a: b\" ) : x", line));
    EXPECT_EQ(captured, L"a=len(\"a: b\")");
}
