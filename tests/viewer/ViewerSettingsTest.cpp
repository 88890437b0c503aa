/*
 * Checks the pure helpers that turn settings-file text and palette values into viewer choices: the
 * on/off value of a Controls key, the Resize value split into a maximise flag and zoom steps, the
 * order of the Controls keys, the colours a marked list line takes, and the colour component
 * helpers. Each test walks a table of named cases under SCOPED_TRACE, so a failure names its case.
 */
#include "viewer/ViewerSettings.h"
#include "viewer/Colors.h"

#include <gtest/gtest.h>

namespace {

// Only a leading '0' turns a control off, so "0abc" is off while " 0", "10", "" and "N" stay on;
// the value is not read as a number or as a yes/no word.
TEST(ViewerSettingsTest, ControlsValueDisablesOnlyWithALeadingZero)
{
    struct Case {
        const char* name;
        const char* value;
        bool enabled;
    };
    for (const Case& c : {Case{"default", "1", true}, Case{"zero", "0", false}, Case{"zero and more", "0abc", false},
                          Case{"ten", "10", true}, Case{"empty", "", true}, Case{"blank then zero", " 0", true},
                          Case{"no", "N", true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(controlEnabled(c.value), c.enabled);
    }
}

TEST(ViewerSettingsTest, ResizeChoices)
{
    struct Case {
        const char* name;
        const char* value;
        bool maximise;
        int steps;
    };
    // A run of digits after leading blanks gives the steps and stops at the first non-digit, so
    // "4x" gives 4 and "0*" gives 0; a lone "*" maximises with no zoom. "-3" and "" give nothing,
    // and "99999999999" saturates at 2147483647 instead of wrapping. In every case maximise is on
    // exactly when steps are above zero or the value is the star.
    for (const Case& c : {Case{"default", "0", false, 0}, Case{"two steps", "2", true, 2}, Case{"star", "*", true, 0},
                          Case{"star after a number", "0*", false, 0}, Case{"negative", "-3", false, 0},
                          Case{"leading blanks", "  3", true, 3}, Case{"number then text", "4x", true, 4},
                          Case{"empty", "", false, 0}, Case{"huge saturates", "99999999999", true, 2147483647}}) {
        SCOPED_TRACE(c.name);
        const ResizeChoice r = resizeChoice(c.value);
        EXPECT_EQ(r.maximise, c.maximise);
        EXPECT_EQ(r.zoomSteps, c.steps);
    }
}

TEST(ViewerSettingsTest, ControlsKeysInTheirReadingOrder)
{
    const char* expected[] = {"Help", "Plus", "Minus", "Copy", "Print", "Update", "Colors", "Pause"};
    // The size is checked first, so the loop below cannot read past the end of expected.
    ASSERT_EQ(controlsKeys.size(), std::size(expected));
    for (size_t i = 0; i < controlsKeys.size(); ++i)
        EXPECT_STREQ(controlsKeys[i].key, expected[i]);
}

TEST(MarkedLineStyleTest, ByMarkerAndList)
{
    // Four different values, so each case shows which team's pair was chosen.
    ViewerPalette pal;
    pal.visBackColor = 0x111111;
    pal.visTextColor = 0x222222;
    pal.homeBackColor = 0x333333;
    pal.homeTextColor = 0x444444;
    struct Case {
        const char* name;
        char marker;
        MarkedList list;
        bool own;
        TColor back, text;
        bool boldItalic;
    };
    // 'V' and 'H' take team colours on both lists; '>', '<', 'c' and 's' have fixed styles only on
    // the plays list. Any other marker, a lower-case 'v', no marker at all, or a plays-only marker
    // on the scoring list leaves the list's own colours.
    for (const Case& c : {
             Case{"visitor play", 'V', MarkedList::Plays, false, 0x111111, 0x222222, false},
             Case{"home play", 'H', MarkedList::Plays, false, 0x333333, 0x444444, false},
             Case{"visitor score", 'V', MarkedList::Scoring, false, 0x111111, 0x222222, false},
             Case{"home score", 'H', MarkedList::Scoring, false, 0x333333, 0x444444, false},
             Case{"drive start", '>', MarkedList::Plays, false, clBlack, clWhite, false},
             Case{"drive summary", '<', MarkedList::Plays, false, clWhite, 0x808080, true},
             Case{"comment", 'c', MarkedList::Plays, false, clWhite, 0x808080, true},
             Case{"score line", 's', MarkedList::Plays, false, 0x00FFFF, clBlack, false},
             Case{"other", 'x', MarkedList::Plays, true, 0, 0, false},
             Case{"no marker", '\0', MarkedList::Plays, true, 0, 0, false},
             Case{"lower-case v", 'v', MarkedList::Plays, true, 0, 0, false},
             Case{"drive start on the scoring list", '>', MarkedList::Scoring, true, 0, 0, false},
             Case{"comment on the scoring list", 'c', MarkedList::Scoring, true, 0, 0, false},
             Case{"score marker on the scoring list", 's', MarkedList::Scoring, true, 0, 0, false},
         }) {
        SCOPED_TRACE(c.name);
        const MarkedLineStyle s = markedLineStyle(c.marker, c.list, pal);
        EXPECT_EQ(s.listColors, c.own);
        // When the line keeps the list's colours, back and text carry no meaning, so they are not
        // compared.
        if (!c.own) {
            EXPECT_EQ(s.back, c.back);
            EXPECT_EQ(s.text, c.text);
        }
        EXPECT_EQ(s.boldItalic, c.boldItalic);
    }
}

TEST(ColorsTest, ComponentsOfTheSettingsForm)
{
    // TColor keeps red in the low byte and blue in the high byte: 0xE1FFFF has blue 0xE1, and red
    // 0x80 packs to 0x000080.
    EXPECT_EQ(colorRed(0xE1FFFF), 0xFF);
    EXPECT_EQ(colorGreen(0xE1FFFF), 0xFF);
    EXPECT_EQ(colorBlue(0xE1FFFF), 0xE1);
    EXPECT_EQ(colorRed(0x800000), 0);
    EXPECT_EQ(colorBlue(0x800000), 0x80);           // dark blue
    EXPECT_EQ(colorFromRgb(0x80, 0, 0), 0x000080u); // dark red
}

} // namespace
