/*
 * Builds the general information page: four text labels (teams, general facts, officials, notes)
 * with '\r' line breaks, each sized to fit and stacked under the previous one, then a roster list
 * per side. generalInfoPage adds the labels in stacking order, and each one after the first names
 * the label above it.
 */
#include "viewer/pages/GeneralInfoPage.h"

#include "common/GalText.h"
#include "gamedata/PlayerLookup.h"
#include "platform/Format.h"

namespace velmora::pages {

namespace {

std::string teamsText(const GameModel& model)
{
    const GameHeader& header = model.gameHeader;
    std::string text;
    for (int team = 0; team < GameModel::sides; ++team) {
        const auto t = static_cast<size_t>(team);
        // '\r' separates lines rather than ending them, so the visitor's line comes first with no
        // leading break.
        if (team > 0)
            text += '\r';
        // Each side shows its name, id, record text and the two conference record figures, widened
        // with int{} for %i.
        text += strFormat("%s (%s) -- Record: %s, %i-%i", model.teamName(team).c_str(), model.teamId(team).c_str(),
                          header.teamRecords[t].c_str(), int{header.confRecord[t][0]}, int{header.confRecord[t][1]});
    }
    return text;
}

std::string generalText(const GameHeader& header)
{
    std::string text = strFormat("Date: %s  Site: %s  Stadium: %s", header.date.c_str(), header.location.c_str(),
                                 header.stadium.c_str());
    text += '\r';
    text += strFormat("Start time: %s  End time: %s  Length of game: %s", header.startTime.c_str(),
                      header.endTime.c_str(), header.duration.c_str());
    // An attendance of zero is left out rather than printed.
    if (header.attendance != 0)
        text += strFormat("  Attend: %ld", static_cast<long>(header.attendance));
    text += '\r';
    text += strFormat("Temp: %s  Wind: %s  Weather: %s", header.temperature.c_str(), header.wind.c_str(),
                      header.weather.c_str());
    return text;
}

std::string officialsText(const GameHeader& header)
{
    const auto& o = header.officials;
    // officials is read at indexes 0 through 7; the scorer is appended directly, with no trailing
    // semicolon.
    std::string text = strFormat("Referee:%s; Umpire:%s; Linesman:%s;", o[0].c_str(), o[1].c_str(), o[2].c_str());
    text += '\r';
    text += strFormat("Line judge:%s; Back judge:%s; Field judge:%s;", o[3].c_str(), o[4].c_str(), o[5].c_str());
    text += '\r';
    text += strFormat("Side judge:%s; Scorer:", o[6].c_str());
    text += o[7];
    return text;
}

std::string notesText(const GameModel& model)
{
    std::string text = "Notes:";
    for (const std::string& note : model.notes) {
        // Blank notes are skipped so they add no empty lines; with no notes the text is just
        // "Notes:".
        if (GalIsBlank(note))
            continue;
        text += '\r';
        text += note;
    }
    return text;
}

// A label sized to its text, under the one named.
void stackedLabel(PageView& page, const char* name, std::string text, const char* below)
{
    PageLabel& label = page.label(name, std::move(text));
    label.fitText = true;
    // The first label passes null and keeps its default below.
    if (below != nullptr)
        label.below = below;
}

} // namespace

std::string rosterLine(const StatLine& player)
{
    // %20.20s right-aligns the name and cuts it at 20 characters.
    return strFormat("%-2s %20.20s %-4s %-4s", player.uniform.c_str(), player.name.c_str(), player.offPos.c_str(),
                     player.defPos.c_str());
}

void addRoster(PageView& page, const GameModel& model, int team)
{
    page.label(team == 0 ? "lblSummaryVroster" : "lblSummaryHroster",
               strFormat(" %s players with stats ", model.teamName(team).c_str()));
    PageList& roster = page.list(team == 0 ? "lbVroster" : "lbHroster");
    for (const StatLine* player : sortByUniform(model, team))
        if (!GalIsBlank(player->shortName))
            roster.lines.push_back({'\0', rosterLine(*player)});
}

PageView generalInfoPage(const GameView& view)
{
    const GameModel& model = view.model;
    PageView page;
    stackedLabel(page, "lblSummaryTeams", teamsText(model), nullptr);
    stackedLabel(page, "lblSummaryGeneral", generalText(model.gameHeader), "lblSummaryTeams");
    stackedLabel(page, "lblSummaryOfficials", officialsText(model.gameHeader), "lblSummaryGeneral");
    stackedLabel(page, "lblSummaryNotes", notesText(model), "lblSummaryOfficials");
    addRoster(page, model, 0);
    addRoster(page, model, 1);
    return page;
}

} // namespace velmora::pages
