/*
 * Tests the string, number and path helpers. strFormat must act like printf with width, precision
 * and star arguments and must not cut long results. leadingInt and saturatingAdd must clamp to the
 * int32 range instead of overflowing, and pathJoin and pathDirectory must deal with separators and
 * bare file names.
 */
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

TEST(Format, FormatsLikePrintf)
{
    // 2.25 is exact in binary, and printf rounds that tie to 2.2, which %5.1f pads to five
    // characters.
    EXPECT_EQ(strFormat("%-4s|%3.3s|%*s|%5.1f", "ab", "abcdef", 3, "x", 2.25), "ab  |abc|  x|  2.2");
    // A 1000-character result checks that the output is not cut off at some fixed buffer size.
    EXPECT_EQ(strFormat("%s", std::string(1000, 'a').c_str()).size(), 1000u);
    EXPECT_EQ(strFormat("%s", ""), "");
}

TEST(Numbers, LeadingIntSaturates)
{
    // leadingInt skips leading blanks, takes an optional sign and then digits, stops at the first
    // other character and clamps to INT32_MIN or INT32_MAX; with no digit right after the sign it
    // gives 0.
    struct Case {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"  42xyz", 42},
        {"-17", -17},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999", 2147483647},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"- 3", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingInt(c.text), c.expected) << c.text;
}

TEST(Numbers, SaturatingAddStopsAtTheLimits)
{
    struct Case {
        const char* name;
        int32_t a;
        int32_t b;
        int32_t expected;
    } cases[] = {
        {"within", 40, 2, 42},
        {"negative", -5, -7, -12},
        {"one past the top", INT32_MAX, 1, INT32_MAX},
        {"far past the top", 2000000000, 2000000000, INT32_MAX},
        {"one past the bottom", INT32_MIN, -1, INT32_MIN},
        {"far past the bottom", -2000000000, -2000000000, INT32_MIN},
        {"back from the top", INT32_MAX, -1, INT32_MAX - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.expected) << c.name;
}

TEST(Paths, JoinUsesOneSeparator)
{
    EXPECT_EQ(pathJoin("data", "dba"), "data/dba");
    EXPECT_EQ(pathJoin("data/", "dba"), "data/dba");
    // An empty folder adds no separator.
    EXPECT_EQ(pathJoin("", "x.ini"), "x.ini");
    EXPECT_EQ(pathDirectory("/a/b/c.xml"), "/a/b");
    // A bare file name has the current folder as its directory.
    EXPECT_EQ(pathDirectory("c.xml"), ".");
}
