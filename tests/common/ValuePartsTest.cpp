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
        std::array<int32_t, 2> out{-1, -1};
        const int n = scanInts(c.text, c.separator, out.data(), 2);
        EXPECT_EQ(std::vector<int32_t>(out.begin(), out.begin() + n), c.numbers);
        for (int i = n; i < 2; ++i)
            EXPECT_EQ(out[static_cast<size_t>(i)], -1) << "a slot past the numbers read is left alone";
    }
}
