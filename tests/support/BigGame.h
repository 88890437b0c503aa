#pragma once

#include <cstdint>
#include <string>

// The size of a generated game file; the same shape gives the same game on every run.
struct BigGameShape {
    int playersPerTeam = 70;
    int playsPerPeriod = 1040;    // four quarters and an overtime: 5,200 plays, about 1 MB
    bool someApostrophes = false; // about one value in eight between single quotes
    uint64_t seed = 20141018;
};

// A long game file written the way the scoring program writes one (CRLF
// lines, an element and its end tag even when empty): the venue with its
// officials, a note and the rules; both teams with their line scores, totals
// and every player's statistics; the model's limits of scores (40),
// field-goal attempts (40) and drives (60); then the plays of each period
// with drive starts and sums, comments, running scores, the down and
// distance, and both teams' period summaries.
std::string bigGameXml(const BigGameShape& shape = {});
