/*
 * Output helpers for report text. Directive lines of the report mark-up are recognized by their
 * prefix and written without indent, while other texts of a list get indent blanks. Two lists can
 * also be printed as side-by-side columns.
 */
#include "common/ReportLists.h"

#include "platform/Format.h"

#include <algorithm>

bool isMarkupLine(std::string_view line)
{
    static constexpr std::string_view directives[] = {"<size=",   "<lpi=",     "<bold>",    "</bold>",
                                                      "<center>", "</center>", "<img src=", "<page>"};
    for (const std::string_view d : directives) {
        if (line.starts_with(d))
            return true;
    }
    return false;
}

void writeIndentedList(std::ostream& out, const GalList<std::string>& list, int indent)
{
    for (const std::string& text : list) {
        if (isMarkupLine(text))
            out << text << '\n';
        else
            out << std::string(static_cast<size_t>(std::max(indent, 0)), ' ') << text << '\n';
    }
}

void writeTwoColumns(std::ostream& out, const GalList<std::string>& left, const GalList<std::string>& right, int width,
                     int indent)
{
    const int rows = std::max(left.count(), right.count());
    for (int i = 0; i < rows; ++i) {
        const std::string* l = left.item(i);
        const std::string* r = right.item(i);
        // A row past the end of the shorter list gets an empty text there; %*s over an empty text
        // writes the indent blanks.
        out << strFormat("%*s%-*s%s\n", indent, "", width, l ? l->c_str() : "", r ? r->c_str() : "");
    }
}
