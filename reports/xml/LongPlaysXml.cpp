#include "reports/xml/LongPlaysXml.h"

#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "playdb/PlayLookups.h"
#include "reports/generators/LongPlays.h"
#include "reports/generators/ReportFrame.h"

#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

RpxTableAttrs& sharedTableAttrs()
{
    static RpxTableAttrs attrs;
    return attrs;
}

RpxRerulerAttrs& sharedRerulerAttrs()
{
    static RpxRerulerAttrs attrs;
    return attrs;
}

void initRpxAttrs()
{
    rpxTableAttrsInit(sharedTableAttrs());
    rpxRerulerAttrsInit(sharedRerulerAttrs());
}

void setTotalsRule(std::ostream& out, bool on)
{
    if (!rpxInsideReport())
        return;
    RpxRerulerAttrs& rules = sharedRerulerAttrs();
    rules.top = on ? "all" : "";
    rpxReruler(rpxWriter(), out, rules);
}

namespace {

using Tab = std::pair<int, int>; // width, alignment code

// One run of the report XML.
struct LongPlaysXmlRun {
    ReportContext context;
    int32_t threshold = 0;
    int32_t titleThreshold = 0;
    LongPlayCounts counts;
    GalList<LongPlayTally> tallies;
    bool overflowed = false;
    RpxWriter& w = rpxWriter();

    TformLoadDir& db() const { return *context.database; }

    void bold(int on) { w.bold = on; }

    void sectionTitle(std::ostream& out, const std::string& title)
    {
        bold(1);
        rpxText(w, out, title, true, "");
        bold(0);
        rpxText(w, out, "", false, "");
    }

    void tableStart(std::ostream& out, std::initializer_list<Tab> tabs)
    {
        RpxTableAttrs& attrs = sharedTableAttrs();
        attrs.border = "none";
        attrs.shading = 0;
        attrs.padding = 0;
        rpxTableBegin(w, out, attrs);
        rpxRulerBegin(w, out, 0);
        for (const Tab& tab : tabs)
            rpxTab(w, out, tab.first, tab.second);
        rpxRulerEnd(w, out);
    }

    // A rule under the header row, none under the others.
    void headerRow(std::ostream& out, std::initializer_list<std::string_view> cells)
    {
        RpxRerulerAttrs& rules = sharedRerulerAttrs();
        rpxRerulerReset(rules, "none");
        rules.bot = "all";
        rpxReruler(w, out, rules);
        rpxLpi(w, out, 6);
        bold(1);
        rpxHeaderRowBegin(w, out);
        for (const std::string_view cell : cells)
            rpxHeaderCell(w, out, cell, "");
        rpxHeaderRowEnd(w, out);
        rpxLpi(w, out, 8);
        bold(0);
        rules.bot = "";
        rpxReruler(w, out, rules);
    }

    void playListStart(std::ostream& out)
    {
        tableStart(out,
                   {{3, rpxAlignRight}, {2, rpxAlignLeft}, {5, rpxAlignLeft}, {35, rpxAlignLeft}, {15, rpxAlignLeft}});
        headerRow(out, {"Yds", "", "Type", "Player(s)", "Opponent"});
    }

    void longPlaysHeaderXml(std::ostream& out)
    {
        rpxTitlesBegin(w, out);
        rpxFont(w, out, "", 12, -1, -1, -1);
        rpxTitle(w, out, reportHeading(), "3.8", false);
        rpxTitle(w, out, strFormat("%s - Long Plays", reportTeamName(context).c_str()), "3.8", false);
        rpxTitlesEnd(w, out);
        rpxFont(w, out, "Arial Narrow", 9, 0, -1, -1);
        rpxLpi(w, out, 8);
    }

    void playRow(std::ostream& out, const PlayRecord& play, int flags)
    {
        rpxRowBegin(w, out);
        rpxCellInt(w, out, play.gain, "", 0);
        rpxCell(w, out, play.score != 0 ? "*" : " ", "", 0);
        rpxCell(w, out, playTypeLabel(db(), play.type), "", 0);
        rpxCell(w, out, longPlayerText(db(), play, flags), "", 0);
        rpxCell(w, out, opponentName(db(), play), "", 0);
        rpxRowEnd(w, out);
    }

    void listLongPlaysXml(std::ostream& out, int32_t mask, int32_t minimum, int flags)
    {
        playListStart(out);
        counts = LongPlayCounts{};
        removeFile(longOverflowFile);
        overflowed = false;
        tallies.free();
        ensurePlaysSortedByGain(db());

        // Rows past the first page are appended to "xlong"; when it cannot be
        // opened they are tallied but not listed.
        std::ofstream overflow;
        bool overflowOpened = false;
        int rows = 0;
        for (const PlayRecord& play : db().playList) {
            if ((play.type & mask) == 0 || (play.gain <= 19 && play.gain < minimum) ||
                !passesTeamTest(context, play.context.team, TeamTest::SelectedOnly))
                continue;
            if (play.gain > 19)
                counts.add(play.gain, play.type, play.score);
            if (play.gain < minimum)
                continue;
            tallyLongPlayer(tallies, play.context.team, play.player, play.type, play.score);
            if (rows < longPlaysListedXml) {
                playRow(out, play, flags);
                ++rows;
                continue;
            }
            if (!overflowOpened) {
                overflow.open(longOverflowFile, std::ios::out | std::ios::app);
                overflowOpened = true;
            }
            if (overflow.is_open()) {
                playRow(overflow, play, flags);
                overflowed = true;
            }
        }
        if (overflow.is_open()) {
            overflow.close();
            overflowed = overflowed && !overflow.fail();
        }
        rpxTableEnd(w, out);
        rpxText(w, out, "", false, "");
        rpxText(w, out, "* touchdown scored on play", false, "");
    }

    void listLongOverflowXml(std::ostream& out)
    {
        playListStart(out);
        const std::optional<std::string> rows = readWholeFile(longOverflowFile);
        if (rows) {
            std::string_view rest = *rows;
            while (!rest.empty()) {
                const size_t end = rest.find('\n');
                out << rest.substr(0, end) << '\n';
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            }
        }
        rpxTableEnd(w, out);
    }

    void countsRow(std::ostream& out, const std::string& label, int32_t number, int32_t touchdowns)
    {
        rpxRowBegin(w, out);
        rpxCell(w, out, label, "", 0);
        rpxCellInt(w, out, number, "", 0);
        rpxCellInt(w, out, touchdowns, "", 0);
        rpxRowEnd(w, out);
    }

    void longPlaysByYardsXml(std::ostream& out)
    {
        tableStart(out, {{15, rpxAlignLeft}, {5, rpxAlignRight}, {5, rpxAlignRight}});
        headerRow(out, {"Long Plays By Yards", "No.", "TD"});
        const int top = longPlaysTopBand(context);
        for (int band = top; band >= 2; --band) {
            const auto b = static_cast<size_t>(band);
            countsRow(out, longPlaysBandLabel(band, top), counts.bandCount[b], counts.bandTouchdowns[b]);
        }
        rpxTableEnd(w, out);
        rpxText(w, out, "", false, "");
    }

    void longPlaysByTypeXml(std::ostream& out)
    {
        tableStart(out, {{15, rpxAlignLeft}, {5, rpxAlignRight}, {5, rpxAlignRight}});
        headerRow(out, {"Long Plays By Type", "No.", "TD"});
        int32_t number = 0, touchdowns = 0;
        for (int slot = 1; slot <= 7; ++slot) {
            const auto s = static_cast<size_t>(slot);
            countsRow(out, longPlaysKindLabel(slot, context), counts.kindCount[s], counts.kindTouchdowns[s]);
            number += counts.kindCount[s];
            touchdowns += counts.kindTouchdowns[s];
        }
        countsRow(out, "TOTAL", number, touchdowns);
        rpxTableEnd(w, out);
        rpxText(w, out, "", false, "");
    }

    void playerRow(std::ostream& out, const std::string& name, const LongPlayTally& t)
    {
        rpxRowBegin(w, out);
        rpxCell(w, out, name, "", 0);
        for (const int32_t value : {t.count, t.touchdowns, t.rush, t.pass, t.kickReturn, t.puntReturn,
                                    t.interceptionReturn, t.fumbleReturn + t.fieldGoalReturn})
            rpxCellInt(w, out, value, "", 0);
        rpxRowEnd(w, out);
    }

    void longPlaysByPlayerXml(std::ostream& out)
    {
        tableStart(out, {{17, rpxAlignLeft},
                         {3, rpxAlignRight},
                         {3, rpxAlignRight},
                         {3, rpxAlignRight},
                         {3, rpxAlignRight},
                         {3, rpxAlignRight},
                         {3, rpxAlignRight},
                         {3, rpxAlignRight},
                         {3, rpxAlignRight}});
        const std::string pr = longPlaysPuntReturnHead(context);
        headerRow(out, {"Player", "No.", "TD", "R", "P", "KR", pr, "IR", "FR"});
        sortLongPlayers(tallies);
        for (const LongPlayTally& t : tallies)
            playerRow(out, nameAt(db(), t.player), t);
        playerRow(out, "TOTAL", longPlayersTotal(tallies));
        rpxTableEnd(w, out);
        rpxText(w, out, "", false, "");
    }

    void longestPlaysTitleXml(std::ostream& out, int32_t mask, int flags)
    {
        rpxLpi(w, out, 20);
        rpxText(w, out, "", false, "");
        rpxLpi(w, out, 8);
        bold(1);
        rpxText(w, out, longestPlaysTitleText(mask, flags, context), true, "");
        bold(0);
        rpxText(w, out, "", false, "");
    }

    void listLongestPlaysXml(std::ostream& out, int32_t mask, int count, int flags)
    {
        longestPlaysTitleXml(out, mask, flags);
        const std::vector<const PlayRecord*> plays = selectLongestPlays(context, mask, count, flags);
        for (const PlayRecord* play : plays) {
            const std::string player = nameAt(db(), play->player);
            const std::string opponent = opponentName(db(), *play);
            const std::string date = gameDate(db(), *play);
            rpxText(w, out, strFormat("%i", play->gain), true, "");
            rpxIndent(w, out, "4.75");
            if ((flags & longFlagPasser) != 0) {
                rpxText(w, out, strFormat("%s from %s", player.c_str(), nameAt(db(), play->passer).c_str()), false, "");
                rpxText(w, out, strFormat("vs %s (%s)", opponent.c_str(), date.c_str()), false, "");
            } else {
                rpxText(w, out, strFormat("%s vs %s (%s)", player.c_str(), opponent.c_str(), date.c_str()), false, "");
            }
            rpxIndent(w, out, "4.50");
        }
        if (plays.empty())
            rpxText(w, out, "None", false, "");
    }

    std::string write()
    {
        std::ostringstream out;
        rpxWriterReset(w);
        rpxReportBegin(w, out);
        longPlaysHeaderXml(out);
        rpxCoordSave(w, out, rpxCoordY, 1);

        sectionTitle(out, strFormat("%i-YARD PLUS PLAYS", titleThreshold));
        listLongPlaysXml(out, longPlayKinds, threshold, longFlagPasser);

        // The other sections start at the top again, as a right-hand column.
        rpxCoordRestore(w, out, rpxCoordY, 1, 0);
        rpxIndent(w, out, "4.50");
        sectionTitle(out, "LONG PLAYS BY THE NUMBERS");
        longPlaysByYardsXml(out);
        longPlaysByTypeXml(out);
        sectionTitle(out, strFormat("%i-YARD PLUS BY PLAYER", titleThreshold));
        longPlaysByPlayerXml(out);
        sectionTitle(out, "LONGEST PLAYS OF THE YEAR");
        for (const LongestSection& section : longestPlaysSections(context, counts.kindCount[7]))
            listLongestPlaysXml(out, section.mask, 1, section.flags);
        tallies.free();

        if (overflowed) {
            rpxPage(w, out, false);
            rpxIndent(w, out, "left");
            listLongOverflowXml(out);
        }
        rpxReportEnd(w, out);
        return out.str();
    }
};

} // namespace

void longPlaysReportXml(TformLoadDir& database, const std::string& path, int32_t threshold,
                        const ReportSettings& settings)
{
    LongPlaysXmlRun run;
    run.context = makeReportContext(database, settings);
    run.threshold = threshold;
    run.titleThreshold = leadingInt(readSetting("Analysis", "LongThresh", "20"));
    if (!canWriteReportFile(path))
        return;
    commitReportFile(path, run.write());
}
