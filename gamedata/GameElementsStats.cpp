// The game reader's statistics elements: a team total, a player's line or a
// team's quarter line, by section; and the team summaries and red-zone lines.
#include "gamedata/Fmloadg.h"

#include "gamedata/ReadHelpers.h"
#include "platform/Numbers.h"

#include <initializer_list>

namespace {

// One attribute of a statistics element and the field it fills.
struct StatField {
    std::string_view attr;
    int32_t StatLine::*wide = nullptr;
    uint8_t StatLine::*byte = nullptr;
    bool negate = false; // stored as minus the number written
};

constexpr StatField I(std::string_view attr, int32_t StatLine::*field)
{
    return {attr, field, nullptr, false};
}
constexpr StatField Neg(std::string_view attr, int32_t StatLine::*field)
{
    return {attr, field, nullptr, true};
}
constexpr StatField B(std::string_view attr, uint8_t StatLine::*field)
{
    return {attr, nullptr, field, false};
}

void readStatFields(const TXmlEventParser& parser, StatLine& line, std::initializer_list<StatField> fields)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        for (const StatField& f : fields) {
            if (a.name != f.attr)
                continue;
            const int32_t number = leadingInt(a.value);
            if (f.wide)
                line.*f.wide = f.negate ? saturate32(-int64_t{number}) : number;
            else
                line.*f.byte = lowByte(number);
            return;
        }
    });
}

using L = StatLine;

} // namespace

void TformLoadGame::ReadRush(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("att", &L::rushAtt), I("yds", &L::rushYds), Neg("loss", &L::rushLoss), B("td", &L::rushTd),
                    B("long", &L::rushLong)});
}

void TformLoadGame::ReadPass(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("comp", &L::passComp), I("att", &L::passAtt), B("int", &L::passInt), I("yds", &L::passYds),
                    B("td", &L::passTd), B("long", &L::passLong), B("sacks", &L::passSacks),
                    I("sackyds", &L::passSackYds)});
}

void TformLoadGame::ReadRcv(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("no", &L::rcvNo), I("yds", &L::rcvYds), B("td", &L::rcvTd), B("long", &L::rcvLong)});
}

void TformLoadGame::ReadPunt(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("no", &L::puntNo), I("yds", &L::puntYds), B("long", &L::puntLong), B("blkd", &L::puntBlkd),
                    B("tb", &L::puntTb), B("fc", &L::puntFc), B("plus50", &L::puntPlus50),
                    B("inside20", &L::puntInside20)});
}

void TformLoadGame::ReadKo(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("no", &L::koNo), I("yds", &L::koYds), B("tb", &L::koTb), B("ob", &L::koOb)});
}

void TformLoadGame::ReadPr(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("no", &L::prNo), I("yds", &L::prYds), B("td", &L::prTd), B("long", &L::prLong)});
}

void TformLoadGame::ReadKr(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("no", &L::krNo), I("yds", &L::krYds), B("td", &L::krTd), B("long", &L::krLong)});
}

void TformLoadGame::ReadIr(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("no", &L::irNo), I("yds", &L::irYds), B("td", &L::irTd), B("long", &L::irLong)});
}

void TformLoadGame::ReadFr(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("no", &L::frNo), I("yds", &L::frYds), B("td", &L::frTd), B("long", &L::frLong)});
}

void TformLoadGame::ReadPat(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("kickatt", &L::patKickAtt), I("kickmade", &L::patKickMade), B("rushatt", &L::patRushAtt),
                    B("rushmade", &L::patRushMade), B("passatt", &L::patPassAtt), B("passmade", &L::patPassMade),
                    B("rcvatt", &L::patRcvAtt), B("rcvmade", &L::patRcvMade), B("retfatt", &L::patRetfAtt),
                    B("retfmade", &L::patRetfMade), B("retkatt", &L::patRetkAtt), B("retkmade", &L::patRetkMade)});
}

void TformLoadGame::ReadFg(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {B("att", &L::fgAtt), B("made", &L::fgMade), B("long", &L::fgLong), B("blkd", &L::fgBlkd)});
}

void TformLoadGame::ReadDefense(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {I("tackua", &L::tackSolo), I("tacka", &L::tackAst), B("tflua", &L::tflSolo), B("tfla", &L::tflAst),
                    Neg("tflyds", &L::tflYds), I("sacks", &L::sackSolo), I("sackua", &L::sackSolo),
                    I("sacka", &L::sackAst), Neg("sackyds", &L::sackYds), B("brup", &L::brup), B("qbh", &L::qbh),
                    B("int", &L::defInt), B("fr", &L::defFr), B("saf", &L::defSaf), B("blkd", &L::defBlkd),
                    B("ff", &L::defFf)});
}

void TformLoadGame::ReadScoring(TXmlEventParser& parser)
{
    readStatFields(parser, statTarget(),
                   {B("td", &L::scoreTd), B("fg", &L::scoreFg), B("saf", &L::scoreSaf), I("patkick", &L::patKickMade),
                    B("patrush", &L::patRushMade), B("patrcv", &L::patRcvMade), B("patretkick", &L::patRetkMade),
                    B("patretfumb", &L::patRetfMade), B("rouge", &L::rouges)});
}

void TformLoadGame::ReadFumbles(TXmlEventParser& parser)
{
    StatLine& line = statTarget();
    const bool alsoSummary = section == "team" || section == "summary";
    TeamSummary* summary = alsoSummary ? &summaryTarget() : nullptr;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "no") {
            line.fumbles = lowByte(leadingInt(a.value));
            if (summary)
                summary->fumbles = line.fumbles;
        } else if (a.name == "lost") {
            line.fumblesLost = lowByte(leadingInt(a.value));
            if (summary)
                summary->fumblesLost = line.fumblesLost;
        }
    });
}

void TformLoadGame::ReadFirstdowns(TXmlEventParser& parser)
{
    TeamSummary& s = summaryTarget();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "no")
            s.firstDowns = leadingInt(a.value);
        else if (a.name == "rush")
            s.firstDownsRush = leadingInt(a.value);
        else if (a.name == "pass")
            s.firstDownsPass = leadingInt(a.value);
        else if (a.name == "penalty")
            s.firstDownsPenalty = leadingInt(a.value);
    });
}

void TformLoadGame::ReadPenalties(TXmlEventParser& parser)
{
    TeamSummary& s = summaryTarget();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "no")
            s.penalties = leadingInt(a.value);
        else if (a.name == "yds")
            s.penaltyYds = leadingInt(a.value);
    });
}

void TformLoadGame::ReadConversions(TXmlEventParser& parser)
{
    TeamSummary& s = summaryTarget();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "thirdconv")
            s.thirdConv = leadingInt(a.value);
        else if (a.name == "thirdatt")
            s.thirdAtt = leadingInt(a.value);
        else if (a.name == "fourthconv")
            s.fourthConv = leadingInt(a.value);
        else if (a.name == "fourthatt")
            s.fourthAtt = leadingInt(a.value);
    });
}

void TformLoadGame::ReadMisc(TXmlEventParser& parser)
{
    TeamSummary& s = summaryTarget();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "yds") {
            s.yds = leadingInt(a.value);
        } else if (a.name == "top") {
            int32_t ms[2] = {0, 0};
            scanInts(a.value, ':', ms, 2);
            const int64_t seconds = int64_t{ms[0]} * 60 + ms[1];
            s.possessionSeconds = saturate32(seconds);
        }
    });
}

void TformLoadGame::ReadRedzone(TXmlEventParser& parser)
{
    if (section == "summary")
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
        if (a.name == "points") {
            r.points = leadingInt(a.value);
            return;
        }
        for (const Field& f : fields) {
            if (a.name == f.attr) {
                r.*f.field = lowByte(leadingInt(a.value));
                return;
            }
        }
    });
}

void TformLoadGame::ReadQtrsummary(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "vh")
            curTeam = sideOf(a.value);
    });
    ++summaryCount;
}
