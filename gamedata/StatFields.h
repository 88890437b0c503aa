#pragma once

#include "common/XmlAttributes.h"
#include "gamedata/GameModel.h"
#include "gamedata/ReadHelpers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

// The numeric attributes of the statistics elements (rush, pass, defense ...)
// and the fields of a statistics line they fill, for the game, season and
// career readers alike: one row per attribute, which names the readers that
// read it, so a field is added in one place.

// The readers, as the bits of a row's files.
enum StatFile : uint8_t {
    gameFile = 1,
    seasonFile = 2,
    careerFile = 4,
};
inline constexpr uint8_t everyStatFile = gameFile | seasonFile | careerFile;

// One attribute of a statistics element and the field it fills: a wide field
// gets the number (or minus it), a byte field its low eight bits.
struct StatField {
    std::string_view element;
    std::string_view attr;
    int32_t StatLine::*wide = nullptr;
    uint8_t StatLine::*byte = nullptr;
    bool negate = false; // stored as minus the number written
    uint8_t files = everyStatFile;
    // In sections team and summary (a team's totals, a quarter's lines) the
    // game reader also copies the byte into this field of the team summary.
    uint8_t TeamSummary::*summary = nullptr;
};

namespace statTable {

using L = StatLine;

constexpr StatField I(std::string_view element, std::string_view attr, int32_t L::*field, uint8_t files = everyStatFile)
{
    return {element, attr, field, nullptr, false, files};
}
constexpr StatField Neg(std::string_view element, std::string_view attr, int32_t L::*field,
                        uint8_t files = everyStatFile)
{
    return {element, attr, field, nullptr, true, files};
}
constexpr StatField B(std::string_view element, std::string_view attr, uint8_t L::*field, uint8_t files = everyStatFile,
                      uint8_t TeamSummary::*summary = nullptr)
{
    return {element, attr, nullptr, field, false, files, summary};
}

// Each element's rows stand together. Attributes not listed are passed over
// (rush gain, defense fryds and intyds among them). Of two attributes that
// fill one field (defense sacks and sackua) the one later in the file wins.
inline constexpr StatField rows[] = {
    I("rush", "att", &L::rushAtt),
    I("rush", "yds", &L::rushYds),
    Neg("rush", "loss", &L::rushLoss, gameFile | seasonFile), // a career row has no loss
    B("rush", "td", &L::rushTd),
    B("rush", "long", &L::rushLong),
    B("rush", "gp", &L::gp, careerFile),

    I("pass", "comp", &L::passComp),
    I("pass", "att", &L::passAtt),
    B("pass", "int", &L::passInt),
    I("pass", "yds", &L::passYds),
    B("pass", "td", &L::passTd),
    B("pass", "long", &L::passLong),
    B("pass", "sacks", &L::passSacks),
    I("pass", "sackyds", &L::passSackYds), // as written, unlike the defense's
    B("pass", "gp", &L::gp, careerFile),

    I("rcv", "no", &L::rcvNo),
    I("rcv", "yds", &L::rcvYds),
    B("rcv", "td", &L::rcvTd),
    B("rcv", "long", &L::rcvLong),
    B("rcv", "gp", &L::gp, careerFile),

    I("punt", "no", &L::puntNo),
    I("punt", "yds", &L::puntYds),
    B("punt", "long", &L::puntLong),
    B("punt", "blkd", &L::puntBlkd),
    B("punt", "tb", &L::puntTb),
    B("punt", "fc", &L::puntFc),
    B("punt", "plus50", &L::puntPlus50),
    B("punt", "inside20", &L::puntInside20),

    I("ko", "no", &L::koNo),
    I("ko", "yds", &L::koYds),
    B("ko", "tb", &L::koTb),
    B("ko", "ob", &L::koOb),

    I("pr", "no", &L::prNo),
    I("pr", "yds", &L::prYds),
    B("pr", "td", &L::prTd),
    B("pr", "long", &L::prLong),

    I("kr", "no", &L::krNo),
    I("kr", "yds", &L::krYds),
    B("kr", "td", &L::krTd),
    B("kr", "long", &L::krLong),

    I("ir", "no", &L::irNo),
    I("ir", "yds", &L::irYds),
    B("ir", "td", &L::irTd),
    B("ir", "long", &L::irLong),

    I("fr", "no", &L::frNo),
    I("fr", "yds", &L::frYds),
    B("fr", "td", &L::frTd),
    B("fr", "long", &L::frLong),

    I("pat", "kickatt", &L::patKickAtt),
    I("pat", "kickmade", &L::patKickMade),
    B("pat", "rushatt", &L::patRushAtt),
    B("pat", "rushmade", &L::patRushMade),
    B("pat", "passatt", &L::patPassAtt),
    B("pat", "passmade", &L::patPassMade),
    B("pat", "rcvatt", &L::patRcvAtt),
    B("pat", "rcvmade", &L::patRcvMade),
    B("pat", "retfatt", &L::patRetfAtt),
    B("pat", "retfmade", &L::patRetfMade),
    B("pat", "retkatt", &L::patRetkAtt),
    B("pat", "retkmade", &L::patRetkMade),

    B("fg", "att", &L::fgAtt),
    B("fg", "made", &L::fgMade),
    B("fg", "long", &L::fgLong),
    B("fg", "blkd", &L::fgBlkd),

    I("defense", "tackua", &L::tackSolo),
    I("defense", "tacka", &L::tackAst),
    B("defense", "tflua", &L::tflSolo),
    B("defense", "tfla", &L::tflAst),
    Neg("defense", "tflyds", &L::tflYds),
    I("defense", "sacks", &L::sackSolo),
    I("defense", "sackua", &L::sackSolo),
    I("defense", "sacka", &L::sackAst),
    Neg("defense", "sackyds", &L::sackYds),
    B("defense", "brup", &L::brup),
    B("defense", "qbh", &L::qbh),
    B("defense", "int", &L::defInt),
    B("defense", "fr", &L::defFr),
    B("defense", "saf", &L::defSaf),
    B("defense", "blkd", &L::defBlkd),
    B("defense", "ff", &L::defFf),

    // The season and career files' scoring is not read: their lines keep no scoring counts.
    B("scoring", "td", &L::scoreTd, gameFile),
    B("scoring", "fg", &L::scoreFg, gameFile),
    B("scoring", "saf", &L::scoreSaf, gameFile),
    I("scoring", "patkick", &L::patKickMade, gameFile),
    B("scoring", "patrush", &L::patRushMade, gameFile),
    B("scoring", "patrcv", &L::patRcvMade, gameFile),
    B("scoring", "patretkick", &L::patRetkMade, gameFile),
    B("scoring", "patretfumb", &L::patRetfMade, gameFile),
    B("scoring", "rouge", &L::rouges, gameFile),

    B("fumbles", "no", &L::fumbles, everyStatFile, &TeamSummary::fumbles),
    B("fumbles", "lost", &L::fumblesLost, everyStatFile, &TeamSummary::fumblesLost),
};

consteval bool readsRow(const StatField& row, uint8_t files, std::string_view element)
{
    return (row.files & files) != 0 && row.element == element;
}

consteval size_t rowCount(uint8_t files, std::string_view element)
{
    size_t n = 0;
    for (const StatField& row : rows)
        n += readsRow(row, files, element) ? 1 : 0;
    return n;
}

// What the readers rely on: each element's rows together, one field per row
// (a summary copy only of a byte), and no attribute twice in an element for
// one reader, since a lookup would find only the first.
consteval bool wellFormed()
{
    constexpr size_t n = std::size(rows);
    for (size_t i = 0; i < n; ++i) {
        const StatField& row = rows[i];
        if ((row.wide == nullptr) == (row.byte == nullptr) || (row.negate && row.wide == nullptr))
            return false;
        if (row.summary != nullptr && row.byte == nullptr)
            return false;
        if (row.attr.empty() || row.attr.size() > nameKeyBytes || (row.files & ~everyStatFile) != 0 || row.files == 0)
            return false;
        for (size_t j = i + 1; j < n; ++j) {
            const StatField& later = rows[j];
            if (later.element == row.element && later.attr == row.attr && (later.files & row.files) != 0)
                return false;
            if (later.element == row.element && rows[j - 1].element != row.element)
                return false;
        }
    }
    return true;
}
static_assert(wellFormed(), "the statistics table's rows");

// True when forEachStatField lists the row's field, so that totals, period
// sums and season merges add it and a reset clears it.
consteval bool inStatBlock(const StatField& row)
{
    bool listed = false;
    forEachStatField([&](auto field, StatKind) {
        if constexpr (std::is_same_v<decltype(field), int32_t L::*>)
            listed = listed || field == row.wide;
        else
            listed = listed || field == row.byte;
    });
    return listed;
}

// Every field a row fills is in the statistics block, but a career row's
// games played, which is the line's identity.
consteval bool everyRowInStatBlock()
{
    for (const StatField& row : rows)
        if (row.byte != &L::gp && !inStatBlock(row))
            return false;
    return true;
}
static_assert(everyRowInStatBlock(), "a field of the statistics table that forEachStatField does not list");

} // namespace statTable

// Stores the number in the row's field.
inline void storeStatNumber(StatLine& line, const StatField& row, int32_t number)
{
    if (row.wide)
        line.*row.wide = row.negate ? saturate32(-int64_t{number}) : number;
    else
        line.*row.byte = lowByte(number);
}

// An element's name as a template argument.
template <size_t N> struct StatElementName {
    consteval StatElementName(const char (&name)[N]) { std::copy_n(name, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N];
};

// The rows one reader reads of one element, in table order, with their
// names' key set: for a reader that knows its element while it is built.
template <size_t N> struct ElementStatFields {
    std::array<StatField, N> fields;
    KeySet<N> names;
};

template <StatFile File, StatElementName Element> consteval auto makeElementStatFields()
{
    constexpr size_t n = statTable::rowCount(File, Element.view());
    static_assert(n > 0, "an element this reader reads");
    std::array<StatField, n> fields{};
    std::array<NameKey, n> keys{};
    size_t i = 0;
    for (const StatField& row : statTable::rows) {
        if (statTable::readsRow(row, File, Element.view())) {
            fields[i] = row;
            keys[i] = nameKey(row.attr);
            ++i;
        }
    }
    return ElementStatFields<n>{fields, KeySet<n>(keys)};
}

template <StatFile File, StatElementName Element>
inline constexpr auto elementStatFields = makeElementStatFields<File, Element>();

// Every row one reader reads, element by element, with where each element's
// rows begin: for a reader that finds the element as it reads.
template <StatFile File> struct FileStatFields {
    struct ElementRows {
        std::string_view element;
        size_t begin = 0;
        size_t count = 0;
    };

    static consteval size_t countRows()
    {
        size_t n = 0;
        for (const StatField& row : statTable::rows)
            n += (row.files & File) != 0 ? 1 : 0;
        return n;
    }
    static consteval size_t countElements()
    {
        size_t n = 0;
        std::string_view last;
        for (const StatField& row : statTable::rows) {
            if ((row.files & File) != 0 && row.element != last) {
                ++n;
                last = row.element;
            }
        }
        return n;
    }

    std::array<StatField, countRows()> fields{};
    std::array<ElementRows, countElements()> elements{};

    consteval FileStatFields()
    {
        size_t i = 0;
        size_t e = 0;
        for (const StatField& row : statTable::rows) {
            if ((row.files & File) == 0)
                continue;
            if (i == 0 || fields[i - 1].element != row.element)
                elements[e++] = {row.element, i, 0};
            ++elements[e - 1].count;
            fields[i++] = row;
        }
    }

    // The rows of an element (its name in lower case); empty for an element
    // the reader does not read.
    std::span<const StatField> of(std::string_view element) const
    {
        for (const ElementRows& rows : elements)
            if (rows.element == element)
                return std::span<const StatField>(fields).subspan(rows.begin, rows.count);
        return {};
    }
};

template <StatFile File> inline constexpr FileStatFields<File> fileStatFields{};

// Stores one attribute's number in the field of the row of its name; false
// when the element has no row of that name.
inline bool applyStatField(std::span<const StatField> fields, const ElementAttr& a, StatLine& line)
{
    const std::string_view name = a.lowerName();
    for (const StatField& row : fields) {
        if (row.attr != name)
            continue;
        storeStatNumber(line, row, a.number());
        return true;
    }
    return false;
}
