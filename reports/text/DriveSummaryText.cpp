/*
 * Writes a drive summary value as mark-up text: for each page a bold 12-point title, then at 10
 * point every table of every section as a group line, the heads, dashes and one line per row, all
 * through fixed printf widths. Pages follow one another with no page tag between them.
 * driveSummaryReport checks the path before building the value.
 */
#include "reports/text/DriveSummaryText.h"

#include "platform/Format.h"
#include "reports/generators/ReportFrame.h"

#include <sstream>

namespace {

constexpr char groupFormat[] = "%-12s %12s   %12s";
constexpr char lineFormat[] = "%-12s %4s / %5s   %4s / %5s";

// One line of the table's columns: the label, then count and average of each side.
std::string tableLine(const std::vector<std::string>& cells)
{
    // A missing cell prints as empty, so short heads or rows still fill all five fields.
    const auto cell = [&cells](size_t i) { return i < cells.size() ? cells[i].c_str() : ""; };
    return strFormat(lineFormat, cell(0), cell(1), cell(2), cell(3), cell(4));
}

void writeTable(std::ostream& out, const ReportTable& table)
{
    // Each group is 12 wide, like each count-and-average pair ("%4s / %5s" is 4 + 3 + 5), so Own
    // and Opp stand over their pairs.
    out << strFormat(groupFormat, "", "Own", "Opp") << '\n';
    out << tableLine(table.heads) << '\n';
    out << tableLine({"------------", "----", "-----", "----", "-----"}) << '\n';
    for (const ReportRow& row : table.rows)
        out << tableLine(row.cells) << '\n';
}

} // namespace

std::string driveSummaryText(const Report& report)
{
    std::ostringstream out;
    for (const ReportPage& page : report.pages) {
        out << "<size=12>\n"
            << "<bold>\n"
            << page.title << '\n'
            << "</bold>\n"
            << "<size=10>\n";
        for (const ReportBand& band : page.bands)
            for (const ReportColumn& column : band.columns)
                for (const ReportSection& section : column.sections)
                    for (const ReportTable& table : section.tables)
                        writeTable(out, table);
    }
    return out.str();
}

bool driveSummaryReport(const DriveSummary& drives, std::string_view teamId, const std::string& path,
                        const DriveLog& log)
{
    // Returning here, before buildDriveSummary runs, means nothing is counted or logged for an
    // unwritable path.
    if (!canWriteReportFile(path))
        return false;
    return commitReportFile(path, driveSummaryText(buildDriveSummary(drives, teamId, log)));
}
