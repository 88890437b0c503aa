// The game reader's statistics elements: a team total, a player's line or a
// team's quarter line, by section; and the team summaries and red-zone lines.
#include "gamedata/GameReader.h"

#include "common/XmlAttributes.h"
#include "gamedata/ReadHelpers.h"
#include "gamedata/StatFields.h"
#include "platform/Numbers.h"

namespace {

// Reads an element's attributes into the line by their rows; stored(row)
// follows each number stored.
template <size_t N, class Stored>
void readStatFields(const TXmlEventParser& parser, StatLine& line, const ElementStatFields<N>& known, Stored&& stored)
{
    // An attribute's index in known.names selects known.fields at the same index, so the two lists
    // must stay aligned; an unknown name gives a negative index and is skipped. storeStatNumber
    // writes the number into the line first, then stored sees the field's row.
    forEachAttr(parser, [&](const ElementAttr& a) {
        const int i = a.among(known.names);
        if (i < 0)
            return;
        const StatField& f = known.fields[static_cast<size_t>(i)];
        storeStatNumber(line, f, a.number());
        stored(f);
    });
}

template <size_t N>
void readStatFields(const TXmlEventParser& parser, StatLine& line, const ElementStatFields<N>& known)
{
    // Plain reading: the callback does nothing.
    readStatFields(parser, line, known, [](const StatField&) {});
}

} // namespace

void TformLoadGame::ReadRush(TXmlEventParser& parser)
{
    // ReadRush through ReadScoring differ only in the field table; each writes into statTarget(),
    // so where the figures land follows the reader's current section.
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "rush">);
}

void TformLoadGame::ReadPass(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "pass">);
}

void TformLoadGame::ReadRcv(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "rcv">);
}

void TformLoadGame::ReadPunt(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "punt">);
}

void TformLoadGame::ReadKo(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "ko">);
}

void TformLoadGame::ReadPr(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "pr">);
}

void TformLoadGame::ReadKr(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "kr">);
}

void TformLoadGame::ReadIr(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "ir">);
}

void TformLoadGame::ReadFr(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "fr">);
}

void TformLoadGame::ReadPat(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "pat">);
}

void TformLoadGame::ReadFg(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "fg">);
}

void TformLoadGame::ReadDefense(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "defense">);
}

void TformLoadGame::ReadScoring(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(), elementStatFields<gameFile, "scoring">);
}

void TformLoadGame::ReadFumbles(TXmlEventParser& parser)
{
    StatLine& line = statTarget();
    constexpr const auto& fields = elementStatFields<gameFile, "fumbles">;
    // Any section other than team and summary fills only the stat line.
    const std::string_view in = section;
    if (in != "team" && in != "summary") {
        readStatFields(parser, line, fields);
        return;
    }
    // A team's totals or a quarter's line: the rows that say so fill the team summary too.
    TeamSummary& summary = summaryTarget();
    // Runs after each store, so the summary copy takes the value the line now holds; rows whose
    // summary member is null are left to the line alone.
    readStatFields(parser, line, fields, [&](const StatField& f) {
        if (f.summary)
            summary.*f.summary = line.*f.byte;
    });
}

void TformLoadGame::ReadFirstdowns(TXmlEventParser& parser)
{
    // Like the other summary readers, writes into summaryTarget() for the current section; an
    // attribute that is absent keeps its earlier value.
    TeamSummary& s = summaryTarget();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("no"))
            s.firstDowns = a.number();
        else if (a.is("rush"))
            s.firstDownsRush = a.number();
        else if (a.is("pass"))
            s.firstDownsPass = a.number();
        else if (a.is("penalty"))
            s.firstDownsPenalty = a.number();
    });
}

void TformLoadGame::ReadPenalties(TXmlEventParser& parser)
{
    TeamSummary& s = summaryTarget();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("no"))
            s.penalties = a.number();
        else if (a.is("yds"))
            s.penaltyYds = a.number();
    });
}

void TformLoadGame::ReadConversions(TXmlEventParser& parser)
{
    TeamSummary& s = summaryTarget();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("thirdconv"))
            s.thirdConv = a.number();
        else if (a.is("thirdatt"))
            s.thirdAtt = a.number();
        else if (a.is("fourthconv"))
            s.fourthConv = a.number();
        else if (a.is("fourthatt"))
            s.fourthAtt = a.number();
    });
}

void TformLoadGame::ReadMisc(TXmlEventParser& parser)
{
    TeamSummary& s = summaryTarget();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("yds")) {
            s.yds = a.number();
        } else if (a.is("top")) {
            // top is minutes:seconds: "12:34" gives {12, 34} and 12 * 60 + 34 = 754 seconds. A
            // part scanInts leaves unfilled stays 0, and the sum is made in 64 bits, then
            // saturated.
            int32_t ms[2] = {0, 0};
            scanInts(a.value(), ':', ms, 2);
            const int64_t seconds = int64_t{ms[0]} * 60 + ms[1];
            s.possessionSeconds = saturate32(seconds);
        }
    });
}

void TformLoadGame::ReadRedzone(TXmlEventParser& parser)
{
    // Red-zone lines in the summary section are skipped entirely; any other files under curTeam's
    // side.
    if (std::string_view(section) == "summary")
        return;
    RedZoneLine& r = model_.redZone[static_cast<size_t>(GameModel::clampSide(curTeam))];
    struct Field {
        std::string_view attr;
        uint8_t RedZoneLine::*field;
    };
    static constexpr Field fields[] = {
        {"att", &RedZoneLine::att},           {"scores", &RedZoneLine::scores},   {"tdrush", &RedZoneLine::tdRush},
        {"tdpass", &RedZoneLine::tdPass},     {"fgmade", &RedZoneLine::fgMade},   {"endfga", &RedZoneLine::endFga},
        {"enddowns", &RedZoneLine::endDowns}, {"endint", &RedZoneLine::endInt},   {"endfumb", &RedZoneLine::endFumb},
        {"endhalf", &RedZoneLine::endHalf},   {"endgame", &RedZoneLine::endGame},
    };
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("points")) {
            r.points = a.number();
            return;
        }
        const std::string_view name = a.lowerName();
        for (const Field& f : fields) {
            if (name == f.attr) {
                // points keeps the full number, while every other field keeps only lowByte of it,
                // matching the byte-wide members of RedZoneLine.
                r.*f.field = lowByte(a.number());
                return;
            }
        }
    });
}

void TformLoadGame::ReadQtrsummary(TXmlEventParser& parser)
{
    // Stores no figures: it switches curTeam only when vh is given, and advances summaryCount even
    // when vh is absent.
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("vh"))
            curTeam = sideOf(a.value());
    });
    ++summaryCount;
}
