/*
 * Tests the conversions between single-byte text and QString, and between file-system path bytes
 * and QString. toQString and fromQString must map each byte value to one character and back, and
 * turn any character with no byte into a question mark. fromPathBytes and toPathBytes instead read
 * path bytes as UTF-8 and give them back unchanged.
 */
#include "platform/qt/Encoding.h"

#include <gtest/gtest.h>

TEST(Encoding, EveryByteRoundTrips)
{
    std::string all;
    // All 256 byte values in order, zero included, which a std::string holds like any other byte.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = toQString(all);
    // One character per byte: a multi-byte decoding would give a different length.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(fromQString(text), all);
}

TEST(Encoding, Windows1252HighTable)
{
    struct Case {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {
        {0x41, 0x0041}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E},
        {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
        {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013},
        {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153},
        {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    // Each pair is checked in both directions, so the mapping must be one-to-one over these bytes;
    // the byte is printed in hex when a check fails.
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(toQString(byte), QString(QChar(c.unicode))) << std::hex << int(c.byte);
        EXPECT_EQ(fromQString(QString(QChar(c.unicode))), byte) << std::hex << int(c.byte);
    }
}

TEST(Encoding, CharactersOutsideTheCodePage)
{
    EXPECT_EQ(fromQString(QString::fromUtf8("\xE4\xB8\xAD")), "?"); // U+4E2D
    // The code point takes two QChar units in a QString, yet the expected text has a single
    // question mark, so a surrogate pair must be replaced as a whole.
    EXPECT_EQ(fromQString(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                            "b")),
              "a?b");                                    // U+1F600, one character
    EXPECT_EQ(fromQString(QString(QChar(0x0080))), "?"); // a C1 control not in the table
    EXPECT_EQ(fromQString(QString()), "");
    EXPECT_EQ(toQString(""), QString());
    EXPECT_EQ(fromQString(QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"
                                            "5")),
              "Caf\xE9 \x80"
              "5");
}

TEST(Encoding, PathsKeepTheirFileSystemBytes)
{
    // The path is UTF-8, unlike the single-byte text above, and its bytes must come back unchanged
    // from toPathBytes.
    const std::string path = "/data/Caf\xC3\xA9/\xE4\xB8\xAD.xml";
    EXPECT_EQ(fromPathBytes(path), QString::fromUtf8("/data/Caf\xC3\xA9/\xE4\xB8\xAD.xml"));
    EXPECT_EQ(toPathBytes(fromPathBytes(path)), path);
}
