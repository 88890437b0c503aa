/*
 * Lays out the team and conference money plays values as mark-up text. Both use one form that maps
 * each table name to a line serving as head and row, and both start every page with the header
 * that carries the money plays definition. Bands are written as two columns side by side; the
 * conference form does this only for its first page and lists every section of its later pages one
 * under the other at 10 point, indented 20. The entries hand a text builder to
 * writeBreakdownReport.
 */
#include "reports/text/MoneyPlaysText.h"

#include "common/ReportLists.h"
#include "reports/generators/MoneyPlays.h"
#include "reports/generators/PlayBreakdown.h"
#include "reports/generators/ReportFrame.h"
#include "reports/text/ReportText.h"

#include <sstream>

namespace {

TextField text(int cell, const char* before, int width, bool right)
{
    return TextField{cell, before, width, right, false};
}

// "%-20s", then for the leaders "%-8s", then the numbers "%3i" and the percent "%6.2f".
TextLine moneyLine(bool team, int counts, bool percent)
{
    // Cells are numbered in order: moneyLine(true, 3, true) gives the name at 0, the team at 1,
    // counts at 2 to 4 and the percent at 5.
    TextLine line{text(0, "", 20, false)};
    int cell = 1;
    if (team)
        line.push_back(text(cell++, " ", 8, false));
    for (int i = 0; i < counts; ++i)
        line.push_back(text(cell++, " ", 3, true));
    // The percent takes the current cell without advancing it, as it is always last.
    if (percent)
        line.push_back(text(cell, " ", 6, true));
    return line;
}

TextTableLayout sameHeadAndRow(const TextLine& line)
{
    // No underline and no caption lines above the head.
    return TextTableLayout{line, {}, {line}, {}};
}

TextForm moneyForm()
{
    TextForm form;
    form.layouts = {
        {moneyRushersTableName, sameHeadAndRow(moneyLine(false, 4, false))},
        {moneyReceiversTableName, sameHeadAndRow(moneyLine(false, 4, false))},
        {moneyRushLeadersTableName, sameHeadAndRow(moneyLine(true, 4, true))},
        {moneyCatchLeadersTableName, sameHeadAndRow(moneyLine(true, 3, true))},
        {moneyRushPctTableName, sameHeadAndRow(moneyLine(true, 4, true))},
        {moneyCatchPctTableName, sameHeadAndRow(moneyLine(true, 4, true))},
    };
    return form;
}

// A column's lines: its section, then the empty line that ends every table.
GalList<std::string> columnLines(const ReportBand& band, size_t column, const TextForm& form)
{
    GalList<std::string> lines;
    // A band with fewer columns gives an empty list for the missing side, so the other side is
    // still written.
    if (column < band.columns.size()) {
        addColumnLines(lines, band.columns[column], form);
        // A blank line follows each column that is present.
        addLine(lines, "");
    }
    return lines;
}

void writeBands(std::ostream& out, const ReportPage& page, int width, const TextForm& form)
{
    for (const ReportBand& band : page.bands)
        writeTwoColumns(out, columnLines(band, 0, form), columnLines(band, 1, form), width, 0);
}

} // namespace

std::string moneyTeamText(const Report& report)
{
    std::ostringstream out;
    const TextForm form = moneyForm();
    const PageHeader layout{.width = 80, .bodySize = 8, .bodyLpi = 8, .moneyDefinition = true};
    writePages(out, report, layout,
               [&form](std::ostream& page, const ReportPage& value) { writeBands(page, value, 50, form); });
    return out.str();
}

std::string moneyConferenceText(const Report& report)
{
    std::ostringstream out;
    const TextForm form = moneyForm();
    const PageHeader layout{.width = 80, .bodySize = 9, .bodyLpi = 7, .moneyDefinition = true};
    // Captured by reference and cleared on the first call; writePages calls the body once per page
    // in order, so only the first page goes through writeBands.
    bool firstPage = true;
    writePages(out, report, layout, [&form, &firstPage](std::ostream& page, const ReportPage& value) {
        if (firstPage) {
            firstPage = false;
            writeBands(page, value, 57, form);
            return;
        }
        // The percentage leaders, larger, one list under the other.
        page << "<size=10>\n"
             << "<lpi=6>\n";
        for (const ReportBand& band : value.bands) {
            for (const ReportColumn& column : band.columns) {
                for (const ReportSection& section : column.sections) {
                    GalList<std::string> lines;
                    addSectionLines(lines, section, form);
                    addLine(lines, "");
                    // Each section gets its own list, ended by a blank line.
                    writeIndentedList(page, lines, 20);
                }
            }
        }
    });
    return out.str();
}

bool moneyTeamReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings)
{
    const ReportContext context = makeReportContext(database, settings);
    return writeBreakdownReport(context, BreakdownForm::team, path, [&](const PlayBreakdown& breakdown) {
        return moneyTeamText(buildMoneyTeam(context, breakdown));
    });
}

bool moneyConferenceReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings)
{
    ReportContext context = makeReportContext(database, settings);
    // Every conference team, whichever is selected.
    context.selectedTeamId.clear();
    return writeBreakdownReport(context, BreakdownForm::conference, path, [&](const PlayBreakdown& breakdown) {
        return moneyConferenceText(
            buildMoneyConference(context, breakdown, settings.minRushes(), settings.minReceptions()));
    });
}
