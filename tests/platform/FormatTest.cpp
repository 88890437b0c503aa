#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

TEST(Format, FormatsLikePrintf)
{
    EXPECT_EQ(strFormat("%-4s|%3.3s|%*s|%5.1f", "ab", "abcdef", 3, "x", 2.25), "ab  |abc|  x|  2.2");
    EXPECT_EQ(strFormat("%s", std::string(1000, 'a').c_str()).size(), 1000u);
    EXPECT_EQ(strFormat("%s", ""), "");
}

TEST(Numbers, LeadingIntSaturates)
{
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

TEST(Paths, JoinUsesOneSeparator)
{
    EXPECT_EQ(pathJoin("data", "dba"), "data/dba");
    EXPECT_EQ(pathJoin("data/", "dba"), "data/dba");
    EXPECT_EQ(pathJoin("", "x.ini"), "x.ini");
    EXPECT_EQ(pathDirectory("/a/b/c.xml"), "/a/b");
    EXPECT_EQ(pathDirectory("c.xml"), ".");
}
