#include "reports/generators/LongPlays.h"

#include "common/ReportLists.h"
#include "common/Settings.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "playdb/PlayLookups.h"

#include <sstream>

int compareLongPlayers(const LongPlayTally& left, const LongPlayTally& right)
{
    const int byCount = compareDescending(left.count, right.count);
    return byCount != 0 ? byCount : compareDescending(left.touchdowns, right.touchdowns);
}

void sortLongPlayers(GalList<LongPlayTally>& list)
{
    sortTallies(list, compareLongPlayers);
}

LongPlayTally longPlayersTotal(const GalList<LongPlayTally>& list)
{
    LongPlayTally total;
    for (const LongPlayTally& t : list) {
        total.count += t.count;
        total.touchdowns += t.touchdowns;
        total.rush += t.rush;
        total.pass += t.pass;
        total.puntReturn += t.puntReturn;
        total.kickReturn += t.kickReturn;
        total.interceptionReturn += t.interceptionReturn;
        total.fumbleReturn += t.fumbleReturn;
        total.fieldGoalReturn += t.fieldGoalReturn;
    }
    return total;
}

void tallyLongPlayer(GalList<LongPlayTally>& list, int32_t team, int32_t player, int32_t kind, int32_t score)
{
    LongPlayTally fresh;
    fresh.team = team;
    fresh.player = player;
    LongPlayTally& tally = findOrAddTally(
        list, [&](const LongPlayTally& t) { return t.team == team && t.player == player; }, fresh);
    ++tally.count;
    if (score != 0)
        ++tally.touchdowns;
    switch (kind) {
    case PlayType::rush:
        ++tally.rush;
        break;
    case PlayType::pass:
        ++tally.pass;
        break;
    case PlayType::puntReturn:
        ++tally.puntReturn;
        break;
    case PlayType::kickReturn:
        ++tally.kickReturn;
        break;
    case PlayType::interceptionReturn:
        ++tally.interceptionReturn;
        break;
    case PlayType::fumbleReturn:
        ++tally.fumbleReturn;
        break;
    case PlayType::fieldGoalReturn:
        ++tally.fieldGoalReturn;
        break;
    default:
        break;
    }
}

int longPlayBand(int32_t gain)
{
    const int32_t band = gain / 10;
    return band < 0 || band >= LongPlayCounts::bandSlots ? LongPlayCounts::bandSlots - 1 : band;
}

int longPlayKindSlot(int32_t kind)
{
    switch (kind) {
    case PlayType::rush:
        return 1;
    case PlayType::pass:
        return 2;
    case PlayType::puntReturn:
        return 3;
    case PlayType::kickReturn:
        return 4;
    case PlayType::interceptionReturn:
        return 5;
    case PlayType::fumbleReturn:
        return 6;
    case PlayType::fieldGoalReturn:
        return 7;
    default:
        return 0;
    }
}

void LongPlayCounts::add(int32_t gain, int32_t kind, int32_t score)
{
    const auto band = static_cast<size_t>(longPlayBand(gain));
    ++bandCount[band];
    if (score != 0)
        ++bandTouchdowns[band];
    const int slot = longPlayKindSlot(kind);
    if (slot != 0) {
        ++kindCount[static_cast<size_t>(slot)];
        if (score != 0)
            ++kindTouchdowns[static_cast<size_t>(slot)];
    }
}

int longPlaysTopBand(const ReportContext& context)
{
    int top = 10;
    if (context.arenaRules)
        top = 5;
    if (context.canadianRules)
        top = 11;
    return top;
}

std::string longPlaysBandLabel(int band, int topBand)
{
    if (band == topBand)
        return strFormat("%i+", 10 * topBand);
    return strFormat("%i-%i", 10 * band, 10 * band + 9);
}

std::string longPlaysKindLabel(int slot, const ReportContext& context)
{
    switch (slot) {
    case 1:
        return "Rushing";
    case 2:
        return "Passing";
    case 3:
        return context.arenaRules ? "Missed FG returns" : "Punt returns";
    case 4:
        return "Kick returns";
    case 5:
        return "Interceptions";
    case 6:
        return "Fumble returns";
    case 7:
        return "Other";
    default:
        return {};
    }
}

std::string longPlaysPuntReturnHead(const ReportContext& context)
{
    return context.arenaRules ? "FG" : "PR";
}

std::string longPlayerText(const TformLoadDir& db, const PlayRecord& play, int flags)
{
    std::string text = nameAt(db, play.player);
    if (play.type == PlayType::pass && (flags & longFlagPasser) != 0)
        text += " from " + nameAt(db, play.passer);
    return text;
}

std::string opponentName(const TformLoadDir& db, const PlayRecord& play)
{
    const TeamRecord* team = opponentOf(db, gameAt(db, play.context.game), teamIdAt(db, play.context.team));
    return team != nullptr ? team->name : std::string();
}

std::string gameDate(const TformLoadDir& db, const PlayRecord& play)
{
    const GameRecord* game = gameAt(db, play.context.game);
    return game != nullptr ? game->date : std::string();
}

std::vector<LongestSection> longestPlaysSections(const ReportContext& context, int32_t fieldGoalReturnsCounted)
{
    std::vector<LongestSection> sections = {
        {PlayType::rush, 0},
        {PlayType::rush, longFlagScoring},
        {PlayType::pass, longFlagPasser},
        {PlayType::pass, longFlagPasser | longFlagScoring},
        {PlayType::puntReturn, 0},
        {PlayType::kickReturn, 0},
        {PlayType::interceptionReturn, 0},
        {PlayType::fumbleReturn, 0},
    };
    if (!context.arenaRules && fieldGoalReturnsCounted > 0)
        sections.push_back({PlayType::fieldGoalReturn, 0});
    if (!context.arenaRules)
        sections.push_back({PlayType::punt, 0});
    sections.push_back({PlayType::fieldGoal, longFlagScoring});
    return sections;
}

std::string longestPlaysTitleText(int32_t mask, int flags, const ReportContext& context)
{
    std::string title;
    switch (mask) {
    case PlayType::rush:
        title = "Rushing";
        break;
    case PlayType::pass:
        title = "Passing";
        break;
    case PlayType::puntReturn:
        title = context.arenaRules ? "Missed FG Return" : "Punt Return";
        break;
    case PlayType::kickReturn:
        title = "Kick Return";
        break;
    case PlayType::interceptionReturn:
        title = "Interception Return";
        break;
    case PlayType::fumbleReturn:
        title = "Fumble Return";
        break;
    case PlayType::fieldGoalReturn:
        title = "Field Goal Return";
        break;
    case PlayType::punt:
        title = "Punt";
        break;
    case PlayType::fieldGoal:
        title = "Field Goal";
        break;
    default:
        break;
    }
    if ((flags & longFlagScoring) != 0 && mask != PlayType::fieldGoal)
        title += " Touchdown";
    return title;
}

std::vector<const PlayRecord*> selectLongestPlays(const ReportContext& context, int32_t mask, int count, int flags)
{
    TformLoadDir& db = *context.database;
    ensurePlaysSortedByGain(db);
    std::vector<const PlayRecord*> listed;
    if (count <= 0)
        return listed;
    for (const PlayRecord& play : db.playList) {
        if (!listed.empty() && static_cast<int>(listed.size()) >= count && play.gain < listed.back()->gain)
            break;
        if ((play.type & mask) == 0 || !passesTeamTest(context, play.context.team, TeamTest::SelectedOnly))
            continue;
        if ((flags & longFlagScoring) != 0 && play.score == 0)
            continue;
        listed.push_back(&play);
    }
    return listed;
}

namespace {

// One run of the text report.
struct LongPlaysRun {
    ReportContext context;
    int32_t threshold = 0;
    int32_t titleThreshold = 0;
    LongPlayCounts counts;
    GalList<LongPlayTally> tallies;

    TformLoadDir& db() const { return *context.database; }
    bool tabs() const { return context.tabStops; }

    void longPlaysHeader(std::ostream& out) const
    {
        PageHeader header;
        header.title = strFormat("%s - Long Plays", reportTeamName(context).c_str());
        header.width = 80;
        header.bodySize = 7;
        header.bodyLpi = 8;
        writePageHeader(out, header);
    }

    void longPlayColumnHeads(GalList<std::string>& list, int /*flags*/) const
    {
        if (tabs()) {
            addLine(list, strFormat("\t%s\t%s\t%s\t%s", "Yards", "Type", "Player(s)", "Opponent"));
            return;
        }
        addLine(list, strFormat("%4s  %-5s  %-45s  %-20s", "Yards", "Type", "Player(s)", "Opponent"));
        addLine(list, strFormat("%4s  %-5s  %-45s  %-20s", "-----", "----", "---------", "--------"));
    }

    void listLongPlays(GalList<std::string>& list, int32_t mask, int32_t minimum, int flags)
    {
        longPlayColumnHeads(list, flags);
        counts = LongPlayCounts{};
        tallies.free();
        ensurePlaysSortedByGain(db());
        int rows = 0;
        for (const PlayRecord& play : db().playList) {
            if ((play.type & mask) == 0 || !passesTeamTest(context, play.context.team, TeamTest::SelectedOnly) ||
                play.gain < minimum)
                continue;
            counts.add(play.gain, play.type, play.score);
            tallyLongPlayer(tallies, play.context.team, play.player, play.type, play.score);
            if (rows >= longPlaysListed)
                continue;
            const std::string player = longPlayerText(db(), play, flags);
            const char mark = play.score != 0 ? '*' : ' ';
            const char* label = playTypeLabel(db(), play.type);
            const std::string opponent = opponentName(db(), play);
            if (tabs())
                addLine(list,
                        strFormat("\t%c%i\t%s\t%s\t%s", mark, play.gain, label, player.c_str(), opponent.c_str()));
            else
                addLine(list, strFormat("%4i%c  %-5s  %-45s  %-20s", play.gain, mark, label,
                                        dotPadded(player, 45).c_str(), opponent.c_str()));
            ++rows;
        }
        if (tabs()) {
            addLine(list, "* touchdown scored on play");
        } else {
            addLine(list, "");
            addLine(list, "    * touchdown scored on play");
        }
    }

    void tableHeads(GalList<std::string>& list, const char* title) const
    {
        if (tabs())
            addLine(list, strFormat("%s\t%s\t%s", title, "No.", "TD"));
        else
            addLine(list, strFormat("%-20s %3s %3s", title, "No.", "TD"));
    }

    void tableRow(GalList<std::string>& list, const std::string& label, int32_t number, int32_t touchdowns) const
    {
        if (tabs())
            addLine(list, strFormat("%s\t%i\t%i", label.c_str(), number, touchdowns));
        else
            addLine(list, strFormat("%-20s %3i %3i", dotPadded(label, 20).c_str(), number, touchdowns));
    }

    void longPlaysByYards(GalList<std::string>& list) const
    {
        tableHeads(list, "Long Plays By Yards");
        const int top = longPlaysTopBand(context);
        for (int band = top; band >= 2; --band) {
            const auto b = static_cast<size_t>(band);
            tableRow(list, longPlaysBandLabel(band, top), counts.bandCount[b], counts.bandTouchdowns[b]);
        }
    }

    void longPlaysByType(GalList<std::string>& list) const
    {
        tableHeads(list, "Long Plays By Type");
        int32_t number = 0, touchdowns = 0;
        for (int slot = 1; slot <= 7; ++slot) {
            const auto s = static_cast<size_t>(slot);
            tableRow(list, longPlaysKindLabel(slot, context), counts.kindCount[s], counts.kindTouchdowns[s]);
            number += counts.kindCount[s];
            touchdowns += counts.kindTouchdowns[s];
        }
        tableRow(list, "TOTAL", number, touchdowns);
    }

    void playerRow(GalList<std::string>& list, const std::string& name, const LongPlayTally& t) const
    {
        const int32_t fumbles = t.fumbleReturn + t.fieldGoalReturn;
        if (tabs())
            addLine(list, strFormat("%s\t%i\t%i\t%i\t%i\t%i\t%i\t%i\t%i", name.c_str(), t.count, t.touchdowns, t.rush,
                                    t.pass, t.kickReturn, t.puntReturn, t.interceptionReturn, fumbles));
        else
            addLine(list,
                    strFormat("%-20s %3i %2i %2i %2i %2i %2i %2i %2i", dotPadded(name, 20).c_str(), t.count,
                              t.touchdowns, t.rush, t.pass, t.kickReturn, t.puntReturn, t.interceptionReturn, fumbles));
    }

    void longPlaysByPlayer(GalList<std::string>& list)
    {
        const std::string pr = longPlaysPuntReturnHead(context);
        if (tabs())
            addLine(list, strFormat("%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s", "Player", "No.", "TD", "R", "P", "KR",
                                    pr.c_str(), "IR", "FR"));
        else
            addLine(list, strFormat("%-20s %3s %2s %2s %2s %2s %2s %2s %2s", "Player", "No.", "TD", "R", "P", "KR",
                                    pr.c_str(), "IR", "FR"));
        sortLongPlayers(tallies);
        for (const LongPlayTally& t : tallies)
            playerRow(list, nameAt(db(), t.player), t);
        playerRow(list, "TOTAL", longPlayersTotal(tallies));
    }

    void longestPlaysTitle(GalList<std::string>& list, int32_t mask, int flags) const
    {
        addLine(list, longestPlaysTitleText(mask, flags, context));
    }

    void listLongestPlays(GalList<std::string>& list, int32_t mask, int count, int flags)
    {
        longestPlaysTitle(list, mask, flags);
        const std::vector<const PlayRecord*> plays = selectLongestPlays(context, mask, count, flags);
        for (const PlayRecord* play : plays) {
            const std::string player = nameAt(db(), play->player);
            const std::string opponent = opponentName(db(), *play);
            const std::string date = gameDate(db(), *play);
            if ((flags & longFlagPasser) != 0) {
                const std::string passer = nameAt(db(), play->passer);
                if (tabs()) {
                    addLine(list, strFormat("%i\t%s from %s", play->gain, player.c_str(), passer.c_str()));
                    addLine(list, strFormat("\tvs %s (%s)", opponent.c_str(), date.c_str()));
                } else {
                    addLine(list, strFormat("%-4i %s from %s", play->gain, player.c_str(), passer.c_str()));
                    addLine(list, strFormat("%4s vs %s (%s)", "", opponent.c_str(), date.c_str()));
                }
            } else if (tabs()) {
                addLine(list,
                        strFormat("%i\t%s vs %s (%s)", play->gain, player.c_str(), opponent.c_str(), date.c_str()));
            } else {
                addLine(list,
                        strFormat("%-4i %s vs %s (%s)", play->gain, player.c_str(), opponent.c_str(), date.c_str()));
            }
        }
        if (plays.empty())
            addLine(list, "None");
    }

    std::string write()
    {
        std::ostringstream out;
        longPlaysHeader(out);

        GalList<std::string> left;
        addLine(left, strFormat("%i-YARD PLUS PLAYS", titleThreshold));
        listLongPlays(left, longPlayKinds, threshold, longFlagPasser);

        GalList<std::string> right;
        addLine(right, "LONG PLAYS BY THE NUMBERS");
        longPlaysByYards(right);
        addLine(right, "");
        longPlaysByType(right);
        addLine(right, "");
        addLine(right, strFormat("%i-YARD PLUS BY PLAYER", titleThreshold));
        longPlaysByPlayer(right);
        addLine(right, "");
        addLine(right, "LONGEST PLAYS OF THE YEAR");
        bool first = true;
        for (const LongestSection& section : longestPlaysSections(context, counts.kindCount[7])) {
            if (!first)
                addLine(right, "");
            first = false;
            listLongestPlays(right, section.mask, 1, section.flags);
        }

        if (tabs()) {
            writeIndentedList(out, left, 0);
            out << '\n';
            writeIndentedList(out, right, 0);
        } else {
            writeTwoColumns(out, left, right, 85, 0);
        }
        tallies.free();
        return out.str();
    }
};

} // namespace

void longPlaysReport(TformLoadDir& database, const std::string& path, int32_t threshold, const ReportSettings& settings)
{
    LongPlaysRun run;
    run.context = makeReportContext(database, settings);
    run.threshold = threshold;
    run.titleThreshold = leadingInt(readSetting("Analysis", "LongThresh", "20"));
    if (!canWriteReportFile(path))
        return;
    commitReportFile(path, run.write());
}
