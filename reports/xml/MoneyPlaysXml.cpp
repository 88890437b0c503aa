/*
 * Writes the team money plays value as report XML: titles with the definition text under them,
 * then each band as two columns side by side. A fresh MoneyPlaysXmlRun per call writes the titles,
 * sets 7 lines per inch and then writes one band after another. A band uses coordinate slots 1 to
 * 3 so that the second column starts at the first column's height and the text after it continues
 * below. The entry leaves the file handling to writeBreakdownReport and builds and writes the
 * value in its callback.
 */
#include "reports/xml/MoneyPlaysXml.h"

#include "reports/generators/MoneyPlays.h"
#include "reports/generators/PlayBreakdown.h"
#include "reports/generators/ReportFrame.h"
#include "reports/xml/ReportXmlForm.h"

#include <sstream>

namespace {

constexpr const char* titleCentre = "3.8";
constexpr const char* bodyFont = "Arial Narrow";
constexpr int bodySize = 10;

// Both tables: the name, then four numbers; shaded, a rule above the TOTALS row.
const RpxTableLayout moneyTableLayout{
    {{20, rpxAlignLeft}, {5, rpxAlignRight}, {5, rpxAlignRight}, {5, rpxAlignRight}, {5, rpxAlignRight}}, {}, 2, true};

struct MoneyPlaysXmlRun {
    RpxDocument doc;
    RpxWriter& w = doc.writer;

    void titles(std::ostream& out, const ReportPage& page)
    {
        rpxTitlesBegin(w, out);
        // Titles at size 12 with bold on; italic and underline at -1 write nothing.
        rpxFont(w, out, "", 12, 1, -1, -1);
        rpxTitle(w, out, page.heading, titleCentre, false);
        rpxTitle(w, out, page.title, titleCentre, false);
        rpxTitlesEnd(w, out);
        // The definition is two sizes smaller than the body (8) and centred like the titles; the
        // empty text afterwards carries size 10 and no bold.
        rpxFont(w, out, bodyFont, bodySize - 2, 0, -1, -1);
        rpxText(w, out, moneyPlaysDefinition, false, titleCentre);
        rpxFont(w, out, bodyFont, bodySize, 0, -1, -1);
        rpxText(w, out, "", false, "");
    }

    // A column's title (none for all downs), then its table.
    void column(std::ostream& out, const ReportColumn& column)
    {
        for (const ReportSection& section : column.sections) {
            if (!section.title.empty())
                rpxSectionTitle(doc, out, section.title);
            for (const ReportTable& table : section.tables)
                writeRpxTable(doc, out, table, moneyTableLayout);
        }
    }

    // The rushers at the left, the receivers beside them from the same height,
    // then on below the longer of the two.
    void band(std::ostream& out, const ReportBand& band)
    {
        // An empty column for a band with fewer than two columns, so the coord and indent elements
        // still come out while nothing is written for that column.
        static const ReportColumn none;
        rpxCoordSave(w, out, rpxCoordY, 1);
        rpxIndent(w, out, "left");
        column(out, band.columns.empty() ? none : band.columns[0]);
        // Slot 2 holds the end of the left column. The right column then restarts at slot 1's
        // height.
        rpxCoordSave(w, out, rpxCoordY, 2);
        rpxCoordRestore(w, out, rpxCoordY, 1, 0);
        rpxIndent(w, out, "4.00");
        column(out, band.columns.size() > 1 ? band.columns[1] : none);
        // Slot 3 holds the end of the right column. The restore carries num 2 and ymax 2 with no
        // y, then the indent returns to the left.
        rpxCoordSave(w, out, rpxCoordY, 3);
        rpxCoordRestore(w, out, rpxCoordMaxY, 2, 2);
        rpxIndent(w, out, "left");
        rpxText(w, out, "", false, "");
    }

    std::string write(const Report& report)
    {
        std::ostringstream out;
        rpxWriterReset(w);
        rpxReportBegin(w, out);
        if (!report.pages.empty()) {
            const ReportPage& page = report.pages.front();
            titles(out, page);
            rpxLpi(w, out, 7);
            for (const ReportBand& b : page.bands)
                band(out, b);
        }
        rpxReportEnd(w, out);
        return out.str();
    }
};

} // namespace

std::string moneyTeamXml(const Report& report)
{
    MoneyPlaysXmlRun run;
    return run.write(report);
}

bool moneyTeamReportXml(TformLoadDir& database, const std::string& path, const ReportSettings& settings)
{
    const ReportContext context = makeReportContext(database, settings);
    return writeBreakdownReport(context, BreakdownForm::team, path, [&](const PlayBreakdown& breakdown) {
        return moneyTeamXml(buildMoneyTeam(context, breakdown));
    });
}
