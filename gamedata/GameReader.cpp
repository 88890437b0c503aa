#include "gamedata/GameReader.h"

#include "common/GalText.h"
#include "common/XmlAttributes.h"
#include "gamedata/PlayerLookup.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Clears the busy flag however a load ends, an exception included.
class BusyGuard {
public:
    explicit BusyGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyGuard() { flag_ = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& flag_;
};

// Reads the whole working copy into the buffer, which keeps its room from
// one load to the next (so a load of the same size writes no byte twice);
// false when the file cannot be read.
bool readCopy(const std::string& path, std::string& text)
{
    struct Descriptor {
        int fd;
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        return false;
    struct stat st {};
    const size_t expected =
        ::fstat(file.fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    // One byte more than the size says, so that the end shows without another
    // round; whatever the size said, read on to the end: the file may have grown.
    text.resize(std::max(expected + 1, size_t{4096}));
    size_t length = 0;
    for (;;) {
        if (length == text.size())
            text.resize(text.size() * 2);
        const ssize_t got = ::read(file.fd, text.data() + length, text.size() - length);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            text.clear();
            return false;
        }
        length += static_cast<size_t>(got);
    }
    text.resize(length);
    return true;
}

using Reader = void (TformLoadGame::*)(TXmlEventParser&);

// What the end of an element does.
enum class EndAction : uint8_t {
    none,
    nextPlayer,   // player: the next slot
    leaveSection, // team, dnp, scores, drives, fgas, plays, qtr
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
    NameKey key;
    ElementAction action;
};

// The actions by element name, in a small open-addressed table: one hash of
// the name's key and, nearly always, one comparison per element.
class ActionTable {
public:
    ActionTable()
    {
        using T = TformLoadGame;
        const std::pair<std::string_view, ElementAction> actions[] = {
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
            {"qtr", {"qtr", &T::ReadQtr, EndAction::leaveSection}},
            {"plays", {"plays", nullptr, EndAction::leaveSection}},
            {"play", {nullptr, &T::ReadPlay}},
            {"drivestart", {nullptr, &T::ReadDrivestart}},
            {"drivesum", {nullptr, &T::ReadDrivesum}},
            {"comment", {nullptr, &T::ReadComment}},
            {"downtogo", {nullptr, &T::ReadDowntogo}},
            {"qtrsummary", {"summary", &T::ReadQtrsummary}},
        };
        for (const auto& [name, action] : actions) {
            const NameKey key = nameKey(name);
            size_t i = slotOf(key);
            while (used_[i])
                i = (i + 1) % slots_.size();
            slots_[i] = {key, action};
            used_[i] = true;
        }
    }

    // The action for an element name's key, or null for an element the
    // reader does not know.
    const ElementAction* find(const NameKey& key) const
    {
        for (size_t i = slotOf(key); used_[i]; i = (i + 1) % slots_.size()) {
            if (slots_[i].key == key)
                return &slots_[i].action;
        }
        return nullptr;
    }

private:
    // One multiplication of the first eight bytes: it spreads the known names
    // over the slots without a collision, so a lookup nearly always ends at
    // its first slot (the probing stays for any name added later).
    static size_t slotOf(const NameKey& key)
    {
        return static_cast<size_t>((key.head * 0x1CE8280DD224635Bu) >> 57); // 0 to 127
    }
    std::array<NamedAction, 128> slots_{};
    std::array<bool, 128> used_{};
};

const ElementAction* findAction(const NameKey& key)
{
    static const ActionTable table;
    return table.find(key);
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
    for (auto& list : playLists)
        GalListFree(list);
    // The texts leave the list whole; their room serves the next parse's texts.
    retiredTexts_ = std::move(playTexts);
    nextRetired_ = 0;
    GalListFree(playTexts);
    model_.situation.qtr = 1;
}

bool TformLoadGame::LoadGameFile(const std::string& path)
{
    if (busy)
        return false;
    complete = false;
    sourcePath = path;
    if (!isRegularFile(path))
        return false;

    workPath = pathJoin(context.programDir, context.workFile);
    std::string why;
    if (!copyFile(path, workPath, &why)) {
        context.status("Error copying " + path + " to " + workPath + ": " + why);
        return false;
    }

    BusyGuard guard(busy);
    if (!readCopy(workPath, copyText_)) {
        // The copy is there but cannot be read: an empty, incomplete game.
        model_.gameReset(RESET_ALL);
        ResetLoadState();
        context.status("Error reading " + workPath);
        return false;
    }
    return ParseGameText(copyText_);
}

bool TformLoadGame::ParseGameText(std::string_view text)
{
    // Safe to call on its own: busy may already be set by LoadGameFile.
    const bool wasBusy = busy;
    busy = true;
    // However the parse ends: busy back as it was, the last play's text taken.
    struct Finish {
        TformLoadGame& reader;
        bool wasBusy;
        ~Finish()
        {
            if (const std::string* text = reader.lastPlay())
                reader.lastPlayText = *text;
            // What the parse did not take of the earlier texts goes now.
            GalListFree(reader.retiredTexts_);
            reader.busy = wasBusy;
        }
    } finish{*this, wasBusy};

    complete = false;
    model_.gameReset(RESET_ALL);
    rosterChanged();
    ResetLoadState();
    parserGame.Reset = true;
    parserGame.FlushOnEOL = false;
    parserGame.PreserveWhiteSpace = false;
    parserGame.setInputText(text);
    return complete;
}

const std::string& TformLoadGame::playText(const PlayLine& line) const
{
    static const std::string empty;
    const std::string* text = playTexts.item(line.textIndex);
    return text ? *text : empty;
}

void TformLoadGame::parserGameBeginElement(TXmlEventParser& sender, std::string_view entry)
{
    const NameKey key = loadNameKey(entry);
    const ElementAction* found = findAction(key);
    if (found == nullptr)
        return;
    const ElementAction& action = *found;
    if (action.section)
        section = action.section;
    else if (key == nameKey("player") && std::string_view(section) == "team")
        section = "teamplayer";
    if (action.reader)
        (this->*action.reader)(sender);
}

void TformLoadGame::parserGameEmptyElement(TXmlEventParser& sender, std::string_view entry)
{
    parserGameBeginElement(sender, entry);
}

void TformLoadGame::parserGameEndElement(TXmlEventParser&, std::string_view entry)
{
    const ElementAction* found = findAction(loadNameKey(entry));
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
        return model_.qtrLines[static_cast<size_t>(GameModel::clampQuarter(qtrNumber))][team];
    return currentPlayer();
}

TeamSummary& TformLoadGame::summaryTarget()
{
    const auto team = static_cast<size_t>(GameModel::clampSide(curTeam));
    if (std::string_view(section) == "summary")
        return model_.qtrSummary[static_cast<size_t>(GameModel::clampQuarter(qtrNumber))][team];
    return model_.teamSummary[team];
}

int32_t TformLoadGame::addPlayText(std::string_view text)
{
    if (std::string* room = retiredTexts_.item(nextRetired_)) {
        ++nextRetired_;
        room->clear(); // then an append into the room: no general replacement
        room->append(text);
        playTexts.add(std::move(*room));
    } else {
        playTexts.emplace(text);
    }
    return textCount++;
}

std::string TformLoadGame::textRoom()
{
    std::string room;
    if (std::string* retired = retiredTexts_.item(nextRetired_)) {
        ++nextRetired_;
        room = std::move(*retired);
        room.clear();
    }
    return room;
}

int32_t TformLoadGame::addBuiltText(std::string&& text)
{
    playTexts.add(std::move(text));
    return textCount++;
}

PlayLine& TformLoadGame::newPlayLine(int32_t kind)
{
    GalList<PlayLine>& list = playLists[static_cast<size_t>(std::clamp(qtrNumber, 0, GameModel::periodSlots - 1))];
    list.emplace();
    PlayLine& line = *list.item(list.count() - 1);
    line.kind = kind;
    if (kind == 'p' || kind == 'c') {
        line.type = ' ';
        line.first = ' ';
    }
    return line;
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
    if (GalIsBlank(name))
        return {};
    team = GameModel::clampSide(team);
    // Cut like the stored fields, so a name longer than them still finds its player.
    const std::string_view full = trimmedRight(name.substr(0, std::min(name.size(), StatLine::nameWidth)));
    std::string check = cutToWidth(name, StatLine::shortNameWidth);
    GalTrimRight(makeCheckName(check));

    const auto& slots = model_.players[static_cast<size_t>(team)];
    for (int i = 0; i < GameModel::playerSlots; ++i) {
        const StatLine& slot = slots[static_cast<size_t>(i)];
        if (onlyBlanks(slot.shortName))
            continue;
        if (slotCheckKey(team, i) == check || equalsTrimmed(slot.name, full))
            return slot.uniform;
    }
    return {};
}

namespace {

// The first slot listed for a text in a sorted index, or none.
std::optional<int> firstSlotOf(const std::vector<std::pair<std::string, int>>& index, std::string_view text)
{
    const auto at = std::lower_bound(index.begin(), index.end(), text,
                                     [](const auto& entry, std::string_view t) { return entry.first < t; });
    if (at == index.end() || at->first != text)
        return std::nullopt;
    return at->second;
}

} // namespace

void TformLoadGame::buildUniformIndex(int team) const
{
    UniformIndex& index = uniformIndex_[static_cast<size_t>(team)];
    index.byKey.clear();
    index.byName.clear();
    const auto& slots = model_.players[static_cast<size_t>(team)];
    for (int i = 0; i < GameModel::playerSlots; ++i) {
        const StatLine& slot = slots[static_cast<size_t>(i)];
        if (onlyBlanks(slot.shortName))
            continue;
        index.byKey.emplace_back(slotCheckKey(team, i), i);
        index.byName.emplace_back(trimmedRight(slot.name), i);
    }
    // By text, then slot: a text's first entry is its first slot.
    std::sort(index.byKey.begin(), index.byKey.end());
    std::sort(index.byName.begin(), index.byName.end());
    index.valid = true;
}

std::string TformLoadGame::uniformWhileReading(int team, std::string_view name) const
{
    // What UniForName gives, from an index of the side's slots: the scoring
    // plays and field-goal attempts ask for several names each.
    if (GalIsBlank(name))
        return {};
    team = GameModel::clampSide(team);
    const std::string_view full = trimmedRight(name.substr(0, std::min(name.size(), StatLine::nameWidth)));
    std::string check = cutToWidth(name, StatLine::shortNameWidth);
    GalTrimRight(makeCheckName(check));
    if (!uniformIndex_[static_cast<size_t>(team)].valid)
        buildUniformIndex(team);
    const UniformIndex& index = uniformIndex_[static_cast<size_t>(team)];
    const std::optional<int> byKey = firstSlotOf(index.byKey, check);
    const std::optional<int> byName = firstSlotOf(index.byName, full);
    if (!byKey && !byName)
        return {};
    const int slot = std::min(byKey.value_or(GameModel::playerSlots), byName.value_or(GameModel::playerSlots));
    return model_.players[static_cast<size_t>(team)][static_cast<size_t>(slot)].uniform;
}

void TformLoadGame::rosterChanged()
{
    for (UniformIndex& index : uniformIndex_)
        index.valid = false;
}
