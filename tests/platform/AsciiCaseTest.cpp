/*
 * Checks the ASCII case helpers. Only A–Z and a–z change, while bytes above 127 and the characters
 * bordering the letter ranges pass through. The table, single-character and eight-byte word forms
 * agree for all 256 byte values, and the no-case comparisons ignore case only for ASCII letters.
 */
#include "platform/AsciiCase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(AsciiCase, FoldsOnlyAsciiLetters)
{
    EXPECT_EQ(asciiUpper("Smith \xe9t\xe9 o'neil"), "SMITH \xe9T\xe9 O'NEIL");
    EXPECT_EQ(asciiLower("GAME1.XPL \xC9T\xC9 [@Z]"), "game1.xpl \xC9t\xC9 [@z]");
    EXPECT_EQ(asciiLower('@'), '@');
    EXPECT_EQ(asciiLower('['), '[');
    EXPECT_EQ(asciiUpper('`'), '`');
    EXPECT_EQ(asciiUpper('{'), '{');
}

TEST(AsciiCase, TableAndWordAgreeWithTheCharacterForm)
{
    // Covers every byte value, including those above 127, which are negative where char is signed.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        EXPECT_EQ(asciiLowerTable[static_cast<size_t>(b)], asciiLower(c)) << b;
        uint64_t word = 0;
        // The tested byte sits at four positions among letters and their neighbours, so a lane
        // that spills into the next one shows up.
        const char bytes[8] = {c, 'A', c, 'z', c, '@', c, '['};
        std::memcpy(&word, bytes, sizeof word);
        const uint64_t lowered = asciiLowerWord(word);
        char out[8];
        std::memcpy(out, &lowered, sizeof out);
        for (size_t i = 0; i < sizeof out; ++i)
            EXPECT_EQ(out[i], asciiLower(bytes[i])) << b << " at " << i;
    }
}

TEST(AsciiCase, ComparesWithoutAsciiCase)
{
    EXPECT_TRUE(asciiEqualsNoCase("Section", "sECTION"));
    EXPECT_FALSE(asciiEqualsNoCase("Section", "Sections"));
    // The two texts differ only in bytes above 127, so they stay unequal.
    EXPECT_FALSE(asciiEqualsNoCase("\xC9t\xC9", "\xE9t\xE9"));
    EXPECT_FALSE(asciiEqualsNoCase("@", "`"));
    EXPECT_TRUE(asciiEqualsNoCase("", ""));
    EXPECT_TRUE(asciiStartsWithNoCase("UTF-8", "utf-"));
    // A prefix longer than the text does not match.
    EXPECT_FALSE(asciiStartsWithNoCase("utf", "utf-8"));
    EXPECT_TRUE(asciiStartsWithNoCase("anything", ""));
}

} // namespace
