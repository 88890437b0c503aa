#include "common/XmlAttributes.h"

#include "common/XmlEventParser.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// What a reader sees of each attribute of the first element of a text.
struct Seen {
    std::string lowerName;
    std::string value;
    bool isInside20 = false;
    bool isGameId = false;
    NameKey key;
    char first = '-'; // '-' for none
};

std::vector<Seen> attributesOf(const std::string& text)
{
    std::vector<Seen> seen;
    TXmlEventParser parser;
    parser.OnEmptyElement = [&](TXmlEventParser& sender, std::string_view) {
        forEachAttr(sender, [&](const ElementAttr& a) {
            Seen s;
            s.lowerName = a.lowerName();
            s.isInside20 = a.is("inside20");
            s.isGameId = a.is("gameid");
            s.key = loadNameKey(sender.GetAttrName(static_cast<int>(seen.size()) + 1)); // the name as written
            s.first = a.first().value_or('-');
            s.value = a.value(); // after first(): a reference is decoded either way
            seen.push_back(s);
        });
    };
    parser.setInputText(text);
    return seen;
}

TEST(XmlAttributes, NamesFoldOnlyTheirLetters)
{
    const auto seen = attributesOf("<e INSIDE20=\"1\" inside\x12\x10=\"2\" GameID=\"3\" gameid2=\"4\"/>");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].lowerName, "inside20");
    EXPECT_TRUE(seen[0].isInside20);
    // Bit 5 set on a control byte gives a digit: only letters may differ in case.
    EXPECT_EQ(seen[1].lowerName, "inside\x12\x10");
    EXPECT_FALSE(seen[1].isInside20);
    EXPECT_TRUE(seen[2].isGameId);
    EXPECT_EQ(seen[2].lowerName, "gameid");
    EXPECT_FALSE(seen[3].isGameId);
    // The key read at run time is the one made while building from the lower-cased name.
    for (const Seen& s : seen)
        EXPECT_TRUE(s.key == nameKey(s.lowerName)) << s.lowerName;
}

TEST(XmlAttributes, ValuesAreDecodedAndLongNamesStayAsWritten)
{
    const auto seen =
        attributesOf("<e a=\"&amp;lt;x\" b=\"\" C=\"Yes\" ANAMEOFMORETHANTHIRTYTWOBYTES_____=\"&#65;\"/>");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].value, "<x");
    EXPECT_EQ(seen[0].first, '<');
    EXPECT_EQ(seen[1].value, "");
    EXPECT_EQ(seen[1].first, '-');
    EXPECT_EQ(seen[2].lowerName, "c");
    EXPECT_EQ(seen[2].first, 'Y');
    EXPECT_EQ(seen[3].lowerName, "ANAMEOFMORETHANTHIRTYTWOBYTES_____");
    EXPECT_EQ(seen[3].value, "A");
    EXPECT_TRUE(seen[3].key == longNameKey); // every name past 15 bytes has it
}

TEST(XmlAttributes, KnownNamesAreFoundInAnyCase)
{
    static constexpr KeySet<3> names(std::array{nameKey("att"), nameKey("sackyds"), nameKey("inside20")});
    struct Case {
        const char* name;
        int id;
    };
    const Case cases[] = {
        {"att", 0},
        {"ATT", 0},
        {"aTt", 0},
        {"sackyds", 1},
        {"SackYds", 1},
        {"inside20", 2},
        {"INSIDE20", 2},
        {"attx", -1},
        {"at", -1},
        {"", -1},
        {"inside2", -1},
        {"inside200", -1},
        {"a name longer than any key", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names.findName(c.name), c.id) << c.name;
}

TEST(XmlAttributes, ReferencesAreDecodedWhereverTheyStand)
{
    // Values of every length to past two words, with the reference at every place.
    for (size_t length = 5; length <= 20; ++length) {
        for (size_t at = 0; at + 5 <= length; ++at) {
            std::string raw(length, 'x');
            raw.replace(at, 5, "&amp;");
            std::string decoded = raw;
            decoded.replace(at, 5, "&");
            const auto seen = attributesOf("<e a=\"" + raw + "\"/>");
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].value, decoded) << raw;
        }
    }
}

TEST(XmlAttributes, NumbersAndFlags)
{
    EXPECT_EQ(readInt("123"), 123);
    EXPECT_EQ(readInt(""), 0);
    EXPECT_EQ(readInt(" -7x"), -7);
    EXPECT_EQ(readInt("99999999999"), 2147483647);
    EXPECT_EQ(readInt("123456789"), 123456789);
    EXPECT_TRUE(isYes("Yes"));
    EXPECT_FALSE(isYes("yes"));
    EXPECT_FALSE(isYes(""));
}

} // namespace
