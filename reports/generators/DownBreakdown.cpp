/*
 * Counts rushes and passes by down, yards to go and gain, then lays the counts out as a three-page
 * report. collectDownBreakdown filters the database's plays by team and yard-line window and hands
 * each kept play to tallyDownPlay, which adds it to its own table and to the overall table.
 * downTableSection turns one table into four per-down tables whose cells downRow builds in the
 * order of downHeads. buildDownBreakdown makes one page for each table.
 */
#include "reports/generators/DownBreakdown.h"

#include "platform/Format.h"

namespace {

void tallyInto(const PlayRecord& play, DownTable& table)
{
    const auto down = static_cast<size_t>(play.context.down);
    const auto row = static_cast<size_t>(downToGoRow(play.context.toGo));
    const auto column = static_cast<size_t>(downGainColumn(play.gain));
    const bool conversion = gainsFirstDownOrScores(play);
    // Row 0 is the down's All row, so a play with a to-go below 1 is added only there; without
    // this check it would be counted twice. Third and 15 with a 7-yard gain bumps plays[3][10][7]
    // and that row's attempts, then plays[3][0][7] and its attempts.
    if (row != 0) {
        bumpCount(table.plays[down][row][column]);
        bumpCount(table.plays[down][row][DownTable::colAttempts]);
        if (conversion)
            bumpCount(table.conversions[down][row]);
    }
    bumpCount(table.plays[down][0][column]);
    bumpCount(table.plays[down][0][DownTable::colAttempts]);
    if (conversion)
        bumpCount(table.conversions[down][0]);
}

ReportRow downRow(const std::string& label, const DownTable& table, int down, int row)
{
    const auto& plays = table.plays[static_cast<size_t>(down)][static_cast<size_t>(row)];
    ReportRow line;
    // Loss comes right after the label, though its counter is column 13, to match the heads. The
    // cells run label, Loss, 0 to 12, Cnv and Att, seventeen in all, as in downHeads.
    line.cells = {label, reportNumber(plays[DownTable::colLoss])};
    for (int column = 0; column <= DownTable::col20Plus; ++column)
        line.cells.push_back(reportNumber(plays[static_cast<size_t>(column)]));
    line.cells.push_back(reportNumber(table.conversions[static_cast<size_t>(down)][static_cast<size_t>(row)]));
    line.cells.push_back(reportNumber(plays[DownTable::colAttempts]));
    line.total = row == 0;
    return line;
}

std::vector<std::string> downHeads()
{
    std::vector<std::string> heads{"Down/Gain", "Loss"};
    for (int yards = 0; yards <= 10; ++yards)
        heads.push_back(reportNumber(yards));
    heads.insert(heads.end(), {"11+", "20+", "Cnv", "Att"});
    return heads;
}

} // namespace

int downGainColumn(int32_t gain)
{
    // 20 is tested before 11, so a 25-yard gain lands in 20+ and not 11+; -3 gives Loss, and 7
    // gives column 7.
    if (gain >= 20)
        return DownTable::col20Plus;
    if (gain >= 11)
        return DownTable::col11Plus;
    if (gain < 0)
        return DownTable::colLoss;
    return gain;
}

int downToGoRow(int32_t toGo)
{
    if (toGo < 1)
        return 0;
    return toGo > 10 ? 10 : toGo;
}

void tallyDownPlay(const PlayRecord& play, DownTable& table, DownTable& overall)
{
    // The down is used to index both tables, so it must be within 0 to 4 before tallyInto runs.
    if (play.context.down < 0 || play.context.down >= DownTable::downs)
        return;
    tallyInto(play, table);
    tallyInto(play, overall);
}

DownBreakdownTables collectDownBreakdown(const ReportContext& context)
{
    DownBreakdownTables tables;
    for (const PlayRecord& play : context.database->playList) {
        if (!passesTeamTest(context, play.context.team, TeamTest::SelectedOrAll) ||
            !passesYardlineWindow(context, play.context.ballOn))
            continue;
        if (play.type == PlayType::rush)
            tallyDownPlay(play, tables.rushing, tables.overall);
        else if (play.type == PlayType::pass && play.passer != 0)
            tallyDownPlay(play, tables.passing, tables.overall);
    }
    return tables;
}

ReportSection downTableSection(const std::string& title, const DownTable& table)
{
    ReportSection section;
    section.title = title;
    for (int down = 1; down < DownTable::downs; ++down) {
        ReportTable byDown;
        byDown.name = std::string(downTable);
        byDown.heads = downHeads();
        for (int row = 1; row < DownTable::toGoRows; ++row)
            byDown.rows.push_back(downRow(strFormat("%i-%i", down, row), table, down, row));
        // The All row comes after the to-go rows 1 to 10, and downRow flags it as the total.
        byDown.rows.push_back(downRow(strFormat("%i-All", down), table, down, 0));
        section.tables.push_back(std::move(byDown));
    }
    section.notes.push_back("Note: Conversions include plays resulting in either a first down or a touchdown");
    return section;
}

Report buildDownBreakdown(const ReportContext& context)
{
    const DownBreakdownTables tables = collectDownBreakdown(context);
    const std::string title =
        strFormat("%s - Down Breakdown%s", reportTeamName(context).c_str(), yardlineSuffix(context).c_str());
    Report report;
    const std::pair<const char*, const DownTable*> pages[] = {
        {"OVERALL", &tables.overall}, {"RUSHING", &tables.rushing}, {"PASSING", &tables.passing}};
    for (const auto& [name, table] : pages) {
        ReportPage page;
        page.heading = context.heading;
        page.title = title;
        ReportColumn column;
        column.sections.push_back(downTableSection(name, *table));
        page.bands.push_back(ReportBand{{std::move(column)}});
        report.pages.push_back(std::move(page));
    }
    return report;
}
