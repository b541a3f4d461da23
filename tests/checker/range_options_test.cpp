// The line lists of the play, talk, hex and digit options.
#include "checker/range_options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Copies the ranges one option stored into plain pairs, in stored order, so a whole list compares
// with ==. The RangeType value is the index of its list.
Ranges rangesOf(const ParserStatus& status, RangeType type)
{
    Ranges result;
    for (const Range& r : status.ranges[static_cast<int>(type)])
        result.push_back({r.from, r.to});
    return result;
}

} // namespace

TEST(RangeOptions, ValuesAndTheRangesTheyLeave)
{
    // The stored ranges are checked for refused values too, since whatever was read before the
    // fault stays: "100,,200" fails at the empty item but leaves {100, 100}.
    struct Case {
        const wchar_t* value;
        bool valid;
        Ranges stored;
    };
    // In "5--3" the first dash separates and the second is a sign, giving 5 to -3. A reversed pair
    // such as 300-200 is kept as written, not swapped. Blanks may surround a number but not follow
    // its sign, and values must fit an int, leading zeros aside.
    const Case cases[] = {
        {L"100", true, {{100, 100}}},
        {L"200-300", true, {{200, 300}}},
        {L"100,200-300", true, {{100, 100}, {200, 300}}},
        {L" \t100 , \t200 -\t300 \t", true, {{100, 100}, {200, 300}}},
        {L"300-200", true, {{300, 200}}},
        {L"-5", true, {{-5, -5}}},
        {L"+7", true, {{7, 7}}},
        {L"5--3", true, {{5, -3}}},
        {L"-5-3", true, {{-5, 3}}},
        {L"007", true, {{7, 7}}},
        {L"2147483647", true, {{2147483647, 2147483647}}},
        {L"-2147483648", true, {{-2147483648, -2147483648}}},
        {L"000000000002147483647", true, {{2147483647, 2147483647}}},
        {L"1,1,1-2", true, {{1, 1}, {1, 1}, {1, 2}}},
        {L"", false, {}},
        {L" \t ", false, {}},
        {L"100,", false, {{100, 100}}},
        {L"100-", false, {{100, 100}}},
        {L"100-abc", false, {{100, 100}}},
        {L"1 2", false, {{1, 1}}},
        {L"100,,200", false, {{100, 100}}},
        {L"- 5", false, {}},
        {L"+ 5", false, {}},
        {L"1-- 5", false, {{1, 1}}},
        {L"2147483648", false, {}},
        {L"-2147483649", false, {}},
        {L"99999999999999999999", false, {}},
        {L"１００", false, {}},
        {L"1.5", false, {{1, 1}}},
        {L"abc", false, {}},
        {L",1", false, {}},
    };
    for (const Case& c : cases) {
        // A fresh status for each value, because ranges add up across calls.
        ParserStatus status;
        EXPECT_EQ(parseRanges(status, c.value, RangeType::Hex), c.valid) << "value ‹" << c.value << "›";
        EXPECT_EQ(rangesOf(status, RangeType::Hex), c.stored) << "value ‹" << c.value << "›";
        EXPECT_TRUE(rangesOf(status, RangeType::Play).empty());
        EXPECT_TRUE(rangesOf(status, RangeType::Digit).empty());
    }
}

TEST(RangeOptions, ValuesOfOneOptionAccumulateInOrder)
{
    // One status serves all three calls: the second Play value is appended after {10, 10}, and the
    // Talk value goes to its own list.
    ParserStatus status;
    EXPECT_TRUE(parseRanges(status, L"10", RangeType::Play));
    EXPECT_TRUE(parseRanges(status, L"20-30", RangeType::Play));
    EXPECT_TRUE(parseRanges(status, L"5", RangeType::Talk));
    EXPECT_EQ(rangesOf(status, RangeType::Play), (Ranges{{10, 10}, {20, 30}}));
    EXPECT_EQ(rangesOf(status, RangeType::Talk), (Ranges{{5, 5}}));
}
