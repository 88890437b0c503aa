/*
 * Tests reading the penalty code list, which keeps every line upper-cased with trailing blanks
 * dropped, empty lines included, and looking up a code's description with a fallback text; it also
 * checks the field helpers that cut, store and key texts by width.
 */
#include "playdb/PenaltyTypes.h"

#include "playdb/FieldText.h"
#include "tests/support/SpecialFileCases.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PenaltyTypes, ReadsTheCodeListUpperCased)
{
    TempDir temp;
    // Lines split at \r\n; the first line's trailing blanks are dropped and the empty third line
    // is kept as an item.
    temp.write("$pen", "oh     Offensive holding  \r\nDPI    defensive pass interference\r\n\r\nFM     Face mask");
    GalList<std::string> list;
    EXPECT_EQ(readPenaltyTypes(temp.file("$pen"), list), 0);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(*list.item(0), "OH     OFFENSIVE HOLDING");
    EXPECT_EQ(*list.item(1), "DPI    DEFENSIVE PASS INTERFERENCE");
    EXPECT_EQ(*list.item(2), "");
    EXPECT_EQ(*list.item(3), "FM     FACE MASK");
    EXPECT_EQ(penaltyDescriptionIn(list, "DPI", "x"), "DEFENSIVE PASS INTERFERENCE");
    EXPECT_EQ(penaltyDescriptionIn(list, "FM", "x"), "FACE MASK");
}

TEST(PenaltyTypes, MissingCodeListAddsNothing)
{
    TempDir temp;
    GalList<std::string> list;
    // A missing file returns 1 and adds nothing, so the lookup gives the fallback.
    EXPECT_EQ(readPenaltyTypes(temp.file("$pen"), list), 1);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(penaltyDescriptionIn(list, "OH", "Holding"), "Holding");
}

TEST(PenaltyTypes, ASpecialFileIsAMissingCodeList)
{
    forEachSpecialFile("$pen", [](const SpecialFile&) {
        GalList<std::string> list;
        EXPECT_EQ(readPenaltyTypes("$pen", list), 1);
        EXPECT_EQ(list.count(), 0);
    });
}

TEST(FieldText, CutsStoresAndKeys)
{
    EXPECT_EQ(cutField("ABCDEFGHIJ", 8), "ABCDEFGH");
    EXPECT_EQ(cutField("ABC", 8), "ABC");
    EXPECT_EQ(storedField("ABC  ", 8), "ABC");
    // Cut to 8 the text is "ABCDEFG " and its trailing blank is then dropped.
    EXPECT_EQ(storedField("ABCDEFG  XY", 8), "ABCDEFG");
    EXPECT_EQ(storedField("  ", 8), "");
    EXPECT_EQ(fieldKey("ABCDEFG  XY", 8), "ABCDEFG");
    // fieldKey drops blanks only from text longer than the field; a shorter text keeps its blanks.
    EXPECT_EQ(fieldKey("ABC  ", 8), "ABC  ");
    EXPECT_EQ(fieldKey("", 8), "");
}

} // namespace
