/*
 * Tests text helpers for display: LineWrapper, which splits appended text into pieces no wider
 * than a given width and adds them to a GalList, and the field-position, plural and return-total
 * functions that read a GameModel. Each field-position test starts from a freshly reset model.
 */
#include "gamedata/DisplayText.h"
#include "gamedata/LineWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Wraps text at the given width into a fresh list and copies the pieces out for comparison.
std::vector<std::string> wrap(const std::string& text, int width)
{
    LineWrapper wrapper(width);
    wrapper.append(text);
    GalList<std::string> list;
    wrapper.wrapInto(list);
    std::vector<std::string> out;
    for (const std::string& piece : list)
        out.push_back(piece);
    return out;
}

using Pieces = std::vector<std::string>;

} // namespace

TEST(LineWrapper, Cuts)
{
    struct Case {
        const char* name;
        std::string text;
        int width;
        Pieces pieces;
    };
    // In aaaa bbbb at width 3 the blank falls first in the second window, so the word is cut hard
    // and the trimmed blank leaves a. With width 0 taken as 1, ab c gives a, b, the blank alone
    // trimmed to an empty piece, then c.
    const Case cases[] = {
        {"at blanks", "aaa bbb ccc", 5, {"aaa", "bbb", "ccc"}},
        {"hard cut of a long word", "abcdefgh", 3, {"abc", "def", "gh"}},
        {"blank at a window's first position is no cut", "aaaa bbbb", 3, {"aaa", "a", "bb", "bb"}},
        // The blank that ends a piece begins the next window and is trimmed away.
        {"blank just past a full piece", "aaa bbb", 3, {"aaa", "bb", "b"}},
        {"empty text", "", 10, {""}},
        {"blanks only", "    ", 10, {""}},
        {"fits", "Smith rush for 5 yards", 40, {"Smith rush for 5 yards"}},
        {"trailing control characters go", "abc\r\n\t ", 10, {"abc"}},
        {"bytes above 127 are text", "caf\xe9 \xe9t\xe9", 4, {"caf\xe9", "\xe9t\xe9"}},
        {"high byte at the end is kept", "ab\xa0", 10, {"ab\xa0"}},
        {"width 0 counts as 1", "ab c", 0, {"a", "b", "", "c"}},
        {"negative width counts as 1", "ab", -5, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrap(c.text, c.width), c.pieces);
    }
}

TEST(LineWrapper, AppendsAndKeepsTheList)
{
    LineWrapper wrapper(5);
    // Appended text is joined as given and trailing blanks are trimmed, as text() shows; wrapInto
    // adds after the existing entry rather than clearing the list.
    wrapper.append("aaa ");
    wrapper.append("bbb  ");
    GalList<std::string> list;
    list.add("before");
    wrapper.wrapInto(list);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(*list.item(0), "before");
    EXPECT_EQ(*list.item(2), "bbb");
    EXPECT_EQ(wrapper.text(), "aaa bbb");
}

namespace {

class FieldPosition : public ::testing::Test {
protected:
    FieldPosition() : model(std::make_unique<GameModel>()) { model->gameReset(RESET_ALL); }
    std::unique_ptr<GameModel> model;
};

} // namespace

TEST_F(FieldPosition, LongForm)
{
    // Ids are padded with blanks that the output drops. Yards count from the side's own goal line:
    // side 0 at 65 is 100 - 65 = 35 from the home goal, giving HOME35, and side 1 at 20 gives
    // HOME20.
    model->teams[0].id = "VIS     ";
    model->teams[1].id = "HOME    ";
    EXPECT_EQ(fieldPositionText(0, 35, *model), "VIS35");
    EXPECT_EQ(fieldPositionText(0, 65, *model), "HOME35");
    EXPECT_EQ(fieldPositionText(1, 50, *model), "50 yardline");
    EXPECT_EQ(fieldPositionText(1, 20, *model), "HOME20");
}

TEST_F(FieldPosition, ShortForm)
{
    struct Case {
        const char* name;
        int field, side, yard;
        const char* code;
    };
    // Midfield is half the field: at 110, yard 55 keeps V and yard 60 becomes H50 (110 - 60); at
    // 50, yard 30 becomes H20. Yards below 10 are zero-padded.
    const Case cases[] = {
        {"other half", 100, 0, 65, "H35"},
        {"two digits", 100, 1, 5, "H05"},
        {"midfield keeps the side", 100, 0, 50, "V50"},
        {"long field", 110, 0, 60, "H50"},
        {"long field own", 110, 0, 55, "V55"},
        {"short field", 50, 0, 30, "H20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->gameRules.field = c.field;
        EXPECT_EQ(fieldPositionCode(c.side, c.yard, *model), c.code);
    }
}

TEST(PluralSuffix, OnlyOneIsSingular)
{
    // Only 1 and -1 are singular; 0 and -5 both take s.
    EXPECT_STREQ(pluralSuffix(0), "s");
    EXPECT_STREQ(pluralSuffix(1), "");
    EXPECT_STREQ(pluralSuffix(-1), "");
    EXPECT_STREQ(pluralSuffix(2), "s");
    EXPECT_STREQ(pluralSuffix(-5), "s");
}

TEST_F(FieldPosition, TeamReturnTotalsByKind)
{
    StatLine& t = model->teamTotals[1];
    t.krNo = 3;
    t.krYds = 70;
    t.prNo = 2;
    t.prYds = 11;
    t.frNo = 1;
    t.frYds = 4;
    t.irNo = 2;
    t.irYds = 35;
    // Mask 15 selects all four kinds here, 3 + 2 + 1 + 2 = 8 returns; kick and interception yards
    // add up to 70 + 35 = 105.
    EXPECT_EQ(returnCountOf(t, RETURN_KICK | RETURN_INTERCEPTION), 5);
    EXPECT_EQ(returnYardsOf(t, RETURN_KICK | RETURN_INTERCEPTION), 105);
    EXPECT_EQ(returnCountOf(t, 15), 8);
    EXPECT_EQ(returnYardsOf(t, RETURN_PUNT | RETURN_FUMBLE), 15);
    EXPECT_EQ(returnCountOf(t, 0), 0);
    // Team 0 was only reset, so its totals count nothing.
    EXPECT_EQ(returnCountOf(model->teamTotals[0], 15), 0);
}
