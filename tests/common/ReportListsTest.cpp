/*
 * Tests the report list helpers: which lines count as markup directives, and how lists are written
 * with an indent or in two padded columns.
 */
#include "common/ReportLists.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

GalList<std::string> listOf(std::initializer_list<const char*> texts)
{
    GalList<std::string> list;
    for (const char* t : texts)
        GalListAddString(list, t);
    return list;
}

} // namespace

TEST(MarkupLine, Directives)
{
    struct Case {
        const char* line;
        bool markup;
    } cases[] = {
        {"<page>", true},   {"<size=10>", true}, {"<img src=logo.bmp>", true},
        {"<lpi=8>", true},  {"<bold>", true},    {"</bold>", true},
        {"<center>", true}, {"</center>", true}, {"<page> trailing", true},
        {" <page>", false}, {"<PAGE>", false},   {"<cpi12>", false},
        {"<lpi8>", false},  {"", false},         {"<size", false},
        {"TOTAL", false},   {"<img src", false}, {"</page>", false},
    };
    // A directive must start the line, in lower case, with a known name and its closing ">";
    // unknown tags, "</page>" and a leading blank do not count.
    for (const Case& c : cases)
        EXPECT_EQ(isMarkupLine(c.line), c.markup) << '"' << c.line << '"';
}

TEST(ReportLists, IndentedList)
{
    std::ostringstream out;
    // Markup lines go out flush left; every other line, empty ones too, gets the 8-blank indent.
    writeIndentedList(out, listOf({"TOTAL", "<page>", "", "<cpi12>"}), 8);
    EXPECT_EQ(out.str(), "        TOTAL\n<page>\n        \n        <cpi12>\n");
}

TEST(ReportLists, TwoColumns)
{
    std::ostringstream out;
    // Left texts pad to 10 after a 2-blank indent and a longer one is written bare. Rows past the
    // end of the right list get nothing on that side, and an empty left list still pads to the
    // width.
    writeTwoColumns(out, listOf({"Lions", "A much longer name", "<page>"}), listOf({"12"}), 10, 2);
    EXPECT_EQ(out.str(), "  Lions     12\n"
                         "  A much longer name\n"
                         "  <page>    \n");

    std::ostringstream rightOnly;
    writeTwoColumns(rightOnly, listOf({}), listOf({"a", "b"}), 3, 0);
    EXPECT_EQ(rightOnly.str(), "   a\n   b\n");
}
