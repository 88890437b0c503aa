#include "gamedata/GameReader.h"

#include "common/GalText.h"
#include "common/XmlAttributes.h"
#include "gamedata/PlayerLookup.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>

namespace {

using Reader = void (TformLoadGame::*)(TXmlEventParser&);

// What the end of an element does.
enum class EndAction : uint8_t {
    none,
    nextPlayer,   // player: the next slot
    leaveSection, // team, dnp, scores, drives, fgas, plays
    leaveQtr,     // qtr: the section is left, an overtime added up
    finish,       // fbgame: the whole document was read
};

// What a begin (or empty) element does: a section to enter, then a reader;
// and what its end does.
struct ElementAction {
    const char* section; // null: the section stays
    Reader reader;       // null: nothing to read
    EndAction end = EndAction::none;
};

struct NamedAction {
    std::string_view name;
    ElementAction action;
};

using T = TformLoadGame;
constexpr NamedAction namedActions[] = {
    {"fbgame", {nullptr, &T::ReadFbgame, EndAction::finish}},
    {"venue", {nullptr, &T::ReadVenue}},
    {"officials", {nullptr, &T::ReadOfficials}},
    {"note", {nullptr, &T::ReadNote}},
    {"rules", {nullptr, &T::ReadRules}},
    {"team", {"team", &T::ReadTeam, EndAction::leaveSection}},
    {"linescore", {nullptr, &T::ReadLinescore}},
    {"totals", {nullptr, nullptr}},
    {"firstdowns", {nullptr, &T::ReadFirstdowns}},
    {"penalties", {nullptr, &T::ReadPenalties}},
    {"conversions", {nullptr, &T::ReadConversions}},
    {"fumbles", {nullptr, &T::ReadFumbles}},
    {"misc", {nullptr, &T::ReadMisc}},
    {"redzone", {nullptr, &T::ReadRedzone}},
    {"rush", {nullptr, &T::ReadRush}},
    {"pass", {nullptr, &T::ReadPass}},
    {"rcv", {nullptr, &T::ReadRcv}},
    {"punt", {nullptr, &T::ReadPunt}},
    {"ko", {nullptr, &T::ReadKo}},
    {"pr", {nullptr, &T::ReadPr}},
    {"kr", {nullptr, &T::ReadKr}},
    {"ir", {nullptr, &T::ReadIr}},
    {"fr", {nullptr, &T::ReadFr}},
    {"pat", {nullptr, &T::ReadPat}},
    {"fg", {nullptr, &T::ReadFg}},
    {"defense", {nullptr, &T::ReadDefense}},
    {"scoring", {nullptr, &T::ReadScoring}},
    {"dnp", {"dnp", &T::ReadDnp, EndAction::leaveSection}},
    {"player", {nullptr, &T::ReadPlayer, EndAction::nextPlayer}},
    {"scores", {"scores", nullptr, EndAction::leaveSection}},
    {"score", {nullptr, &T::ReadScore}},
    {"fgas", {"fgas", nullptr, EndAction::leaveSection}},
    {"fga", {nullptr, &T::ReadFga}},
    {"drives", {"drives", nullptr, EndAction::leaveSection}},
    {"drive", {nullptr, &T::ReadDrive}},
    {"qtr", {"qtr", &T::ReadQtr, EndAction::leaveQtr}},
    {"plays", {"plays", nullptr, EndAction::leaveSection}},
    {"play", {nullptr, &T::ReadPlay}},
    {"drivestart", {nullptr, &T::ReadDrivestart}},
    {"drivesum", {nullptr, &T::ReadDrivesum}},
    {"comment", {nullptr, &T::ReadComment}},
    {"downtogo", {nullptr, &T::ReadDowntogo}},
    {"qtrsummary", {"summary", &T::ReadQtrsummary}},
};
constexpr size_t actionCount = std::size(namedActions);

// The element names, found with one multiplication and one comparison.
constexpr KeySet<actionCount> actionNames = []() consteval
{
    std::array<NameKey, actionCount> keys{};
    for (size_t i = 0; i < actionCount; ++i)
        keys[i] = nameKey(namedActions[i].name);
    return KeySet<actionCount>(keys);
}
();

// The action for an element name in any case, or null for an element the
// reader does not know.
const ElementAction* findAction(std::string_view name)
{
    const int id = actionNames.findName(name);
    return id < 0 ? nullptr : &namedActions[static_cast<size_t>(id)].action;
}

// By name length, a bit per first letter of the elements whose end does
// something: most end tags are of the many elements whose end does nothing,
// and their length and first letter tell so.
constexpr std::array<uint32_t, nameKeyBytes + 1> endings = [] {
    std::array<uint32_t, nameKeyBytes + 1> bits{};
    for (const NamedAction& named : namedActions)
        if (named.action.end != EndAction::none)
            bits[named.name.size()] |= uint32_t{1} << (named.name[0] - 'a');
    return bits;
}();

bool mayEnd(std::string_view name)
{
    if (name.empty() || name.size() >= endings.size())
        return false;
    const auto letter = static_cast<unsigned>(static_cast<uint8_t>(name[0] | 0x20) - 'a');
    return letter < 26 && (endings[name.size()] >> letter & 1) != 0;
}

} // namespace

TformLoadGame::TformLoadGame(GameModel& model) : model_(model)
{
    parserGame.OnBeginElement = [this](TXmlEventParser& sender, std::string_view entry) {
        parserGameBeginElement(sender, entry);
    };
    parserGame.OnEmptyElement = [this](TXmlEventParser& sender, std::string_view entry) {
        parserGameEmptyElement(sender, entry);
    };
    parserGame.OnEndElement = [this](TXmlEventParser& sender, std::string_view entry) {
        parserGameEndElement(sender, entry);
    };
    ResetLoadState();
}

void TformLoadGame::ResetLoadState()
{
    resetReaderState();
    for (auto& list : playLists)
        GalListFree(list);
    GalListFree(playTexts);
    linesFilled_.fill(0);
}

void TformLoadGame::resetReaderState()
{
    lastPlayText.clear();
    playTextIndices_.clear();
    curQtr = 1;
    possTeam = 1;
    down = 0;
    togo = 0;
    timeoutsLeft = {3, 3};
    spotText.clear();
    clockText = "15:00";
    curPlayer = 0;
    curTeam = 0;
    noteCount = 0;
    qtrNumber = 0;
    textCount = 0;
    summaryCount = 0;
    section.clear();
    inOvertime_ = false;
    model_.situation.qtr = 1;
}

void TformLoadGame::beginPlayLists()
{
    linesFilled_.fill(0);
    textCount = 0;
}

namespace {

// Keeps the first count items of a list.
template <class T> void keepFirst(GalList<T>& list, int count)
{
    if (list.count() <= count)
        return;
    GalList<T> kept;
    for (int i = 0; i < count; ++i)
        kept.add(std::move(*list.item(i)));
    list = std::move(kept);
}

} // namespace

void TformLoadGame::endPlayLists()
{
    for (size_t q = 0; q < playLists.size(); ++q)
        keepFirst(playLists[q], linesFilled_[q]);
    keepFirst(playTexts, textCount);
}

bool TformLoadGame::LoadGameFile(const std::string& path)
{
    if (busy)
        return false;
    complete = false;
    sourcePath = path;
    // The file is read once; the working copy is written from those bytes and
    // they are what is parsed, so the copy always holds what is shown even
    // while the scoring program rewrites the file.
    size_t length = 0;
    int error = 0;
    const FileRead outcome = readRegularFileInto(path, sourceBytes_, length, error);
    if (outcome == FileRead::missing)
        return false;
    workPath = pathJoin(context.programDir, context.workFile);
    const auto copyFailed = [&] {
        context.status("Error copying " + path + " to " + workPath + ": " + systemErrorText(error));
    };
    if (outcome == FileRead::unreadable) {
        copyFailed();
        return false;
    }

    // Cleared however the load ends, an exception included.
    const ScopedValue loading(busy, true);
    const std::string_view text(sourceBytes_.data(), length);
    const CarryIn before = carryIn();
    if (!lastWhole_) {
        // Until a game was read whole there is none to keep: the copy, then
        // the parse, whose result stands whole or not.
        if (!workingCopy_.write(workPath, text, error)) {
            copyFailed();
            return false;
        }
        parseText(text);
        if (complete)
            keepWhole(length, before);
        handOnArenaRules();
        return complete;
    }
    // A copy is put in place only for a whole parse; anything else gives back
    // the last whole game.
    if (!parseOrGiveBack(text))
        return false;
    if (!workingCopy_.write(workPath, text, error)) {
        giveBackLastWhole();
        copyFailed();
        return false;
    }
    keepWhole(length, before);
    handOnArenaRules();
    return true;
}

bool TformLoadGame::ParseGameText(std::string_view text)
{
    // Safe to call on its own: busy may already be set by LoadGameFile.
    const ScopedValue parsing(busy, true);

    const CarryIn before = carryIn();
    if (!lastWhole_) {
        parseText(text);
    } else if (!parseOrGiveBack(text)) {
        return false;
    }
    if (complete) {
        sourceBytes_.assign(text);
        keepWhole(text.size(), before);
    }
    handOnArenaRules();
    return complete;
}

TformLoadGame::CarryIn TformLoadGame::carryIn() const
{
    return {model_.defaultRules, fbgameSource, fbgameVersion, fbgameGenerated, gameId, conf};
}

void TformLoadGame::keepWhole(size_t length, const CarryIn& before)
{
    // The bytes change places with the last whole game's, whose room the
    // next read reuses.
    if (!lastWhole_)
        lastWhole_ = std::make_unique<WholeGame>();
    std::swap(lastWhole_->bytes, sourceBytes_);
    lastWhole_->length = length;
    lastWhole_->carryIn = before;
}

bool TformLoadGame::parseOrGiveBack(std::string_view text)
{
    try {
        parseText(text);
    } catch (...) {
        giveBackLastWhole();
        throw;
    }
    if (!complete)
        giveBackLastWhole();
    return complete;
}

void TformLoadGame::giveBackLastWhole()
{
    // The parse is a function of the bytes and of what a game carries into
    // the next (the rule defaults, the texts a file may leave out): read
    // again from both as they were, the last whole game comes back as it was.
    const CarryIn& in = lastWhole_->carryIn;
    model_.defaultRules = in.defaultRules;
    fbgameSource = in.fbgameSource;
    fbgameVersion = in.fbgameVersion;
    fbgameGenerated = in.fbgameGenerated;
    gameId = in.gameId;
    conf = in.conf;
    parseText(std::string_view(lastWhole_->bytes.data(), lastWhole_->length));
    // Its arena flag was handed on when it was kept.
    arenaRules_.reset();
    complete = false;
}

void TformLoadGame::handOnArenaRules()
{
    if (arenaRules_)
        context.arenaRules(*arenaRules_);
}

void TformLoadGame::parseText(std::string_view text)
{
    // However the parse ends: the lists cut to what it filled, the last
    // play's text taken.
    struct Finish {
        TformLoadGame& reader;
        ~Finish()
        {
            // An overtime whose qtr never ended still counts.
            reader.foldOvertime();
            reader.endPlayLists();
            if (const std::string* text = reader.lastPlay())
                reader.lastPlayText = *text;
        }
    } finish{*this};

    complete = false;
    arenaRules_.reset();
    model_.gameReset(RESET_ALL);
    rosterChanged();
    // The state as a reset leaves it, but with the lists' items kept for reuse.
    resetReaderState();
    beginPlayLists();
    parserGame.Reset = true;
    parserGame.FlushOnEOL = false;
    parserGame.PreserveWhiteSpace = false;
    parserGame.setInputText(text);
}

const std::string& TformLoadGame::playText(const PlayLine& line) const
{
    static const std::string empty;
    const std::string* text = playTexts.item(line.textIndex);
    return text ? *text : empty;
}

void TformLoadGame::parserGameBeginElement(TXmlEventParser& sender, std::string_view entry)
{
    const ElementAction* found = findAction(entry);
    if (found == nullptr)
        return;
    const ElementAction& action = *found;
    if (action.section)
        section = action.section;
    else if (action.end == EndAction::nextPlayer && std::string_view(section) == "team")
        section = "teamplayer"; // the first player of a team
    if (action.reader)
        (this->*action.reader)(sender);
}

void TformLoadGame::parserGameEmptyElement(TXmlEventParser& sender, std::string_view entry)
{
    parserGameBeginElement(sender, entry);
}

void TformLoadGame::parserGameEndElement(TXmlEventParser&, std::string_view entry)
{
    if (!mayEnd(entry))
        return;
    const ElementAction* found = findAction(entry);
    if (found == nullptr)
        return;
    switch (found->end) {
    case EndAction::none:
        break;
    case EndAction::nextPlayer:
        if (curPlayer < GameModel::playerSlots)
            ++curPlayer;
        break;
    case EndAction::leaveSection:
        section.clear();
        break;
    case EndAction::leaveQtr:
        endQtr();
        break;
    case EndAction::finish:
        complete = true;
        break;
    }
}

StatLine& TformLoadGame::currentPlayer()
{
    if (curPlayer < 0 || curPlayer >= GameModel::playerSlots) {
        scratchPlayer_ = StatLine{};
        return scratchPlayer_;
    }
    return model_.players[static_cast<size_t>(GameModel::clampSide(curTeam))][static_cast<size_t>(curPlayer)];
}

StatLine& TformLoadGame::statTarget()
{
    const auto team = static_cast<size_t>(GameModel::clampSide(curTeam));
    const std::string_view in = section;
    if (in == "team")
        return model_.teamTotals[team];
    if (in == "summary")
        return inOvertime_ ? overtimeLines_[team]
                           : model_.qtrLines[static_cast<size_t>(GameModel::clampQuarter(qtrNumber))][team];
    return currentPlayer();
}

TeamSummary& TformLoadGame::summaryTarget()
{
    const auto team = static_cast<size_t>(GameModel::clampSide(curTeam));
    if (std::string_view(section) == "summary")
        return inOvertime_ ? overtimeSummary_[team]
                           : model_.qtrSummary[static_cast<size_t>(GameModel::clampQuarter(qtrNumber))][team];
    return model_.teamSummary[team];
}

void TformLoadGame::endQtr()
{
    section.clear();
    foldOvertime();
}

void TformLoadGame::foldOvertime()
{
    if (!inOvertime_)
        return;
    inOvertime_ = false;
    // Every overtime in the fifth quarter, as the line score keeps them.
    constexpr auto fifth = static_cast<size_t>(GameModel::periodSlots - 1);
    for (size_t team = 0; team < GameModel::sides; ++team) {
        addStatFigures(model_.qtrLines[fifth][team], overtimeLines_[team], ByteSum::Saturate, true);
        addSummaryFigures(model_.qtrSummary[fifth][team], overtimeSummary_[team]);
    }
}

int32_t TformLoadGame::addPlayText(std::string_view text)
{
    std::string* slot = playTexts.item(textCount);
    if (slot == nullptr)
        playTexts.emplace(text);
    else if (*slot != text) // a reload finds most texts as they were
        slot->assign(text);
    return textCount++;
}

PlayLine& TformLoadGame::newPlayLine(int32_t kind)
{
    const auto q = static_cast<size_t>(std::clamp(qtrNumber, 0, GameModel::periodSlots - 1));
    GalList<PlayLine>& list = playLists[q];
    PlayLine* line = list.item(linesFilled_[q]);
    if (line == nullptr) {
        list.emplace();
        line = list.item(linesFilled_[q]);
    } else {
        // A line of the parse before: nothing of it carries over.
        *line = PlayLine{};
    }
    ++linesFilled_[q];
    line->kind = kind;
    if (kind == 'p' || kind == 'c') {
        line->type = ' ';
        line->first = ' ';
    }
    return *line;
}

const std::string* TformLoadGame::lastPlay() const
{
    for (auto index = playTextIndices_.rbegin(); index != playTextIndices_.rend(); ++index) {
        const std::string* text = playTexts.item(*index);
        if (text && text->find("drive start") == std::string::npos)
            return text;
    }
    return nullptr;
}

namespace {

std::string_view trimmedRight(std::string_view text)
{
    const size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Blanks only (or nothing), eight at a time: a side's free slots are mostly blanks.
bool onlyBlanks(std::string_view text)
{
    constexpr uint64_t blanks = 0x2020202020202020u;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word != blanks)
            return false;
    }
    for (; i < text.size(); ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

// The stored text with its trailing blanks removed equals text, which has none.
bool equalsTrimmed(std::string_view stored, std::string_view text)
{
    return stored.starts_with(text) && onlyBlanks(stored.substr(text.size()));
}

// A name looked up in the two forms a slot matches: each cut like the field
// it is compared with, so a name longer than the fields still finds its
// player; trailing blanks go.
struct NameForLookUp {
    std::string_view full; // against the slot's name
    std::string check;     // against the check key of the slot's short name
};

// Nothing for a blank name, which finds no player.
std::optional<NameForLookUp> nameForLookUp(std::string_view name)
{
    if (GalIsBlank(name))
        return std::nullopt;
    NameForLookUp forms;
    forms.full = trimmedRight(name.substr(0, std::min(name.size(), StatLine::nameWidth)));
    forms.check = cutToWidth(name, StatLine::shortNameWidth);
    GalTrimRight(makeCheckName(forms.check));
    return forms;
}

} // namespace

const std::string& TformLoadGame::slotCheckKey(int team, int slot) const
{
    // Keyed by the short name it was made from, so sorting the player arrays
    // or a later load never leaves a stale key behind.
    CheckKeyCache& cache = checkKeys_[static_cast<size_t>(team)][static_cast<size_t>(slot)];
    const std::string& shortName = model_.players[static_cast<size_t>(team)][static_cast<size_t>(slot)].shortName;
    if (!cache.valid || cache.shortName != shortName) {
        cache.shortName = shortName;
        cache.key = shortName;
        GalTrimRight(makeCheckName(cache.key));
        cache.valid = true;
    }
    return cache.key;
}

std::string TformLoadGame::UniForName(int team, std::string_view name) const
{
    const std::optional<NameForLookUp> asked = nameForLookUp(name);
    if (!asked)
        return {};
    team = GameModel::clampSide(team);

    const auto& slots = model_.players[static_cast<size_t>(team)];
    for (int i = 0; i < GameModel::playerSlots; ++i) {
        const StatLine& slot = slots[static_cast<size_t>(i)];
        if (onlyBlanks(slot.shortName))
            continue;
        if (slotCheckKey(team, i) == asked->check || equalsTrimmed(slot.name, asked->full))
            return slot.uniform;
    }
    return {};
}

void TformLoadGame::FirstSlots::reset(size_t texts)
{
    // At most half full, so a probe soon meets a free entry.
    size_t size = 16;
    while (size < 2 * texts)
        size *= 2;
    entries_.assign(size, Entry{});
}

size_t TformLoadGame::FirstSlots::home(std::string_view text) const
{
    return std::hash<std::string_view>{}(text) & (entries_.size() - 1);
}

void TformLoadGame::FirstSlots::add(std::string_view text, int slot)
{
    for (size_t i = home(text);; i = (i + 1) & (entries_.size() - 1)) {
        Entry& entry = entries_[i];
        if (entry.slot < 0) {
            entry = {text, slot};
            return;
        }
        if (entry.text == text)
            return;
    }
}

int TformLoadGame::FirstSlots::find(std::string_view text) const
{
    if (entries_.empty())
        return GameModel::playerSlots;
    for (size_t i = home(text);; i = (i + 1) & (entries_.size() - 1)) {
        const Entry& entry = entries_[i];
        if (entry.slot < 0)
            return GameModel::playerSlots;
        if (entry.text == text)
            return entry.slot;
    }
}

void TformLoadGame::buildUniformIndex(int team) const
{
    UniformIndex& index = uniformIndex_[static_cast<size_t>(team)];
    const auto& slots = model_.players[static_cast<size_t>(team)];
    size_t named = 0;
    for (const StatLine& slot : slots)
        named += onlyBlanks(slot.shortName) ? 0 : 1;
    index.byKey.reset(named);
    index.byName.reset(named);
    for (int i = 0; i < GameModel::playerSlots; ++i) {
        const StatLine& slot = slots[static_cast<size_t>(i)];
        if (onlyBlanks(slot.shortName))
            continue;
        index.byKey.add(slotCheckKey(team, i), i);
        index.byName.add(trimmedRight(slot.name), i);
    }
    index.valid = true;
}

std::string TformLoadGame::uniformWhileReading(int team, std::string_view name) const
{
    // What UniForName gives, from an index of the side's slots: the scoring
    // plays and field-goal attempts ask for several names each.
    const std::optional<NameForLookUp> asked = nameForLookUp(name);
    if (!asked)
        return {};
    team = GameModel::clampSide(team);
    if (!uniformIndex_[static_cast<size_t>(team)].valid)
        buildUniformIndex(team);
    const UniformIndex& index = uniformIndex_[static_cast<size_t>(team)];
    // The first slot that matches either way, as UniForName's walk finds it.
    const int slot = std::min(index.byKey.find(asked->check), index.byName.find(asked->full));
    if (slot >= GameModel::playerSlots)
        return {};
    return model_.players[static_cast<size_t>(team)][static_cast<size_t>(slot)].uniform;
}

void TformLoadGame::rosterChanged()
{
    for (UniformIndex& index : uniformIndex_)
        index.valid = false;
}
