#pragma once

#include "platform/Numbers.h"

#include <cstdint>
#include <string>

// What the report generators read beyond the database, taken at the moment
// a report runs. The main window fills it from its controls, and from the
// settings files the two values that the reports print from there (the
// heading and the titles' threshold); the generators see the window and the
// settings only through this, so they run and test without either. Texts
// are the Windows-1252 texts as shown or stored; the numbers are their
// leading integers, so a text that is no number counts as 0.
struct ReportSettings {
    // TformMain::selectedTeamId: the selected team's id as held (not cut,
    // trailing blanks possible); empty when no team is selected.
    std::string selectedTeamId;

    // TformMain::tabStopsChecked(): the check box cbTabStops.
    bool tabStops = false;
    // TformMain::isArenaRules() and isCanadianRules(): the data directory's rules.
    bool arenaRules = false;
    bool canadianRules = false;

    // The yard-line window: cbEntireField, and the texts of edYardlineFrom
    // and edYardlineTo.
    bool entireField = true;
    std::string yardlineFromText = "1";
    std::string yardlineToText = "99";

    // The text of edLongPlay; the long plays command passes its leading
    // integer to the generator as the threshold.
    std::string longPlayText = "20";
    // The texts of edMinRush and edMinRcv: minimums of the conference money
    // percentage lists.
    std::string minRushText = "10";
    std::string minRcvText = "10";

    // fbgames.ini [Options] Heading: the first title line of every page.
    std::string heading;
    // zelfb.ini [Analysis] LongThresh: the threshold the long plays titles
    // name (the selection takes the edit's); the edit writes it on every
    // change, so the two normally agree.
    std::string longThreshText = "20";

    int32_t yardlineFrom() const { return leadingInt(yardlineFromText); }
    int32_t yardlineTo() const { return leadingInt(yardlineToText); }
    int32_t longPlayThreshold() const { return leadingInt(longPlayText); }
    int32_t minRushes() const { return leadingInt(minRushText); }
    int32_t minReceptions() const { return leadingInt(minRcvText); }
    int32_t longPlaysTitleThreshold() const { return leadingInt(longThreshText); }
};
