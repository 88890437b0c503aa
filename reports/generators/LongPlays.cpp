/*
 * Builds the long plays report from the selected team's plays in the context's play database.
 * listLongPlays makes one pass over playList in gain order and fills three things together: the
 * listed-plays table, the yard-band and kind counts of LongPlayCounts, and the per-player tallies.
 * The by-yards, by-type and by-player tables are all laid out from that one pass. Each longest
 * plays section then runs selectLongestPlays over the same list. Both walks call
 * ensurePlaysSortedByGain first and depend on the largest gains coming first.
 */
#include "reports/generators/LongPlays.h"

#include "platform/Format.h"
#include "playdb/PlayLookups.h"

int compareLongPlayers(const LongPlayTally& left, const LongPlayTally& right)
{
    // Larger counts come first, and equal counts are ordered by more touchdowns. A pair equal in
    // both compares as 0.
    const int byCount = compareDescending(left.count, right.count);
    return byCount != 0 ? byCount : compareDescending(left.touchdowns, right.touchdowns);
}

void sortLongPlayers(GalList<LongPlayTally>& list)
{
    sortTallies(list, compareLongPlayers);
}

LongPlayTally longPlayersTotal(const GalList<LongPlayTally>& list)
{
    // team and player keep their defaults; only the counting fields are summed, for the TOTAL row.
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
    // A player is keyed by team and player together, so the same player id under two teams gets
    // two tallies. A new entry starts from fresh.
    LongPlayTally& tally = findOrAddTally(
        list, [&](const LongPlayTally& t) { return t.team == team && t.player == player; }, fresh);
    ++tally.count;
    // Any nonzero score counts as a touchdown.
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
    // A kind outside these seven, such as a punt, still adds to count and touchdowns but to no
    // kind column.
    default:
        break;
    }
}

int longPlayBand(int32_t gain)
{
    // Integer division makes bands of ten yards: 47 gives 4 and 9 gives 0. A band below 0, or at
    // or past bandSlots, goes to the last slot.
    const int32_t band = gain / 10;
    return band < 0 || band >= LongPlayCounts::bandSlots ? LongPlayCounts::bandSlots - 1 : band;
}

int longPlayKindSlot(int32_t kind)
{
    // Slot 0 means no kind column. Slots 1 to 7 are the rows of the by-type table, in the same
    // order as longPlaysKindLabel.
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
    // Every play added here is banded, whatever its kind.
    ++bandCount[band];
    if (score != 0)
        ++bandTouchdowns[band];
    const int slot = longPlayKindSlot(kind);
    // Slot 0 is never incremented, and the by-type table reads only slots 1 to 7.
    if (slot != 0) {
        ++kindCount[static_cast<size_t>(slot)];
        if (score != 0)
            ++kindTouchdowns[static_cast<size_t>(slot)];
    }
}

namespace {

// The top band of the by-yards table: 10, 5 under arena rules, 11 under
// Canadian rules (which win when both are set).
int longPlaysTopBand(const ReportContext& context)
{
    int top = 10;
    if (context.arenaRules)
        top = 5;
    if (context.canadianRules)
        top = 11;
    return top;
}

// "100+" for the top band, else "20-29".
std::string longPlaysBandLabel(int band, int topBand)
{
    if (band == topBand)
        return strFormat("%i+", 10 * topBand);
    return strFormat("%i-%i", 10 * band, 10 * band + 9);
}

// "Rushing" ... "Other" for the kind slots 1 to 7.
std::string longPlaysKindLabel(int slot, const ReportContext& context)
{
    // Slot 7 holds field-goal returns but is labelled "Other". Under arena rules, slot 3 is
    // relabelled to match the "FG" by-player head.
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

// The by-player head of the punt return column: "PR", under arena rules "FG".
std::string longPlaysPuntReturnHead(const ReportContext& context)
{
    return context.arenaRules ? "FG" : "PR";
}

// The player of a play, and for a pass with the passer flag " from " and the passer.
std::string longPlayerText(const TformLoadDir& db, const PlayRecord& play, int flags)
{
    std::string text = nameAt(db, play.player);
    // The passer is added only for a pass, and only when the flag asks for it.
    if (play.type == PlayType::pass && (flags & longFlagPasser) != 0)
        text += " from " + nameAt(db, play.passer);
    return text;
}

// The other team of the play's game, and the game's date; empty texts when
// the game record is missing.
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

// One longest plays section of the report.
struct LongestSection {
    int32_t mask = 0;
    int flags = 0;
};

// The sections in report order; the field-goal return section only with
// some field-goal return counted, it and the punt section not under arena rules.
std::vector<LongestSection> longestPlaysSections(const ReportContext& context, int32_t fieldGoalReturnsCounted)
{
    // Rushing and passing each get a plain section and a touchdown-only section; the passing ones
    // also name the passer.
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
    // The field-goal return section needs at least one field-goal return counted in the by-type
    // table's slot 7, which buildLongPlays passes in.
    if (!context.arenaRules && fieldGoalReturnsCounted > 0)
        sections.push_back({PlayType::fieldGoalReturn, 0});
    if (!context.arenaRules)
        sections.push_back({PlayType::punt, 0});
    // The field-goal section is always present and always scoring-only, so only plays with a
    // nonzero score qualify. Its title gets no " Touchdown".
    sections.push_back({PlayType::fieldGoal, longFlagScoring});
    return sections;
}

// The section title: "Rushing", "Passing Touchdown", "Field Goal", ...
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

// The plays of a longest plays section: the first `count` of the selected
// team's plays in the mask (scoring only with flag 4), largest gain first, and
// every further one tied with the last. Sorts playList by gain.
std::vector<const PlayRecord*> selectLongestPlays(const ReportContext& context, int32_t mask, int count, int flags)
{
    TformLoadDir& db = *context.database;
    // The sort runs before the count check, so even a count of 0 leaves playList sorted by gain.
    ensurePlaysSortedByGain(db);
    std::vector<const PlayRecord*> listed;
    if (count <= 0)
        return listed;
    for (const PlayRecord& play : db.playList) {
        // The stop test runs before the filters and relies on gains falling. With count 1 and
        // matching gains 80, 80 and 75, both 80-yard plays are kept and the walk stops at 75.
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

ReportRow countsRow(const std::string& label, int32_t count, int32_t touchdowns, bool total = false)
{
    return ReportRow{{label, reportNumber(count), reportNumber(touchdowns)}, total};
}

ReportRow playerRow(const std::string& name, const LongPlayTally& t, bool total = false)
{
    return ReportRow{{name, reportNumber(t.count), reportNumber(t.touchdowns), reportNumber(t.rush),
                      reportNumber(t.pass), reportNumber(t.kickReturn), reportNumber(t.puntReturn),
                      reportNumber(t.interceptionReturn), reportNumber(t.fumbleReturn + t.fieldGoalReturn)},
                     total};
}

// One pass over the plays: the list's rows, the band and kind counts and the
// players' tallies of one form.
struct LongPlaysTally {
    LongPlayCounts counts;
    GalList<LongPlayTally> tallies;
    ReportTable list;
};

LongPlaysTally listLongPlays(const ReportContext& context, int32_t mask, int32_t threshold, int flags,
                             const LongPlaysForm& form)
{
    TformLoadDir& db = *context.database;
    LongPlaysTally run;
    run.list.name = std::string(longPlaysListTable);
    run.list.heads = {"Yards", "", "Type", "Player(s)", "Opponent"};
    ensurePlaysSortedByGain(db);
    for (const PlayRecord& play : db.playList) {
        if ((play.type & mask) == 0 || !passesTeamTest(context, play.context.team, TeamTest::SelectedOnly))
            continue;
        // threshold decides listing, tallying and rows; the tables may count plays by a different
        // rule.
        const bool listed = play.gain >= threshold;
        // With tablesFromTwentyYards, the tables count every play of 20 yards or more. With
        // threshold 40, a 25-yard rush adds to the 20-29 band and to Rushing but gets no row and
        // no tally. Without the flag, the tables count exactly the listed plays.
        if (form.tablesFromTwentyYards ? play.gain > 19 : listed)
            run.counts.add(play.gain, play.type, play.score);
        if (!listed)
            continue;
        tallyLongPlayer(run.tallies, play.context.team, play.player, play.type, play.score);
        // A negative listedRows means no cap. Once the cap is reached, later plays are still
        // tallied but get no row, and because plays come largest gain first, the rows kept are the
        // longest.
        if (form.listedRows >= 0 && static_cast<int>(run.list.rows.size()) >= form.listedRows)
            continue;
        run.list.rows.push_back(
            ReportRow{{reportNumber(play.gain), play.score != 0 ? "*" : " ", playTypeLabel(db, play.type),
                       longPlayerText(db, play, flags), opponentName(db, play)},
                      false});
    }
    return run;
}

ReportTable longPlaysByYards(const ReportContext& context, const LongPlayCounts& counts)
{
    ReportTable table{std::string(longPlaysByYardsTable), {"Long Plays By Yards", "No.", "TD"}, {}, {}};
    const int top = longPlaysTopBand(context);
    // Rows run from the top band down to band 2, so gains under 20 have no row. With the default
    // top of 10, the first row is "100+" and the last "20-29".
    for (int band = top; band >= 2; --band) {
        const auto b = static_cast<size_t>(band);
        table.rows.push_back(countsRow(longPlaysBandLabel(band, top), counts.bandCount[b], counts.bandTouchdowns[b]));
    }
    return table;
}

ReportTable longPlaysByType(const ReportContext& context, const LongPlayCounts& counts)
{
    ReportTable table{std::string(longPlaysByTypeTable), {"Long Plays By Type", "No.", "TD"}, {}, {}};
    int32_t number = 0, touchdowns = 0;
    // TOTAL sums only slots 1 to 7, the same slots shown above it.
    for (int slot = 1; slot <= 7; ++slot) {
        const auto s = static_cast<size_t>(slot);
        table.rows.push_back(
            countsRow(longPlaysKindLabel(slot, context), counts.kindCount[s], counts.kindTouchdowns[s]));
        number += counts.kindCount[s];
        touchdowns += counts.kindTouchdowns[s];
    }
    table.rows.push_back(countsRow("TOTAL", number, touchdowns, true));
    return table;
}

ReportTable longPlaysByPlayer(const ReportContext& context, GalList<LongPlayTally>& tallies)
{
    ReportTable table{std::string(longPlaysByPlayerTable),
                      {"Player", "No.", "TD", "R", "P", "KR", longPlaysPuntReturnHead(context), "IR", "FR"},
                      {},
                      {}};
    // The sort works in place on the caller's list, so run.tallies is left in report order.
    sortLongPlayers(tallies);
    for (const LongPlayTally& t : tallies)
        table.rows.push_back(playerRow(nameAt(*context.database, t.player), t));
    table.rows.push_back(playerRow("TOTAL", longPlayersTotal(tallies), true));
    return table;
}

ReportSection listLongestPlays(const ReportContext& context, int32_t mask, int count, int flags)
{
    const TformLoadDir& db = *context.database;
    ReportTable table{std::string(longestPlaysTable), {}, {}, "None"};
    for (const PlayRecord* play : selectLongestPlays(context, mask, count, flags)) {
        const std::string player = nameAt(db, play->player);
        const std::string opponent = opponentName(db, *play);
        const std::string date = gameDate(db, *play);
        // With the passer flag, player and passer share one column and opponent and date take a
        // third. Otherwise all three go into one "vs" column.
        if ((flags & longFlagPasser) != 0)
            table.rows.push_back(ReportRow{{reportNumber(play->gain),
                                            strFormat("%s from %s", player.c_str(), nameAt(db, play->passer).c_str()),
                                            strFormat("vs %s (%s)", opponent.c_str(), date.c_str())},
                                           false});
        else
            table.rows.push_back(ReportRow{
                {reportNumber(play->gain), strFormat("%s vs %s (%s)", player.c_str(), opponent.c_str(), date.c_str())},
                false});
    }
    return ReportSection{longestPlaysTitleText(mask, flags, context), {std::move(table)}, {}, {}};
}

} // namespace

Report buildLongPlays(const ReportContext& context, int32_t threshold, int32_t titleThreshold,
                      const LongPlaysForm& form)
{
    ReportPage page;
    page.heading = context.heading;
    page.title = strFormat("%s - Long Plays", reportTeamName(context).c_str());

    // longPlayKinds is the mask of kinds listed, and longFlagPasser adds the passer to pass rows.
    // titleThreshold appears only in section titles, while threshold picks the plays.
    LongPlaysTally run = listLongPlays(context, longPlayKinds, threshold, longFlagPasser, form);
    ReportColumn left;
    left.sections.push_back(ReportSection{
        strFormat("%i-YARD PLUS PLAYS", titleThreshold), {std::move(run.list)}, {"* touchdown scored on play"}, {}});

    ReportColumn right;
    right.sections.push_back(
        ReportSection{"LONG PLAYS BY THE NUMBERS",
                      {longPlaysByYards(context, run.counts), longPlaysByType(context, run.counts)},
                      {},
                      {}});
    right.sections.push_back(ReportSection{
        strFormat("%i-YARD PLUS BY PLAYER", titleThreshold), {longPlaysByPlayer(context, run.tallies)}, {}, {}});
    ReportSection longest{"LONGEST PLAYS OF THE YEAR", {}, {}, {}};
    // kindCount[7] counts field-goal returns by the same rule the by-type table used, so their
    // section appears only when that table shows one. Each section lists one play plus any tied
    // with it.
    for (const LongestSection& section : longestPlaysSections(context, run.counts.kindCount[7]))
        longest.sections.push_back(listLongestPlays(context, section.mask, 1, section.flags));
    right.sections.push_back(std::move(longest));

    // One band holds two columns: the listed plays on the left, and the counts, player tallies and
    // longest plays on the right.
    page.bands.push_back(ReportBand{{std::move(left), std::move(right)}});
    return Report{{std::move(page)}};
}
