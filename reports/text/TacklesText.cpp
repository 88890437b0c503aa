/*
 * Turns a tackles report value into report mark-up text and writes it to a report file.
 * tacklesText gives writePages a body writer that writes each band of a page, with an empty line
 * between bands. writeBand turns the band's first column, and its second if there is one, into
 * lines through addColumn and addTacklesSection, then prints them side by side or as one indented
 * list. Each section's look (how many count fields, the title's centring width, its indent when
 * alone) comes from tableForms, chosen by the name of the section's first table.
 */
#include "reports/text/TacklesText.h"

#include "common/ReportLists.h"
#include "reports/generators/ReportFrame.h"
#include "reports/generators/Tackles.h"
#include "reports/text/ReportText.h"

#include <ostream>
#include <sstream>

namespace {

// Left column width and right column indent, used only when a band has two columns.
constexpr int leftColumnWidth = 50;
constexpr int columnsIndent = 10;

// "%-20s" and `counts` times " %5i" (the heads " %5s").
TextLine tacklersLine(int counts)
{
    // Field 0 is the name, left-aligned in 20; cells 1 to counts follow, each a blank and then
    // right-aligned in 5. For counts 3 the line is 20 + 3 × 6 = 38 characters wide, and for counts
    // 10 it is 80, the same widths the special and all-tackles forms centre their titles in.
    TextLine line{{0, "", 20}};
    for (int cell = 1; cell <= counts; ++cell)
        line.push_back({cell, " ", 5, true});
    return line;
}

// How each table stands on its page: its title centred in a width (0: as
// it is), and, alone in its band, its indent.
struct TacklesTableForm {
    std::string_view table;
    int counts;
    int titleWidth;
    int indent;
};

constexpr TacklesTableForm tableForms[] = {
    {tacklesAllTable, 10, 80, 8},
    {tacklesByKindTable, 1, 0, 0},
    {tacklesSpecialTable, 3, 38, 32},
};

const TacklesTableForm& formOf(const ReportSection& section)
{
    for (const TacklesTableForm& form : tableForms) {
        if (!section.tables.empty() && section.tables.front().name == form.table)
            return form;
    }
    // A section with no tables, or whose first table matches no entry, gets the by-kind form: one
    // count, title as it is, no indent.
    return tableForms[1];
}

// The title, an empty line, then the table.
void addTacklesSection(GalList<std::string>& list, const ReportSection& section)
{
    const TacklesTableForm& form = formOf(section);
    addLine(list, form.titleWidth > 0 ? centredText(section.title, form.titleWidth) : section.title);
    addLine(list, "");
    // The same line serves as the head line and as the only row line, with no underline, so heads
    // and cells line up field by field.
    const TextLine line = tacklersLine(form.counts);
    for (const ReportTable& table : section.tables)
        addTableLines(list, table, TextTableLayout{line, {}, {line}});
}

void addColumn(GalList<std::string>& list, const ReportColumn& column)
{
    for (const ReportSection& section : column.sections)
        addTacklesSection(list, section);
}

void writeBand(std::ostream& out, const ReportBand& band)
{
    GalList<std::string> left;
    GalList<std::string> right;
    if (!band.columns.empty())
        addColumn(left, band.columns[0]);
    // With two columns, each column becomes its own list and the two are written side by side; the
    // forms' indents play no part then.
    if (band.columns.size() > 1) {
        addColumn(right, band.columns[1]);
        writeTwoColumns(out, left, right, leftColumnWidth, columnsIndent);
        return;
    }
    // With one column, the indent is that of its first section's form: 8 for all tackles, 32 for
    // special teams. A band with no columns writes an empty list at indent 0.
    const int indent =
        band.columns.empty() || band.columns[0].sections.empty() ? 0 : formOf(band.columns[0].sections.front()).indent;
    writeIndentedList(out, left, indent);
}

} // namespace

std::string tacklesText(const Report& report)
{
    std::ostringstream out;
    // The heading and title of each page come from the page itself through writePages; only the
    // width and body spacing are set here.
    const PageHeader layout{.width = 80, .bodySize = 9, .bodyLpi = 7};
    writePages(out, report, layout, [](std::ostream& page, const ReportPage& value) {
        bool first = true;
        for (const ReportBand& band : value.bands) {
            // An empty line goes between two bands, none before the first.
            if (!first)
                page << '\n';
            first = false;
            writeBand(page, band);
        }
    });
    return out.str();
}

bool tacklesReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings)
{
    const ReportContext context = makeReportContext(database, settings);
    // A path that cannot be written returns false before the report is built; otherwise
    // commitReportFile's result is the entry's result.
    if (!canWriteReportFile(path))
        return false;
    return commitReportFile(path, tacklesText(buildTackles(context)));
}
