/*
 * Lays out play breakdown tables as mark-up text 114 columns wide at 7 point. breakdownForm maps
 * each of the six table names to a head line, a row line and a line of group captions; the lines
 * repeat a per-group field pattern once for each down or class column and are wrapped by withName
 * in a 20-wide name field and an ending blank. Each page's columns are appended one after another
 * and written as one list. The entry hands a text builder to writeBreakdownReport with the team
 * form.
 */
#include "reports/text/PlayBreakdownText.h"

#include "common/ReportLists.h"
#include "platform/Format.h"
#include "reports/generators/PlayBreakdown.h"
#include "reports/generators/PlayBreakdownReport.h"
#include "reports/generators/ReportFrame.h"
#include "reports/text/ReportText.h"

#include <sstream>
#include <vector>

namespace {

constexpr int nameWidth = 20;

// A blank, then the cell laid out as "%<width>i" (or "%-<width>i").
TextField value(int cell, const char* before, int width, bool right = true)
{
    return TextField{cell, before, width, right, false};
}

// "%-20s", the groups, and the blank that ends every line.
TextLine withName(const TextLine& groups)
{
    // Cell -1 matches no cell, so that field adds only its blank.
    TextLine line{TextField{0, "", nameWidth, false, false}};
    line.insert(line.end(), groups.begin(), groups.end());
    line.push_back(TextField{-1, " ", 0, false, false});
    return line;
}

// Rushing, per group " %3i %4.1f %3i %2i" (the heads the same widths).
TextLine rushingLine(size_t groups)
{
    TextLine line;
    for (int g = 0; g < static_cast<int>(groups); ++g) {
        // Four cells per group: group 2 takes cells 9 to 12.
        const int first = 1 + 4 * g;
        line.insert(line.end(), {value(first, " ", 3), value(first + 1, " ", 4), value(first + 2, " ", 3),
                                 value(first + 3, " ", 2)});
    }
    return withName(line);
}

// Receiving and passing: heads " %3s-%3s %4s %3s %2s", rows " %3i-%-3i %3i%% %3i %2i".
TextLine passesHead(size_t groups)
{
    TextLine line;
    for (int g = 0; g < static_cast<int>(groups); ++g) {
        // Five cells per group: group 1 takes cells 6 to 10.
        const int first = 1 + 5 * g;
        line.insert(line.end(), {value(first, " ", 3), value(first + 1, "-", 3), value(first + 2, " ", 4),
                                 value(first + 3, " ", 3), value(first + 4, " ", 2)});
    }
    return withName(line);
}

TextLine passesRow(size_t groups)
{
    TextLine line;
    for (int g = 0; g < static_cast<int>(groups); ++g) {
        const int first = 1 + 5 * g;
        // With cells "12", "7", "58", "120", "3" a group reads " 12-7    58% 120  3": the dash
        // joins the first two, the second left-aligned, and the percent sign follows the third.
        line.insert(line.end(), {value(first, " ", 3), value(first + 1, "-", 3, false), value(first + 2, " ", 3),
                                 value(first + 3, "% ", 3), value(first + 4, " ", 2)});
    }
    return withName(line);
}

// "%-20s %s %s ...": an empty first field, then the captions of the groups.
std::string groupCaptions(const std::vector<const char*>& captions)
{
    // The 20 blanks match the name field; " %s" with a 19-character passing caption gives 20, the
    // width of a passing group, and a 15-character rushing caption gives 16, that of a rushing
    // group.
    std::string line = strFormat("%-20s", "");
    for (const char* caption : captions)
        line += strFormat(" %s", caption);
    return line;
}

TextTableLayout layout(TextLine head, TextLine row, const std::vector<const char*>& captions)
{
    return TextTableLayout{std::move(head), {}, {std::move(row)}, {groupCaptions(captions)}};
}

TextForm breakdownForm()
{
    const std::vector<const char*> passesByDown{"|------Total------|", "|----1st down-----|", "|----2nd down-----|",
                                                "|----3rd down-----|", "|----4th down-----|"};
    const std::vector<const char*> passesByClass{"|----2nd-short----|", "|---2nd-middle----|", "|----2nd-long-----|",
                                                 "|----3rd-short----|", "|---3rd-middle----|", "|----3rd-long-----|"};
    const std::vector<const char*> rushesByDown{"|----Total----|", "|--1st down---|", "|--2nd-down---|",
                                                "|--3rd-down---|", "|--4th down---|"};
    const std::vector<const char*> rushesByClass{"|--2nd-short--|", "|-2nd-middle--|", "|--2nd-long---|",
                                                 "|--3rd-short--|", "|-3rd-middle--|", "|--3rd-long---|"};
    // The number of groups in each line follows these column lists.
    const size_t downs = breakdownDownColumns.size();
    const size_t classes = breakdownClassColumns.size();
    TextForm form;
    form.layouts = {
        {passingByDownTable, layout(passesHead(downs), passesRow(downs), passesByDown)},
        {passingByClassTable, layout(passesHead(classes), passesRow(classes), passesByClass)},
        {receivingByDownTable, layout(passesHead(downs), passesRow(downs), passesByDown)},
        {receivingByClassTable, layout(passesHead(classes), passesRow(classes), passesByClass)},
        {rushingByDownTable, layout(rushingLine(downs), rushingLine(downs), rushesByDown)},
        {rushingByClassTable, layout(rushingLine(classes), rushingLine(classes), rushesByClass)},
    };
    return form;
}

} // namespace

std::string playBreakdownText(const Report& report)
{
    std::ostringstream out;
    const TextForm form = breakdownForm();
    const PageHeader layout{.width = 114, .bodySize = 7, .bodyLpi = 9};
    writePages(out, report, layout, [&form](std::ostream& page, const ReportPage& value) {
        GalList<std::string> lines;
        for (const ReportBand& band : value.bands) {
            // A band's columns are appended one after another, not side by side.
            for (const ReportColumn& column : band.columns)
                addColumnLines(lines, column, form);
        }
        writeIndentedList(page, lines, 0);
    });
    return out.str();
}

bool playBreakdownReport(TformLoadDir& database, const std::string& path, const ReportSettings& settings)
{
    const ReportContext context = makeReportContext(database, settings);
    return writeBreakdownReport(context, BreakdownForm::team, path, [&](const PlayBreakdown& breakdown) {
        return playBreakdownText(buildPlayBreakdown(context, breakdown));
    });
}
