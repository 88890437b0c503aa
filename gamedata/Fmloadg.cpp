/*
 * Loads a game file by copying it to a working file, reading the copy and feeding the text to the
 * event parser. The begin, empty and end callbacks look up each lower-cased element name in a hash
 * table, which gives a section to enter and a reader method to run. The current section, curTeam,
 * curPlayer and qtrNumber then decide which model line the readers fill: team totals, quarter
 * lines, quarter summaries or a player slot. ResetLoadState clears the per-load state before every
 * parse. busy refuses a second LoadGameFile during a load, and complete becomes true only when the
 * "fbgame" end tag is seen.
 */
#include "gamedata/Fmloadg.h"

#include "common/GalText.h"
#include "gamedata/PlayerLookup.h"
#include "gamedata/ReadHelpers.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace {

// Clears the busy flag however a load ends, an exception included.
class BusyGuard {
public:
    // Sets the flag when constructed and clears it when destroyed, whatever the earlier value was.
    explicit BusyGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyGuard() { flag_ = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    bool& flag_;
};

// Reads the whole working copy into the buffer, which keeps its room from
// one load to the next; false when the file cannot be read.
bool readCopy(const std::string& path, std::string& text)
{
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    // Closer closes the file on every return path.
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    text.clear();
    struct stat st {};
    // The size is trusted only for a regular file of positive size. A pipe or an empty stat size
    // skips straight to the chunked read.
    if (::fstat(::fileno(file.get()), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        text.resize(static_cast<size_t>(st.st_size));
        // Shrunk to the bytes fread actually gave, so a short read leaves no zero filler at the
        // end.
        text.resize(std::fread(text.data(), 1, text.size(), file.get()));
    }
    // Whatever the size said, read on to the end: the file may have grown.
    std::array<char, 1 << 14> chunk;
    // Reads 16 KiB chunks until fread returns 0; this is also the whole read when no size was
    // known.
    for (size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0;)
        text.append(chunk.data(), got);
    // fread also returns 0 at end of file, so ferror is what tells a read error from a normal end;
    // a failed read returns false even if some text was read.
    return !std::ferror(file.get());
}

using Reader = void (TformLoadGame::*)(TXmlEventParser&);

// What a begin (or empty) element does: a section to enter, then a reader.
struct ElementAction {
    const char* section; // null: the section stays
    Reader reader;       // null: nothing to read
};

struct NamedAction {
    std::string_view name;
    ElementAction action;
};

// The actions by element name, in a small open-addressed table: one hash of
// the name and, nearly always, one comparison per element.
class ActionTable {
public:
    // Each name goes into its hash slot, or the next free slot by linear probing. With 43 names in
    // 128 slots, probe chains stay short, and free slots are always left for find to stop on.
    // "totals" has neither a section nor a reader, so it is found but does nothing.
    ActionTable()
    {
        using T = TformLoadGame;
        const NamedAction actions[] = {
            {"fbgame", {nullptr, &T::ReadFbgame}},
            {"venue", {nullptr, &T::ReadVenue}},
            {"officials", {nullptr, &T::ReadOfficials}},
            {"note", {nullptr, &T::ReadNote}},
            {"rules", {nullptr, &T::ReadRules}},
            {"team", {"team", &T::ReadTeam}},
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
            {"dnp", {"dnp", &T::ReadDnp}},
            {"player", {nullptr, &T::ReadPlayer}},
            {"scores", {"scores", nullptr}},
            {"score", {nullptr, &T::ReadScore}},
            {"fgas", {"fgas", nullptr}},
            {"fga", {nullptr, &T::ReadFga}},
            {"drives", {"drives", nullptr}},
            {"drive", {nullptr, &T::ReadDrive}},
            {"qtr", {"qtr", &T::ReadQtr}},
            {"plays", {"plays", nullptr}},
            {"play", {nullptr, &T::ReadPlay}},
            {"drivestart", {nullptr, &T::ReadDrivestart}},
            {"drivesum", {nullptr, &T::ReadDrivesum}},
            {"comment", {nullptr, &T::ReadComment}},
            {"downtogo", {nullptr, &T::ReadDowntogo}},
            {"qtrsummary", {"summary", &T::ReadQtrsummary}},
        };
        for (const NamedAction& a : actions) {
            size_t i = slotOf(a.name);
            // An empty name marks a free slot, so no table entry may have an empty name.
            while (!slots_[i].name.empty())
                i = (i + 1) % slots_.size();
            slots_[i] = a;
        }
    }

    // The action for a lower-cased element name, or null for an element the
    // reader does not know.
    const ElementAction* find(std::string_view name) const
    {
        // An empty name could never be told apart from a free slot, so it is refused before
        // hashing.
        if (name.empty())
            return nullptr;
        // Probes from the home slot until it finds the name or a free slot. This always ends,
        // because the table is never full.
        for (size_t i = slotOf(name);; i = (i + 1) % slots_.size()) {
            const NamedAction& slot = slots_[i];
            if (slot.name.empty())
                return nullptr;
            if (slot.name == name)
                return &slot.action;
        }
    }

private:
    static size_t slotOf(std::string_view name)
    {
        // The hash starts from the length and folds in each byte. Example "ko": 2*31+107 = 169,
        // then 169*31+111 = 5350, and 5350 % 128 = 102.
        size_t h = name.size();
        for (const char c : name)
            h = h * 31 + static_cast<unsigned char>(c);
        return h % 128;
    }
    std::array<NamedAction, 128> slots_{};
};

const ElementAction* findAction(std::string_view name)
{
    // Built once, on first use.
    static const ActionTable table;
    return table.find(name);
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
    // The reader state starts as it is at the beginning of a load, so that playText and the
    // counters are valid before any load.
    ResetLoadState();
}

void TformLoadGame::ResetLoadState()
{
    lastPlayText.clear();
    // -1 stands for "no play read yet", so the Finish step of ParseGameText copies nothing until a
    // play sets it.
    lastPlayIndex_ = -1;
    curQtr = 1;
    possTeam = 1;
    down = 0;
    togo = 0;
    timeoutsLeft = {3, 3};
    spotText.clear();
    // The clock and quarter start at the opening of the first quarter; readers update them as
    // plays come in.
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
    GalListFree(playTexts);
    model_.situation.qtr = 1;
}

bool TformLoadGame::LoadGameFile(const std::string& path)
{
    // A load already in progress refuses a second one, without touching any state.
    if (busy)
        return false;
    // complete and sourcePath are set before the checks, so a failed call still reports an
    // incomplete game for this path.
    complete = false;
    sourcePath = path;
    if (!isRegularFile(path))
        return false;

    workPath = pathJoin(context.programDir, context.workFile);
    // The parse reads the working copy rather than the original, so a file being rewritten
    // elsewhere is read as it was when copied.
    if (!copyFile(path, workPath)) {
        context.status("Error copying " + path);
        return false;
    }

    // busy is set only after the copy succeeds; the guard clears it on every exit, including
    // exceptions thrown from handlers.
    BusyGuard guard(busy);
    if (!readCopy(workPath, copyText_)) {
        // The copy is there but cannot be read: an empty, incomplete game.
        model_.gameReset(RESET_ALL);
        ResetLoadState();
        context.status("Error reading " + workPath);
        return false;
    }
    // copyText_ is a member, so its capacity is reused from one load to the next.
    return ParseGameText(copyText_);
}

bool TformLoadGame::ParseGameText(std::string_view text)
{
    // Safe to call on its own: busy may already be set by LoadGameFile.
    const bool wasBusy = busy;
    // The earlier value is kept so that, when called from LoadGameFile, Finish leaves busy set and
    // BusyGuard clears it.
    busy = true;
    // However the parse ends: busy back as it was, the last play's text taken.
    struct Finish {
        TformLoadGame& reader;
        bool wasBusy;
        // Runs on normal return and when a handler throws, so lastPlayText always holds the last
        // play read.
        ~Finish()
        {
            if (const std::string* text = reader.playTexts.item(reader.lastPlayIndex_))
                reader.lastPlayText = *text;
            reader.busy = wasBusy;
        }
    } finish{*this, wasBusy};

    complete = false;
    // The model and the reader state are both cleared before the parse, so nothing from an earlier
    // game survives into this one.
    model_.gameReset(RESET_ALL);
    ResetLoadState();
    parserGame.Reset = true;
    parserGame.FlushOnEOL = false;
    parserGame.PreserveWhiteSpace = false;
    // The callbacks run inside this call, and complete is set by the "fbgame" end event.
    parserGame.setInputText(text);
    return complete;
}

const std::string& TformLoadGame::playText(const PlayLine& line) const
{
    // Plays with no stored text get this static empty string, so the returned reference always
    // stays valid.
    static const std::string empty;
    const std::string* text = playTexts.item(line.textIndex);
    return text ? *text : empty;
}

void TformLoadGame::parserGameBeginElement(TXmlEventParser& sender, std::string_view entry)
{
    LowerName lower;
    const std::string_view name = lower(entry);
    const ElementAction* found = findAction(name);
    if (found == nullptr)
        return;
    const ElementAction& action = *found;
    // A listed section replaces the current one. A "player" inside "team" becomes "teamplayer"
    // instead, and the reader runs after the change, so it sees the new section.
    if (action.section)
        section = action.section;
    else if (name == "player" && section == "team")
        section = "teamplayer";
    if (action.reader)
        (this->*action.reader)(sender);
}

void TformLoadGame::parserGameEmptyElement(TXmlEventParser& sender, std::string_view entry)
{
    // An empty element is read like a begin element but gets no end event. An empty container such
    // as a self-closing "team" sets its section, and nothing clears it until some later
    // container's end tag.
    parserGameBeginElement(sender, entry);
}

void TformLoadGame::parserGameEndElement(TXmlEventParser&, std::string_view entry)
{
    LowerName lower;
    const std::string_view name = lower(entry);
    if (name == "player") {
        // curPlayer advances once per closed player and stops at playerSlots; from there,
        // currentPlayer hands out the scratch line.
        if (curPlayer < GameModel::playerSlots)
            ++curPlayer;
    } else if (name == "team" || name == "dnp" || name == "scores" || name == "drives" || name == "fgas" ||
               name == "plays" || name == "qtr") {
        // Closing any container element leaves its section, so elements that follow are read as
        // top-level ones.
        section.clear();
    } else if (name == "fbgame") {
        // The only place complete becomes true, so a file cut short reads as incomplete.
        complete = true;
    }
}

StatLine& TformLoadGame::currentPlayer()
{
    // An out-of-range slot gets a freshly cleared scratch line, so stray figures land nowhere in
    // the model.
    if (curPlayer < 0 || curPlayer >= GameModel::playerSlots) {
        scratchPlayer_ = StatLine{};
        return scratchPlayer_;
    }
    return model_.players[static_cast<size_t>(GameModel::clampSide(curTeam))][static_cast<size_t>(curPlayer)];
}

StatLine& TformLoadGame::statTarget()
{
    const auto team = static_cast<size_t>(GameModel::clampSide(curTeam));
    // Team totals in "team", the quarter line in "summary", and otherwise the current player's
    // line.
    if (section == "team")
        return model_.teamTotals[team];
    if (section == "summary")
        return model_.qtrLines[static_cast<size_t>(GameModel::clampQuarter(qtrNumber))][team];
    return currentPlayer();
}

TeamSummary& TformLoadGame::summaryTarget()
{
    const auto team = static_cast<size_t>(GameModel::clampSide(curTeam));
    // Quarter summaries inside "summary"; anywhere else, the whole-game summary of the side.
    if (section == "summary")
        return model_.qtrSummary[static_cast<size_t>(GameModel::clampQuarter(qtrNumber))][team];
    return model_.teamSummary[team];
}

int32_t TformLoadGame::addPlayText(std::string_view text)
{
    playTexts.emplace(text);
    // Returns the index of the text just added, counting from 0 after each reset: the first text
    // is 0.
    return textCount++;
}

void TformLoadGame::addPlayLine(PlayLine line)
{
    // clampQuarter keeps any quarter number inside the list array.
    playLists[static_cast<size_t>(GameModel::clampQuarter(qtrNumber))].add(std::move(line));
}

namespace {

std::string_view trimmedRight(std::string_view text)
{
    // Only spaces are trimmed; an all-space text becomes empty.
    const size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

} // namespace

const std::string& TformLoadGame::slotCheckKey(int team, int slot) const
{
    // Keyed by the short name it was made from, so sorting the player arrays
    // or a later load never leaves a stale key behind.
    CheckKeyCache& cache = checkKeys_[static_cast<size_t>(team)][static_cast<size_t>(slot)];
    const std::string& shortName = model_.players[static_cast<size_t>(team)][static_cast<size_t>(slot)].shortName;
    // Rebuilt whenever the slot's short name differs from the one the key was made from.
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
    // A blank name matches no player.
    if (GalIsBlank(name))
        return {};
    team = GameModel::clampSide(team);
    // Cut like the stored fields, so a name longer than them still finds its player.
    const std::string_view full = trimmedRight(name.substr(0, std::min(name.size(), StatLine::nameWidth)));
    std::string check = cutToWidth(name, StatLine::shortNameWidth);
    GalTrimRight(makeCheckName(check));

    const auto& slots = model_.players[static_cast<size_t>(team)];
    // The first non-blank slot matching by check key or by full name wins.
    for (int i = 0; i < GameModel::playerSlots; ++i) {
        const StatLine& slot = slots[static_cast<size_t>(i)];
        if (GalIsBlank(slot.shortName))
            continue;
        if (slotCheckKey(team, i) == check || trimmedRight(slot.name) == full)
            return slot.uniform;
    }
    return {};
}
