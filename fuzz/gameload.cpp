// Feeds arbitrary bytes through the game reader (the in-memory part of a load:
// reset, parse, fill the model), then reads the model back the way the pages
// do and checks that every count and field stayed inside its bounds.
#include "fuzz/FuzzCheck.h"
#include "gamedata/DisplayText.h"
#include "gamedata/GameReader.h"
#include "gamedata/LineWrapper.h"
#include "gamedata/PlayerLookup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// Each text field of a stat line must fit its declared width, whatever bytes the reader was given.
void checkLine(const StatLine& line)
{
    check(line.shortName.size() <= StatLine::shortNameWidth);
    check(line.name.size() <= StatLine::nameWidth);
    check(line.uniform.size() <= StatLine::uniformWidth);
    check(line.code.size() <= StatLine::codeWidth);
    check(line.playerClass.size() <= StatLine::classWidth);
    check(line.startPos.size() <= StatLine::posWidth && line.offPos.size() <= StatLine::posWidth &&
          line.defPos.size() <= StatLine::posWidth);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The model and reader are built once per process, and every input is parsed into the same
    // objects, so leftovers from earlier inputs also reach these checks.
    static auto model = std::make_unique<GameModel>();
    static auto reader = [] {
        auto r = std::make_unique<TformLoadGame>(*model);
        // Both context callbacks are bound to functions that do nothing, so the parse can call
        // them with nothing else set up.
        r->context.setArenaRules = [](bool) {};
        r->context.setStatus = [](const std::string&) {};
        return r;
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    reader->ParseGameText(bytes);
    // A finished parse must leave the reader idle.
    check(!reader->busy);

    GameModel& m = *model;
    // The counts are used 1-based below, with entries 1 to count, so a count equal to its capacity
    // passes. Only qtrNumber must stay strictly below its slot count.
    check(m.scoringPlayCount >= 0 && m.scoringPlayCount <= GameModel::scoringPlayCapacity);
    check(m.fgAttemptCount >= 0 && m.fgAttemptCount <= GameModel::fgAttemptCapacity);
    check(m.driveCount >= 0 && m.driveCount <= GameModel::driveCapacity);
    check(reader->curPlayer >= 0 && reader->curPlayer <= GameModel::playerSlots);
    check(reader->curTeam == 0 || reader->curTeam == 1);
    check(reader->qtrNumber >= 0 && reader->qtrNumber < GameModel::periodSlots);
    check(reader->noteCount >= 0 && reader->noteCount <= GameModel::noteCount);
    for (int t = 0; t < 2; ++t) {
        check(m.teams[t].id.size() <= TeamEntry::idWidth && m.teams[t].name.size() <= TeamEntry::nameWidth);
        for (const StatLine& p : m.players[t])
            checkLine(p);
    }
    for (const std::string& note : m.notes)
        check(note.size() <= GameModel::noteWidth);

    // The values read back are added into total so that every lookup's result is used; the return
    // compares it with SIZE_MAX only to tie the result to that work.
    size_t total = 0;
    for (int i = 1; i <= m.scoringPlayCount; ++i) {
        const ScoringPlay& s = m.scoringPlays[i];
        check(s.type.size() <= ScoringPlay::typeWidth && s.how.size() <= ScoringPlay::howWidth);
        check(s.scorer.size() <= 2 && s.passer.size() <= 2 && s.patBy.size() <= 2);
        const StatLine* scorer = lookupPlayer(s.team, s.scorer, m);
        total += scorer != nullptr && scorer->rushYds != 0;
        // patFlags is masked with PAT_KIND_MASK before it indexes patTypeNames, and quarterName is
        // asked about whatever quarter the parse stored.
        total += std::string_view(patTypeNames[s.patFlags & PAT_KIND_MASK]).size() +
                 std::string_view(quarterName(s.qtr)).size();
    }
    for (int i = 1; i <= m.fgAttemptCount; ++i)
        total += findPlayer(m.fgAttempts[i].team, m.fgAttempts[i].kicker, m).fgAtt;
    for (int i = 1; i <= m.driveCount; ++i) {
        const DriveEntry& d = m.driveEntries[i];
        check(d.startHow.size() <= DriveEntry::startHowWidth && d.endHow.size() <= DriveEntry::endHowWidth);
        total += fieldPositionCode(d.team, d.startSpot, m).size() + fieldPositionText(d.team, d.endSpot, m).size();
        check(m.driveSeconds(d) >= 0);
    }
    for (const auto& list : reader->playLists) {
        for (const PlayLine& line : list) {
            check(line.spot.size() <= PlayLine::spotWidth);
            // Every play line must point at a stored text before its text is read.
            check(reader->playTexts.item(line.textIndex) != nullptr);
            // The width is size % 40 - 2, which runs from -2 to 37. With size 41 it is -1, so zero
            // and negative widths are tried too, and each piece must still fit width().
            LineWrapper wrapper(static_cast<int>(size % 40) - 2);
            wrapper.append(reader->playText(line));
            GalList<std::string> pieces;
            wrapper.wrapInto(pieces);
            for (const std::string& piece : pieces)
                check(piece.size() <= static_cast<size_t>(wrapper.width()));
        }
    }
    if (size % 4 == 0) { // the orders visit every slot: not on every input
        for (int t = 0; t < 2; ++t) {
            check(sortByUniform(m, t).size() == static_cast<size_t>(GameModel::playerSlots));
            total += sortByRushYards(m, t).front()->rushYds != 0;
            total += sortByTackles(m, t).front()->tackSolo != 0;
        }
    }
    // The first 30 and the first 3 input bytes (fewer for short inputs, none for empty ones)
    // become lookup keys, so arbitrary and empty names reach UniForName and findPlayer.
    total += reader->UniForName(1, bytes.substr(0, 30)).size();
    total += findPlayer(0, bytes.substr(0, 3), m).passAtt;
    total += fieldPositionText(m.situation.possession, m.situation.ballOn, m).size();
    return total == SIZE_MAX ? 1 : 0;
}
