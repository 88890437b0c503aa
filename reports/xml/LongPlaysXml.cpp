/*
 * Turns a long plays report value into report XML: the page titles, then each band's columns side
 * by side, each section's tables, notes and longest-play subsections, and finally an extra page
 * when the play list ran long. LongPlaysXmlRun holds one document's writer and attribute records
 * for a single run. Its write method drives titles, section, playList, longest and overflowPage in
 * that order. The play list puts its rows beyond the first page's limit into the file
 * longOverflowFile and records its table in overflowed, so that overflowPage, called after every
 * band, can read those rows back under the same table start. The entry builds the value from the
 * database and hands the XML to commitReportFile.
 */
#include "reports/xml/LongPlaysXml.h"

#include "platform/Files.h"
#include "reports/generators/LongPlays.h"
#include "reports/generators/ReportFrame.h"
#include "reports/xml/ReportXmlForm.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

// Chooses a fixed layout by the table's name; the three layouts are function statics, built on the
// first call. An unknown name throws std::logic_error, so no table is ever written without tab
// stops.
const RpxTableLayout& layoutOf(const ReportTable& table)
{
    // Five tab stops, 60 wide in all (3+2+5+35+15), with its own heads; rpxTableStart prefers
    // these over the table's heads.
    static const RpxTableLayout list{
        {{3, rpxAlignRight}, {2, rpxAlignLeft}, {5, rpxAlignLeft}, {35, rpxAlignLeft}, {15, rpxAlignLeft}},
        {"Yds", "", "Type", "Player(s)", "Opponent"},
        0,
        false};
    // A name and two right-aligned numbers; with no heads here, the table's own heads are used.
    static const RpxTableLayout counts{{{15, rpxAlignLeft}, {5, rpxAlignRight}, {5, rpxAlignRight}}, {}, 0, false};
    // A 17-wide name, then eight right-aligned numbers 3 wide each.
    static const RpxTableLayout players{{{17, rpxAlignLeft},
                                         {3, rpxAlignRight},
                                         {3, rpxAlignRight},
                                         {3, rpxAlignRight},
                                         {3, rpxAlignRight},
                                         {3, rpxAlignRight},
                                         {3, rpxAlignRight},
                                         {3, rpxAlignRight},
                                         {3, rpxAlignRight}},
                                        {},
                                        0,
                                        false};
    if (table.name == longPlaysListTable)
        return list;
    if (table.name == longPlaysByYardsTable || table.name == longPlaysByTypeTable)
        return counts;
    if (table.name == longPlaysByPlayerTable)
        return players;
    throw std::logic_error("The report XML form has no layout for the table \"" + table.name + "\".");
}

// One run of the form.
struct LongPlaysXmlRun {
    // Built fresh for each run, so the writer and attribute records start from their initial
    // values.
    RpxDocument doc;
    // Members initialise in declaration order, so doc must stay declared above this reference.
    RpxWriter& w = doc.writer;
    // The play list whose later rows went to "xlong".
    const ReportTable* overflowed = nullptr;

    // The titles block sets only size 12, because an empty font name and -1 flags write nothing.
    // The body then switches to Arial Narrow 9 with bold off, at 8 lines per inch.
    void titles(std::ostream& out, const ReportPage& page)
    {
        rpxTitlesBegin(w, out);
        rpxFont(w, out, "", 12, -1, -1, -1);
        rpxTitle(w, out, page.heading, "3.8", false);
        rpxTitle(w, out, page.title, "3.8", false);
        rpxTitlesEnd(w, out);
        rpxFont(w, out, "Arial Narrow", 9, 0, -1, -1);
        rpxLpi(w, out, 8);
    }

    // The first 76 rows into the report, every later one appended to "xlong"
    // at the same depth, so that it fits the extra page's table unchanged.
    void playList(std::ostream& out, const ReportTable& table)
    {
        const RpxTableLayout& layout = layoutOf(table);
        rpxTableStart(doc, out, table, layout);
        // Removed before every list, so an earlier run's rows are gone even when this list has no
        // overflow.
        removeFile(longOverflowFile);
        std::ostringstream overflow;
        bool anyOverflow = false;
        int rows = 0;
        for (const ReportRow& row : table.rows) {
            // rows counts only the rows kept in the report. With 80 rows, 76 go to out and the
            // last 4 go to overflow.
            if (rows < longPlaysListedXml) {
                rpxTableRow(doc, out, row, layout);
                ++rows;
                continue;
            }
            // Written through the same document while its table is open, so the rows carry the
            // depth the extra page's table will have.
            rpxTableRow(doc, overflow, row, layout);
            anyOverflow = true;
        }
        // Never written into a FIFO or a device that took the name.
        const bool written = anyOverflow && rewriteFile(longOverflowFile, overflow.str());
        // Left null when nothing overflowed or the file could not be written, which suppresses the
        // extra page.
        overflowed = written ? &table : nullptr;
        rpxTableEnd(w, out);
        // An empty text after the table, as writeRpxTable also writes.
        rpxText(w, out, "", false, "");
    }

    // A page element without titles, back at the left indent, then the same table start, heads
    // included, as the list had.
    void overflowPage(std::ostream& out, const ReportTable& list)
    {
        rpxPage(w, out, false);
        rpxIndent(w, out, "left");
        rpxTableStart(doc, out, list, layoutOf(list));
        // When the file cannot be read, the page still gets its table start and end, with no rows
        // between them.
        const std::optional<std::string> rows = readWholeFile(longOverflowFile);
        if (rows) {
            std::string_view rest = *rows;
            // Copies the file line by line and ends each line with '\n'. "a\nb" and "a\nb\n" both
            // give "a\n" then "b\n"; no empty line is added at the end.
            while (!rest.empty()) {
                const size_t end = rest.find('\n');
                out << rest.substr(0, end) << '\n';
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            }
        }
        rpxTableEnd(w, out);
    }

    // A longest plays section: a wider space and its title, then each play's
    // gain with its texts at the indent beside it.
    void longest(std::ostream& out, const ReportSection& section)
    {
        // One empty text at 20 lines per inch, then back to the body's 8.
        rpxLpi(w, out, 20);
        rpxText(w, out, "", false, "");
        rpxLpi(w, out, 8);
        rpxSectionTitle(doc, out, section.title);
        for (const ReportTable& table : section.tables) {
            for (const ReportRow& row : table.rows) {
                // The first cell goes out with the hover flag; a row with no cells writes an empty
                // text.
                rpxText(w, out, row.cells.empty() ? "" : row.cells.front(), true, "");
                rpxIndent(w, out, "4.75");
                for (size_t i = 1; i < row.cells.size(); ++i)
                    rpxText(w, out, row.cells[i], false, "");
                // Each row's remaining cells sit at indent "4.75", and the indent returns to
                // "4.50" after the row.
                rpxIndent(w, out, "4.50");
            }
            // A table's emptyText appears only when the table has no rows.
            if (table.rows.empty() && !table.emptyText.empty())
                rpxText(w, out, table.emptyText, false, "");
        }
    }

    // The title, then the tables (the play list through playList, the rest through layoutOf), then
    // the notes. Every subsection is written as a longest plays section.
    void section(std::ostream& out, const ReportSection& section)
    {
        rpxSectionTitle(doc, out, section.title);
        for (const ReportTable& table : section.tables) {
            if (table.name == longPlaysListTable)
                playList(out, table);
            else
                writeRpxTable(doc, out, table, layoutOf(table));
        }
        for (const std::string& note : section.notes)
            rpxText(w, out, note, false, "");
        for (const ReportSection& subsection : section.sections)
            longest(out, subsection);
    }

    // Only the first page of the report is written; with no pages, the output is just the report
    // element.
    std::string write(const Report& report)
    {
        std::ostringstream out;
        rpxWriterReset(w);
        rpxReportBegin(w, out);
        if (!report.pages.empty()) {
            const ReportPage& page = report.pages.front();
            titles(out, page);
            for (const ReportBand& band : page.bands) {
                // Y is saved in slot 1 at each band's top. Each later column restores it and
                // indents to "4.50", so a third column starts at the same height and indent as the
                // second.
                rpxCoordSave(w, out, rpxCoordY, 1);
                bool firstColumn = true;
                for (const ReportColumn& column : band.columns) {
                    // The other columns start at the top again, to the right.
                    if (!firstColumn) {
                        rpxCoordRestore(w, out, rpxCoordY, 1, 0);
                        rpxIndent(w, out, "4.50");
                    }
                    firstColumn = false;
                    for (const ReportSection& s : column.sections)
                        section(out, s);
                }
            }
        }
        // Placed after every band so that the extra page comes last in the report.
        if (overflowed != nullptr)
            overflowPage(out, *overflowed);
        rpxReportEnd(w, out);
        return out.str();
    }
};

} // namespace

// A new run per call, so neither the writer state nor overflowed carries over between calls.
std::string longPlaysXml(const Report& report)
{
    LongPlaysXmlRun run;
    return run.write(report);
}

bool longPlaysReportXml(TformLoadDir& database, const std::string& path, int32_t threshold,
                        const ReportSettings& settings)
{
    // The context is made before the path check, and the report is built only when the path can be
    // written.
    const ReportContext context = makeReportContext(database, settings);
    const int32_t titleThreshold = settings.longPlaysTitleThreshold();
    if (!canWriteReportFile(path))
        return false;
    const Report report = buildLongPlays(context, threshold, titleThreshold, longPlaysXmlForm);
    // The result is commitReportFile's, so a failure to commit also returns false.
    return commitReportFile(path, longPlaysXml(report));
}
