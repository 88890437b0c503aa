/*
 * Table-driven checks of two text helpers: scanInts, which reads integers split by one separator
 * character into a caller's buffer and returns how many it stored, and splitParts/splitEveryPart,
 * which cut comma-separated text into a fixed number of views. Each row runs under a trace
 * carrying its name, so a failure names its row.
 */
#include "common/ValueParts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

TEST(ValueParts, ScanInts)
{
    struct Case {
        const char* name;
        const char* text;
        char separator;
        std::vector<int32_t> numbers; // what was stored, in order
    };
    // Reading stops at the first place that is not a number followed by the separator. In "12x,3"
    // the x after 12 ends the scan, so only 12 is stored. Values past the int32 range are clamped,
    // so 99999999999 becomes 2147483647.
    const Case cases[] = {
        {"plain numbers", "1,234", ',', {1, 234}},
        {"as many as asked for", "1,2,3", ',', {1, 2}},
        {"a clock", "3:45", ':', {3, 45}},
        {"leading blanks", " 1, 2", ',', {1, 2}},
        {"signs", "-5,+3", ',', {-5, 3}},
        {"a number ends at a character that is not a digit", "12x,3", ',', {12}},
        {"a missing number ends the scan", "1,,3", ',', {1}},
        {"a separator at the end", "1,", ',', {1}},
        {"another separator ends the scan", "1:2", ',', {1}},
        {"nine digits", "123456789,1", ',', {123456789, 1}},
        {"ten digits", "1234567890,1", ',', {1234567890, 1}},
        {"past the range", "99999999999,-99999999999", ',', {2147483647, -2147483647 - 1}},
        {"nothing", "", ',', {}},
        {"no number", "x,1", ',', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both slots start at -1 so the checks below can tell the slots scanInts wrote from the
        // ones it left alone. The capacity of 2 also caps "1,2,3" at two numbers.
        std::array<int32_t, 2> out{-1, -1};
        const int n = scanInts(c.text, c.separator, out.data(), 2);
        EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + n), c.numbers);
        for (int i = n; i < 2; ++i)
            EXPECT_EQ(out[static_cast<size_t>(i)], -1) << "a slot past the numbers read is left alone";
    }
}

TEST(ValueParts, SplitPartsAndSplitEveryPart)
{
    struct Case {
        const char* name;
        const char* text;
        std::array<const char*, 3> stopping; // splitParts<3>
        std::array<const char*, 3> every;    // splitEveryPart<3>
    };
    // splitParts stops at the first empty part and leaves every later part empty, so ",V35,8:00"
    // gives three empty views, while splitEveryPart fills every position. Both keep at most three
    // parts and cut each to eleven characters, as the twelve-character first part shows.
    const Case cases[] = {
        {"three parts", "V,V35,8:00", {"V", "V35", "8:00"}, {"V", "V35", "8:00"}},
        {"an empty first part", ",V35,8:00", {"", "", ""}, {"", "V35", "8:00"}},
        {"an empty middle part", "H,,8:00", {"H", "", ""}, {"H", "", "8:00"}},
        {"an empty last part", "V,V35,", {"V", "V35", ""}, {"V", "V35", ""}},
        {"fewer parts", "V", {"V", "", ""}, {"V", "", ""}},
        {"more parts", "a,b,c,d", {"a", "b", "c"}, {"a", "b", "c"}},
        {"parts cut to eleven", "123456789012,b", {"12345678901", "b", ""}, {"12345678901", "b", ""}},
        {"nothing", "", {"", "", ""}, {"", "", ""}},
        {"only commas", ",,", {"", "", ""}, {"", "", ""}},
    };
    const auto texts = [](const std::array<std::string_view, 3>& parts) {
        return std::vector<std::string>(parts.begin(), parts.end());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts(splitParts<3>(c.text)), std::vector<std::string>(c.stopping.begin(), c.stopping.end()));
        EXPECT_EQ(texts(splitEveryPart<3>(c.text)), std::vector<std::string>(c.every.begin(), c.every.end()));
    }
}
