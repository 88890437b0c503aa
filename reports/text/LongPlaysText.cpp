#include "reports/text/LongPlaysText.h"

#include "common/ReportLists.h"
#include "reports/generators/LongPlays.h"
#include "reports/generators/ReportFrame.h"
#include "reports/text/ReportText.h"

#include <sstream>

namespace {

TextField field(int cell, std::string before = "", int width = 0, bool right = false, bool dots = false)
{
    return TextField{cell, std::move(before), width, right, dots};
}

// "%-20s %3i %3i", the label padded with dots.
TextLine countsLine(bool dots)
{
    return {field(0, "", 20, false, dots), field(1, " ", 3, true), field(2, " ", 3, true)};
}

// "%-20s %3i %2i %2i %2i %2i %2i %2i %2i", the name padded with dots.
TextLine playerLine(bool dots)
{
    TextLine line{field(0, "", 20, false, dots), field(1, " ", 3, true)};
    for (int cell = 2; cell <= 8; ++cell)
        line.push_back(field(cell, " ", 2, true));
    return line;
}

// Every cell as it is, a TAB before each but the first.
TextLine tabLine(int cells)
{
    TextLine line{field(0)};
    for (int cell = 1; cell < cells; ++cell)
        line.push_back(field(cell, "\t"));
    return line;
}

// Two columns of fixed widths.
TextForm fixedForm()
{
    // "%4i%c  %-5s  %-45s  %-20s": the gain, the mark, the kind, the player cut at 45.
    const TextLine listHead{field(0, "", 4, true), field(1), field(2, "  ", 5), field(3, "  ", 45), field(4, "  ", 20)};
    const TextLine listRow{field(0, "", 4, true), field(1), field(2, "  ", 5), field(3, "  ", 45, false, true),
                           field(4, "  ", 20)};
    TextForm form;
    form.layouts = {
        {longPlaysListTable, {listHead, {"-----", "", "----", "---------", "--------"}, {listRow}}},
        {longPlaysByYardsTable, {countsLine(false), {}, {countsLine(true)}}},
        {longPlaysByTypeTable, {countsLine(false), {}, {countsLine(true)}}},
        {longPlaysByPlayerTable, {playerLine(false), {}, {playerLine(true)}}},
        // "%-4i %s", and under it "%4s %s" with the empty text.
        {longestPlaysTable, {{}, {}, {{field(0, "", 4), field(1, " ")}, {field(-1, "", 4), field(2, " ")}}}},
    };
    form.blankBeforeNotes = true;
    form.noteIndent = 4;
    return form;
}

// One column of TAB-separated rows.
TextForm tabForm()
{
    // "\t%c%i\t%s\t%s\t%s": the mark before the gain.
    const TextLine list{field(1, "\t"), field(0), field(2, "\t"), field(3, "\t"), field(4, "\t")};
    TextForm form;
    form.layouts = {
        {longPlaysListTable, {list, {}, {list}}},
        {longPlaysByYardsTable, {tabLine(3), {}, {tabLine(3)}}},
        {longPlaysByTypeTable, {tabLine(3), {}, {tabLine(3)}}},
        {longPlaysByPlayerTable, {tabLine(9), {}, {tabLine(9)}}},
        {longestPlaysTable, {{}, {}, {tabLine(2), {field(-1), field(2, "\t")}}}},
    };
    return form;
}

} // namespace

std::string longPlaysText(const Report& report, bool tabStops)
{
    std::ostringstream out;
    const TextForm form = tabStops ? tabForm() : fixedForm();
    const PageHeader layout{.width = 80, .bodySize = 7, .bodyLpi = 8};
    writePages(out, report, layout, [&form, tabStops](std::ostream& page, const ReportPage& value) {
        for (const ReportBand& band : value.bands) {
            GalList<std::string> left;
            GalList<std::string> right;
            if (!band.columns.empty())
                addColumnLines(left, band.columns[0], form);
            if (band.columns.size() > 1)
                addColumnLines(right, band.columns[1], form);
            if (tabStops) {
                writeIndentedList(page, left, 0);
                page << '\n';
                writeIndentedList(page, right, 0);
            } else {
                writeTwoColumns(page, left, right, 85, 0);
            }
        }
    });
    return out.str();
}

bool longPlaysReport(TformLoadDir& database, const std::string& path, int32_t threshold, const ReportSettings& settings)
{
    const ReportContext context = makeReportContext(database, settings);
    const int32_t titleThreshold = settings.longPlaysTitleThreshold();
    if (!canWriteReportFile(path))
        return false;
    const Report report = buildLongPlays(context, threshold, titleThreshold, longPlaysTextForm);
    return commitReportFile(path, longPlaysText(report, context.tabStops));
}
