#include "gamedata/SeasonReader.h"

#include "common/GalText.h"
#include "common/XmlAttributes.h"
#include "gamedata/PlayerLookup.h"
#include "gamedata/ReadHelpers.h"
#include "platform/AsciiCase.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include <optional>

namespace {

using L = StatLine;

constexpr SeasonField I(std::string_view attr, int32_t L::*field)
{
    return {attr, field, nullptr, false};
}
constexpr SeasonField Neg(std::string_view attr, int32_t L::*field)
{
    return {attr, field, nullptr, true};
}
constexpr SeasonField B(std::string_view attr, uint8_t L::*field)
{
    return {attr, nullptr, field, false};
}

constexpr SeasonField rushFields[] = {I("att", &L::rushAtt), I("yds", &L::rushYds), Neg("loss", &L::rushLoss),
                                      B("td", &L::rushTd), B("long", &L::rushLong)};
constexpr SeasonField rcvFields[] = {I("no", &L::rcvNo), I("yds", &L::rcvYds), B("td", &L::rcvTd),
                                     B("long", &L::rcvLong)};
constexpr SeasonField passFields[] = {I("comp", &L::passComp),   I("att", &L::passAtt),        B("int", &L::passInt),
                                      I("yds", &L::passYds),     B("td", &L::passTd),          B("long", &L::passLong),
                                      B("sacks", &L::passSacks), I("sackyds", &L::passSackYds)};
constexpr SeasonField prFields[] = {I("no", &L::prNo), I("yds", &L::prYds), B("td", &L::prTd), B("long", &L::prLong)};
constexpr SeasonField krFields[] = {I("no", &L::krNo), I("yds", &L::krYds), B("td", &L::krTd), B("long", &L::krLong)};
constexpr SeasonField irFields[] = {I("no", &L::irNo), I("yds", &L::irYds), B("td", &L::irTd), B("long", &L::irLong)};
constexpr SeasonField frFields[] = {I("no", &L::frNo), I("yds", &L::frYds), B("td", &L::frTd), B("long", &L::frLong)};
constexpr SeasonField puntFields[] = {
    I("no", &L::puntNo), I("yds", &L::puntYds), B("long", &L::puntLong),     B("blkd", &L::puntBlkd),
    B("tb", &L::puntTb), B("fc", &L::puntFc),   B("plus50", &L::puntPlus50), B("inside20", &L::puntInside20)};
constexpr SeasonField koFields[] = {I("no", &L::koNo), I("yds", &L::koYds), B("tb", &L::koTb), B("ob", &L::koOb)};
constexpr SeasonField fgFields[] = {B("att", &L::fgAtt), B("made", &L::fgMade), B("long", &L::fgLong),
                                    B("blkd", &L::fgBlkd)};
constexpr SeasonField patFields[] = {
    I("kickatt", &L::patKickAtt),   I("kickmade", &L::patKickMade), B("rushatt", &L::patRushAtt),
    B("rushmade", &L::patRushMade), B("passatt", &L::patPassAtt),   B("passmade", &L::patPassMade),
    B("rcvatt", &L::patRcvAtt),     B("rcvmade", &L::patRcvMade),   B("retfatt", &L::patRetfAtt),
    B("retfmade", &L::patRetfMade), B("retkatt", &L::patRetkAtt),   B("retkmade", &L::patRetkMade)};
// sacks and sackua both fill the solo sacks: the later attribute wins.
constexpr SeasonField defenseFields[] = {
    I("tackua", &L::tackSolo),   I("tacka", &L::tackAst),  B("tflua", &L::tflSolo),   B("tfla", &L::tflAst),
    Neg("tflyds", &L::tflYds),   I("sacks", &L::sackSolo), I("sackua", &L::sackSolo), I("sacka", &L::sackAst),
    Neg("sackyds", &L::sackYds), B("brup", &L::brup),      B("ff", &L::defFf),        B("qbh", &L::qbh),
    B("saf", &L::defSaf),        B("blkd", &L::defBlkd),   B("fr", &L::defFr),        B("int", &L::defInt)};
constexpr SeasonField fumblesFields[] = {B("no", &L::fumbles), B("lost", &L::fumblesLost)};

struct ElementFields {
    std::string_view element;
    std::span<const SeasonField> fields;
};

constexpr ElementFields elementFields[] = {
    {"rush", rushFields}, {"rcv", rcvFields},         {"pass", passFields},      {"pr", prFields}, {"kr", krFields},
    {"ir", irFields},     {"fr", frFields},           {"punt", puntFields},      {"ko", koFields}, {"fg", fgFields},
    {"pat", patFields},   {"defense", defenseFields}, {"fumbles", fumblesFields}};

} // namespace

std::span<const SeasonField> seasonFields(std::string_view element)
{
    for (const ElementFields& e : elementFields)
        if (e.element == element)
            return e.fields;
    return {};
}

bool applySeasonField(std::span<const SeasonField> fields, std::string_view attr, std::string_view value,
                      StatLine& line)
{
    for (const SeasonField& f : fields) {
        if (f.attr != attr)
            continue;
        const int32_t number = leadingInt(value);
        if (f.wide)
            line.*f.wide = f.negate ? saturate32(-int64_t{number}) : number;
        else
            line.*f.byte = lowByte(number);
        return true;
    }
    return false;
}

std::string storedCheckKey(std::string_view shortName)
{
    return checkNameOf(cutToWidth(shortName, StatLine::shortNameWidth));
}

TformLoadSeason formLoadSeason;

TformLoadSeason::TformLoadSeason()
{
    parserSeason.OnBeginElement = [this](TXmlEventParser& sender, std::string_view entry) {
        parserSeasonBeginElement(sender, entry);
    };
    parserSeason.OnEndElement = [this](TXmlEventParser& sender, std::string_view entry) {
        parserSeasonEndElement(sender, entry);
    };
    // No handler for empty elements: a self-closing element is not read.
}

TformLoadSeason::~TformLoadSeason()
{
    FormDestroy();
}

void TformLoadSeason::FormDestroy()
{
    for (auto& list : seasonLists)
        GalListFree(list);
}

bool TformLoadSeason::LoadSeasonFile(int team, const std::string& path)
{
    loaded = false;
    GalList<StatLine>& list = seasonLists[static_cast<size_t>(GameModel::clampSide(team))];
    GalListFree(list);
    if (!GalFileExists(path))
        return false;
    // A file that exists but cannot be read counts as not loaded, so the
    // caller reports it and the game is still viewed.
    const std::optional<std::string> text = readWholeFile(path);
    if (!text)
        return false;

    current_ = &list;
    scratch_ = StatLine{};
    parserSeason.Reset = true;
    parserSeason.FlushOnEOL = false;
    parserSeason.PreserveWhiteSpace = false;
    try {
        parserSeason.setInputText(*text);
    } catch (...) {
        current_ = nullptr;
        throw;
    }
    current_ = nullptr;
    return loaded;
}

void TformLoadSeason::parserSeasonBeginElement(TXmlEventParser& sender, std::string_view entry)
{
    const std::string element = asciiLower(entry);
    if (element == "player") {
        scratch_ = StatLine{};
        forEachAttr(sender, [&](const ElementAttr& a) {
            if (a.is("name"))
                storeField(scratch_.name, a.value(), StatLine::nameWidth);
            else if (a.is("checkname"))
                storeField(scratch_.shortName, a.value(), StatLine::shortNameWidth);
            else if (a.is("gp"))
                scratch_.gp = lowByte(leadingInt(a.value()));
            else if (a.is("gs"))
                scratch_.gs = lowByte(leadingInt(a.value()));
        });
        return;
    }
    const std::span<const SeasonField> fields = seasonFields(element);
    if (fields.empty())
        return;
    forEachAttr(sender, [&](const ElementAttr& a) { applySeasonField(fields, a.lowerName(), a.value(), scratch_); });
}

void TformLoadSeason::parserSeasonEndElement(TXmlEventParser&, std::string_view entry)
{
    const std::string element = asciiLower(entry);
    if (element == "player") {
        if (scratch_.irNo < scratch_.defInt)
            scratch_.irNo = scratch_.defInt;
        if (current_ && GalListCount(*current_) < maxPlayers)
            GalListAdd(*current_, &scratch_);
    } else if (element == "fbseas") {
        loaded = true;
    }
}

bool TformLoadSeason::FindSeasonLine(int team, const StatLine& gameLine, StatLine& out) const
{
    const std::string key = storedCheckKey(gameLine.shortName);
    for (const StatLine& item : seasonLists[static_cast<size_t>(GameModel::clampSide(team))]) {
        if (storedCheckKey(item.shortName) != key)
            continue;
        out = item;
        out.gp = lowByte(int32_t{out.gp} + gameLine.gp);
        out.gs = lowByte(int32_t{out.gs} + gameLine.gs);
        // The scoring counts and the identity stay the season's own.
        addStatFigures(out, gameLine, ByteSum::Wrap, false);
        return true;
    }
    return false;
}
