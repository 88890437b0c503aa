// The game reader's statistics elements: a team total, a player's line or a
// team's quarter line, by section; and the team summaries and red-zone lines.
#include "gamedata/GameReader.h"

#include "common/XmlAttributes.h"
#include "gamedata/ReadHelpers.h"
#include "platform/Numbers.h"


namespace {

// One attribute of a statistics element and the field it fills.
struct StatField {
    NameKey attr;
    int32_t StatLine::*wide = nullptr;
    uint8_t StatLine::*byte = nullptr;
    bool negate = false; // stored as minus the number written
};

constexpr StatField I(std::string_view attr, int32_t StatLine::*field)
{
    return {nameKey(attr), field, nullptr, false};
}
constexpr StatField Neg(std::string_view attr, int32_t StatLine::*field)
{
    return {nameKey(attr), field, nullptr, true};
}
constexpr StatField B(std::string_view attr, uint8_t StatLine::*field)
{
    return {nameKey(attr), nullptr, field, false};
}

// The fields of an element with their names' key set, made while the program is built.
template <size_t N> struct StatFields {
    consteval StatFields(const std::array<StatField, N>& list) : fields(list), names(keysOf(list)) {}
    std::array<StatField, N> fields;
    KeySet<N> names;

private:
    static consteval KeySet<N> keysOf(const std::array<StatField, N>& list)
    {
        std::array<NameKey, N> keys{};
        for (size_t i = 0; i < N; ++i)
            keys[i] = list[i].attr;
        return KeySet<N>(keys);
    }
};

template <size_t N> void readStatFields(const TXmlEventParser& parser, StatLine& line, const StatFields<N>& known)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        const int i = a.among(known.names);
        if (i < 0)
            return;
        const StatField& f = known.fields[static_cast<size_t>(i)];
        const int32_t number = a.number();
        if (f.wide)
            line.*f.wide = f.negate ? saturate32(-int64_t{number}) : number;
        else
            line.*f.byte = lowByte(number);
    });
}

using L = StatLine;

} // namespace

void TformLoadGame::ReadRush(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{I("att", &L::rushAtt), I("yds", &L::rushYds), Neg("loss", &L::rushLoss),
                                           B("td", &L::rushTd), B("long", &L::rushLong)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadPass(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{I("comp", &L::passComp), I("att", &L::passAtt),    B("int", &L::passInt),
                                           I("yds", &L::passYds),   B("td", &L::passTd),      B("long", &L::passLong),
                                           B("sacks", &L::passSacks), I("sackyds", &L::passSackYds)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadRcv(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{I("no", &L::rcvNo), I("yds", &L::rcvYds), B("td", &L::rcvTd),
                                           B("long", &L::rcvLong)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadPunt(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{I("no", &L::puntNo),         I("yds", &L::puntYds),
                                           B("long", &L::puntLong),     B("blkd", &L::puntBlkd),
                                           B("tb", &L::puntTb),         B("fc", &L::puntFc),
                                           B("plus50", &L::puntPlus50), B("inside20", &L::puntInside20)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadKo(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{I("no", &L::koNo), I("yds", &L::koYds), B("tb", &L::koTb),
                                           B("ob", &L::koOb)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadPr(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{I("no", &L::prNo), I("yds", &L::prYds), B("td", &L::prTd),
                                           B("long", &L::prLong)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadKr(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{I("no", &L::krNo), I("yds", &L::krYds), B("td", &L::krTd),
                                           B("long", &L::krLong)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadIr(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{I("no", &L::irNo), I("yds", &L::irYds), B("td", &L::irTd),
                                           B("long", &L::irLong)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadFr(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{I("no", &L::frNo), I("yds", &L::frYds), B("td", &L::frTd),
                                           B("long", &L::frLong)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadPat(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{
        I("kickatt", &L::patKickAtt), I("kickmade", &L::patKickMade), B("rushatt", &L::patRushAtt),
        B("rushmade", &L::patRushMade), B("passatt", &L::patPassAtt), B("passmade", &L::patPassMade),
        B("rcvatt", &L::patRcvAtt),     B("rcvmade", &L::patRcvMade), B("retfatt", &L::patRetfAtt),
        B("retfmade", &L::patRetfMade), B("retkatt", &L::patRetkAtt), B("retkmade", &L::patRetkMade)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadFg(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{B("att", &L::fgAtt), B("made", &L::fgMade), B("long", &L::fgLong),
                                           B("blkd", &L::fgBlkd)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadDefense(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{
        I("tackua", &L::tackSolo), I("tacka", &L::tackAst),      B("tflua", &L::tflSolo), B("tfla", &L::tflAst),
        Neg("tflyds", &L::tflYds), I("sacks", &L::sackSolo),     I("sackua", &L::sackSolo), I("sacka", &L::sackAst),
        Neg("sackyds", &L::sackYds), B("brup", &L::brup),        B("qbh", &L::qbh),       B("int", &L::defInt),
        B("fr", &L::defFr),        B("saf", &L::defSaf),         B("blkd", &L::defBlkd),  B("ff", &L::defFf)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadScoring(TXmlEventParser& parser)
{
    static constexpr StatFields fields{std::array{
        B("td", &L::scoreTd),           B("fg", &L::scoreFg),         B("saf", &L::scoreSaf),
        I("patkick", &L::patKickMade),  B("patrush", &L::patRushMade), B("patrcv", &L::patRcvMade),
        B("patretkick", &L::patRetkMade), B("patretfumb", &L::patRetfMade), B("rouge", &L::rouges)}};
    readStatFields(parser, statTarget(), fields);
}

void TformLoadGame::ReadFumbles(TXmlEventParser& parser)
{
    StatLine& line = statTarget();
    const std::string_view in = section;
    const bool alsoSummary = in == "team" || in == "summary";
    TeamSummary* summary = alsoSummary ? &summaryTarget() : nullptr;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("no")) {
            line.fumbles = lowByte(a.number());
            if (summary)
                summary->fumbles = line.fumbles;
        } else if (a.is("lost")) {
            line.fumblesLost = lowByte(a.number());
            if (summary)
                summary->fumblesLost = line.fumblesLost;
        }
    });
}

void TformLoadGame::ReadFirstdowns(TXmlEventParser& parser)
{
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
            int32_t ms[2] = {0, 0};
            scanInts(a.value(), ':', ms, 2);
            const int64_t seconds = int64_t{ms[0]} * 60 + ms[1];
            s.possessionSeconds = saturate32(seconds);
        }
    });
}

void TformLoadGame::ReadRedzone(TXmlEventParser& parser)
{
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
                r.*f.field = lowByte(a.number());
                return;
            }
        }
    });
}

void TformLoadGame::ReadQtrsummary(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("vh"))
            curTeam = sideOf(a.value());
    });
    ++summaryCount;
}
