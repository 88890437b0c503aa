#pragma once

#include "common/GalList.h"
#include "reports/generators/ReportValue.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The text form of the reports: a report value written as lines of the
// report mark-up that the report window shows. What every text report
// shares: the page header block, fixed-width and TAB-separated rows, and the
// lines of a column of sections.

// --- Page header block -------------------------------------------------------

struct PageHeader {
    std::string heading{};        // the page's Heading setting
    std::string title{};          // before centring
    int width = 80;               // the centring width W
    int bodySize = 10;            // "<size=B>" after the titles
    int bodyLpi = 6;              // "<lpi=L>"
    bool moneyDefinition = false; // moneyPlaysDefinition under the titles
};

// The text centred in the width (trailing blanks removed; a text not shorter
// than the width is left as it is).
std::string centredText(std::string_view text, int width);
// The text padded with dots to the width, or cut to it.
std::string dotPadded(std::string_view text, int width);

// The header block at the top of each page.
void writePageHeader(std::ostream& out, const PageHeader& header);

// The pages of a report: "<page>" between two, each page's header block
// (its heading and title, the widths and body spacing of `layout`), then
// what writeBody writes of the page.
void writePages(std::ostream& out, const Report& report, const PageHeader& layout,
                const std::function<void(std::ostream& out, const ReportPage& page)>& writeBody);

// --- Rows --------------------------------------------------------------------

// One field of a line: a cell of the row laid out as a printf conversion
// lays out a text ("%-20s", "%4s"): it ends at a NUL byte, and a narrower
// text is padded with blanks to the width.
struct TextField {
    int cell = -1;      // the row's cell; -1: an empty text
    std::string before; // written before the field: the blanks or TAB that part it from the one before
    int width = 0;      // 0: as long as its text
    bool right = false; // aligned to the right
    bool dots = false;  // padded with dots to the width and cut to it first ("Hill........")
};
using TextLine = std::vector<TextField>;

// How a table is written: its head line (none when the table has no heads),
// an optional line under it, and the lines of a row. A row gives its first
// line, and each further one whose last field's cell it has.
struct TextTableLayout {
    TextLine head;
    std::vector<std::string> underline; // the texts of a line under the heads, laid out as they are
    std::vector<TextLine> row;
    // Lines written as they are above the head line (captions over groups of columns).
    std::vector<std::string> above = {};
};

// One line of a row (or of the heads) as the fields lay it out.
std::string textLine(const std::vector<std::string>& cells, const TextLine& fields);

// --- Sections ----------------------------------------------------------------

// The layout of each table of a report, by the table's name.
struct NamedTextLayout {
    std::string_view table;
    TextTableLayout layout;
};

// How a report's sections become lines in one of its text forms.
struct TextForm {
    std::vector<NamedTextLayout> layouts;
    // The notes under a section's tables: after an empty line or straight
    // under them, each indented by this many blanks.
    bool blankBeforeNotes = false;
    int noteIndent = 0;

    // Throws std::logic_error for a table the form has no layout of.
    const TextTableLayout& layoutOf(const ReportTable& table) const;
};

// Appends a copy of the line.
inline void addLine(GalList<std::string>& list, std::string_view line)
{
    GalListAddString(list, line);
}

// The heads, the rows (or the table's text for no rows) of one table.
void addTableLines(GalList<std::string>& list, const ReportTable& table, const TextTableLayout& layout);
// A section: its title, its tables, its notes, its subsections; an empty
// line stands between two tables, two subsections, and a table and a subsection.
void addSectionLines(GalList<std::string>& list, const ReportSection& section, const TextForm& form);
// The sections of a column, an empty line between two.
void addColumnLines(GalList<std::string>& list, const ReportColumn& column, const TextForm& form);
