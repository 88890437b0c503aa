/*
 * Turns a down breakdown value into mark-up text and writes it to a report file. downBreakdownText
 * runs writePages with a body that, for each section of each column of each band, lists a title
 * centred in 72 columns and every table through one shared head-and-row line, indents that list by
 * 8 and then adds the section's notes in 7-point type. downBreakdownReport builds the context,
 * checks the path and only then builds the value and commits the whole text.
 */
#include "reports/text/DownBreakdownText.h"

#include "common/ReportLists.h"
#include "platform/Format.h"
#include "reports/generators/DownBreakdown.h"
#include "reports/generators/ReportFrame.h"
#include "reports/text/ReportText.h"

#include <ostream>
#include <sstream>

namespace {

constexpr int titleWidth = 72;
constexpr int tableIndent = 8;
constexpr int noteIndent = 30;

// Heads: "%-10s ", "%4s ", "%3i " for 0 to 10, "%3s %3s ", "%4s-%-4s".
// Rows: "%i-%-8i " (or "%i-%-8s " with All), "%4i ", "%3i " for the
// columns 0 to 12, "%4i-%-4i". The down and its to-go stand in one cell.
TextLine downTableHeads()
{
    // Cell 0 is 10 wide and left-aligned, cell 1 is 4 wide and right-aligned after a blank, and
    // cells 2 to 14 follow at 3 each, right-aligned.
    TextLine line{{0, "", 10}, {1, " ", 4, true}};
    for (int cell = 2; cell <= 14; ++cell)
        line.push_back({cell, " ", 3, true});
    line.push_back({15, " ", 4, true});
    // Cell 16 is left-aligned after a dash, so cells 15 and 16 read as one "a-b" span.
    line.push_back({16, "-", 4});
    return line;
}

// The note under a page's table, straight to the file.
void downBreakdownNote(std::ostream& out, const ReportSection& section)
{
    // Notes are indented 30 blanks.
    out << "<size=7>\n"
        << "<lpi=6>\n";
    for (const std::string& note : section.notes)
        out << strFormat("%-*s%s\n", noteIndent, "", note.c_str());
}

void writeDownTable(std::ostream& out, const ReportSection& section)
{
    const TextLine line = downTableHeads();
    GalList<std::string> list;
    addLine(list, centredText(section.title, titleWidth));
    addLine(list, "");
    for (const ReportTable& table : section.tables) {
        // The same line serves as head and as the only row line; there is no underline.
        addTableLines(list, table, TextTableLayout{line, {}, {line}});
        addLine(list, "");
    }
    addLine(list, "");
    writeIndentedList(out, list, tableIndent);
    downBreakdownNote(out, section);
}

} // namespace

std::string downBreakdownText(const Report& report)
{
    std::ostringstream out;
    const PageHeader layout{.width = 80, .bodySize = 10, .bodyLpi = 6};
    writePages(out, report, layout, [](std::ostream& page, const ReportPage& value) {
        for (const ReportBand& band : value.bands)
            for (const ReportColumn& column : band.columns)
                for (const ReportSection& section : column.sections)
                    writeDownTable(page, section);
    });
    return out.str();
}

bool downBreakdownReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings)
{
    const ReportContext context = makeReportContext(database, settings);
    // The path is checked before the value is built, so an unwritable path returns false without
    // building anything.
    if (!canWriteReportFile(path))
        return false;
    return commitReportFile(path, downBreakdownText(buildDownBreakdown(context)));
}
