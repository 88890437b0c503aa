// The game reader's header, rules, team and roster elements.
#include "gamedata/GameReader.h"

#include "common/GalText.h"
#include "common/XmlAttributes.h"
#include "gamedata/ReadHelpers.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <vector>

namespace {

// A gp or gs attribute counts one game unless its value is zero: the players
// who did not play are listed with gp="0" (and gs="0" or no gs); a bare gp,
// or any other value, counts the game.
uint8_t countsAGame(std::string_view value)
{
    // The result is only ever 0 or 1, so gp and gs record whether the player played or started,
    // not a number of games.
    return plainDigits(value) == 0 ? 0 : 1;
}

} // namespace

// Keeps the source, version and generated attributes whole, with no width cut; any other attribute
// is ignored, and one that is absent leaves the value an earlier element stored.
void TformLoadGame::ReadFbgame(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("source"))
            fbgameSource = a.value();
        else if (a.is("version"))
            fbgameVersion = a.value();
        else if (a.is("generated"))
            fbgameGenerated = a.value();
    });
}

// Sides come from the attribute names, not from curTeam: visid and visname always fill side 0,
// homeid and homename side 1. Text goes through storeField, so a date longer than 12 characters
// keeps its first 12; gameid is kept whole.
void TformLoadGame::ReadVenue(TXmlEventParser& parser)
{
    GameHeader& h = model_.gameHeader;
    using H = GameHeader;
    forEachAttr(parser, [&](const ElementAttr& a) {
        const std::string_view v = a.value();
        if (a.is("gameid"))
            gameId = v;
        else if (a.is("visid"))
            storeField(model_.teams[0].id, v, TeamEntry::idWidth);
        else if (a.is("homeid"))
            storeField(model_.teams[1].id, v, TeamEntry::idWidth);
        else if (a.is("visname"))
            storeField(model_.teams[0].name, v, TeamEntry::nameWidth);
        else if (a.is("homename"))
            storeField(model_.teams[1].name, v, TeamEntry::nameWidth);
        else if (a.is("date"))
            storeField(h.date, v, H::dateWidth);
        else if (a.is("location"))
            storeField(h.location, v, H::locationWidth);
        else if (a.is("stadium"))
            storeField(h.stadium, v, H::stadiumWidth);
        else if (a.is("start"))
            storeField(h.startTime, v, H::shortWidth);
        else if (a.is("end"))
            storeField(h.endTime, v, H::shortWidth);
        else if (a.is("duration"))
            storeField(h.duration, v, H::shortWidth);
        else if (a.is("attend"))
            h.attendance = a.number();
        else if (a.is("leaguegame")) {
            // The three game flags are only set here: a value that is not yes leaves the bit as it
            // was, and gameReset with RESET_GAME, which rebuilds the header, clears them.
            if (isYes(v))
                h.gameFlags |= GAME_LEAGUE;
        } else if (a.is("neutralgame")) {
            if (isYes(v))
                h.gameFlags |= GAME_NEUTRAL;
        } else if (a.is("nitegame")) {
            if (isYes(v))
                h.gameFlags |= GAME_NIGHT;
        } else if (a.is("postseason"))
            storeField(h.postseason, v, H::postseasonWidth);
        else if (a.is("schednote"))
            storeField(h.schedNote, v, H::schedNoteWidth);
        else if (a.is("temp"))
            storeField(h.temperature, v, H::shortWidth);
        else if (a.is("wind"))
            storeField(h.wind, v, H::shortWidth);
        else if (a.is("weather"))
            storeField(h.weather, v, H::weatherWidth);
    });
}

void TformLoadGame::ReadOfficials(TXmlEventParser& parser)
{
    // An attribute's lower-cased name is matched against these eight short names, and the index
    // found picks the officials slot, so this list must keep the order of GameHeader::officials;
    // an unknown name is skipped.
    static constexpr std::array<std::string_view, 8> names = {"ref", "ump", "line", "lj", "bj", "fj", "sj", "sc"};
    forEachAttr(parser, [&](const ElementAttr& a) {
        const std::string_view name = a.lowerName();
        for (size_t i = 0; i < names.size(); ++i) {
            if (name == names[i]) {
                storeField(model_.gameHeader.officials[i], a.value(), GameHeader::officialWidth);
                break;
            }
        }
    });
}

void TformLoadGame::ReadNote(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        // noteCount counts across note elements, so each text attribute takes the next of the four
        // slots, cut to 81 characters; once all four are used, later texts are dropped.
        if (a.is("text") && noteCount < GameModel::noteCount) {
            storeField(model_.notes[static_cast<size_t>(noteCount)], a.value(), GameModel::noteWidth);
            ++noteCount;
        }
    });
}

void TformLoadGame::ReadRules(TXmlEventParser& parser)
{
    // Cleared first so that a rules element without arena means no arena rules, whatever an
    // earlier element said.
    arenaRules_ = false;
    GameRules& rules = model_.gameRules;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("arena")) {
            arenaRules_ = isYes(a.value());
            return;
        }
        const std::string_view name = a.lowerName();
        // Any other attribute is looked up in gameRuleNames and written through its member
        // pointer: a flag rule becomes 1 or 0, any other rule takes the number. A name not in the
        // table is ignored.
        for (const GameRuleName& rule : gameRuleNames) {
            if (name == rule.name) {
                rules.*rule.field = rule.isFlag ? (isYes(a.value()) ? 1 : 0) : a.number();
                return;
            }
        }
    });
    // A rules element without sackrush keeps what the reset copied: a default
    // of 'N' stays no.
    model_.defaultRules.sackrush = ruleIsYes(rules.sackrush) ? 'Y' : 'N';
}

void TformLoadGame::ReadTeam(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        // The side is worked out again for each attribute, before vh is looked at, so a vh
        // redirects only the attributes after it; those before it go to the side curTeam held when
        // the element began.
        const auto team = static_cast<size_t>(GameModel::clampSide(curTeam));
        const std::string_view v = a.value();
        if (a.is("vh")) {
            // A new side restarts curPlayer at slot 0, so that side's roster is filled from the
            // top; an empty vh leaves a NUL letter.
            curTeam = sideOf(v);
            curPlayer = 0;
            model_.teams[static_cast<size_t>(curTeam)].letter = v.empty() ? '\0' : v[0];
        } else if (a.is("code")) {
            storeField(model_.gameHeader.teamCodes[team], v, GameHeader::teamCodeWidth);
        } else if (a.is("id")) {
            storeField(model_.teams[team].id, v, TeamEntry::idWidth);
        } else if (a.is("name")) {
            storeField(model_.teams[team].name, v, TeamEntry::nameWidth);
        } else if (a.is("record")) {
            storeField(model_.gameHeader.teamRecords[team], v, GameHeader::recordWidth);
        } else if (a.is("conf")) {
            conf = v;
        } else if (a.is("conf-record")) {
            // A value such as "5-2-1" gives wins 5, losses 2, ties 1; parts scanInts does not fill
            // stay 0, and each part goes through lowByte into the byte array.
            int32_t wlt[3] = {0, 0, 0};
            scanInts(v, '-', wlt, 3);
            for (size_t i = 0; i < 3; ++i)
                model_.gameHeader.confRecord[team][i] = lowByte(wlt[i]);
        }
    });
}

void TformLoadGame::ReadLinescore(TXmlEventParser& parser)
{
    // The side is fixed once from curTeam for the whole element, any value other than 0 filing
    // under home.
    const auto team = static_cast<size_t>(GameModel::clampSide(curTeam));
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("line")) {
            const std::string_view line = a.value();
            std::vector<int32_t> periods(static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1);
            const int n = scanInts(line, ',', periods.data(), static_cast<int>(periods.size()));
            // Five period slots: every period past the fourth is overtime, and
            // the fifth slot holds all of it, as the play-by-play files every
            // overtime under the fifth quarter; so the periods add up to the
            // game's score, and a line of more than five counts as five.
            constexpr int slots = GameModel::periodSlots - 1;
            int64_t overtime = 0;
            // With slots = 5, values 0 to 3 go to periods 1 to 4 and every later value is summed.
            // For "7,3,0,10,3,6", n = 6: periods 1 to 4 get 7, 3, 0, 10, and overtime is 3 + 6 =
            // 9.
            for (int i = 0; i < n; ++i) {
                if (i < slots - 1)
                    model_.lineScore[team][static_cast<size_t>(i) + 1] = periods[static_cast<size_t>(i)];
                else
                    overtime += periods[static_cast<size_t>(i)];
            }
            // Slot 5 is written only when the line has a fifth value, so a four-period line leaves
            // it as the reset left it.
            if (n >= slots)
                model_.lineScore[team][slots] = saturate32(overtime);
            // Fewer than one value still counts one period. The count, at most 5, becomes the
            // default quarters that a later reset copies into periodsPlayed, as well as this
            // game's periods, quarter and curQtr.
            const int32_t played = n < 1 ? 1 : std::min(n, slots);
            model_.defaultRules.qtrs = played;
            model_.periodsPlayed = played;
            model_.situation.qtr = played;
            curQtr = played;
        } else if (a.is("score")) {
            model_.lineScore[team][0] = a.number();
        }
    });
}

void TformLoadGame::ReadDnp(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("vh"))
            curTeam = sideOf(a.value());
    });
    // The vh attribute is read before this scan because it picks the side; curPlayer then points
    // at the first slot whose uniform is blank.
    const auto& slots = model_.players[static_cast<size_t>(GameModel::clampSide(curTeam))];
    for (int i = 0; i < GameModel::playerSlots; ++i) {
        if (GalIsBlank(slots[static_cast<size_t>(i)].uniform)) {
            curPlayer = i;
            return;
        }
    }
    // Every slot taken: curPlayer stays as it was.
}

void TformLoadGame::ReadPlayer(TXmlEventParser& parser)
{
    // rosterChanged runs before the slot is asked for, and p is bound once, so every attribute of
    // this element writes into the same slot.
    rosterChanged();
    StatLine& p = currentPlayer();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("uni"))
            storePadded(p.uniform, a.value(), StatLine::uniformWidth);
        else if (a.is("code"))
            storePadded(p.code, a.value(), StatLine::codeWidth);
        else if (a.is("name"))
            storePadded(p.name, a.value(), StatLine::nameWidth);
        else if (a.is("shortname"))
            storePadded(p.shortName, a.value(), StatLine::shortNameWidth);
        else if (a.is("checkname")) {
            // checkname fills shortName only while it is blank, so a non-blank shortname wins in
            // either order: a later one overwrites, an earlier one blocks checkname.
            if (GalIsBlank(p.shortName))
                storePadded(p.shortName, a.value(), StatLine::shortNameWidth);
        } else if (a.is("gs"))
            p.gs = countsAGame(a.value());
        else if (a.is("gp"))
            p.gp = countsAGame(a.value());
        else if (a.is("startpos"))
            storeField(p.startPos, a.value(), StatLine::posWidth);
        else if (a.is("class"))
            storeField(p.playerClass, a.value(), StatLine::classWidth);
        else if (a.is("opos"))
            storeField(p.offPos, a.value(), StatLine::posWidth);
        else if (a.is("dpos"))
            storeField(p.defPos, a.value(), StatLine::posWidth);
    });
}
