#pragma once

#include "common/GalList.h"
#include "common/XmlEventParser.h"
#include "gamedata/GameModel.h"
#include "gamedata/LoadContext.h"
#include "platform/FileReplacer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Velmora's game reader: reads a game file (root element fbgame) once, writes
// this run's working copy from those bytes, resets the game model and fills
// it from them, one element event at a time. A plain class, testable without
// a window; the viewer uses the program's instance.
class TformLoadGame {
public:
    // Fills the model it is given (the program's reader fills gameModel).
    explicit TformLoadGame(GameModel& model);
    TformLoadGame(const TformLoadGame&) = delete;
    TformLoadGame& operator=(const TformLoadGame&) = delete;

    const std::string caption = "Load game";

    // What the reader needs of the windows; the viewer wires it up.
    LoadContext context;

    TXmlEventParser parserGame;

    // Reader state; the viewer reads it after a complete load.
    std::string sourcePath;
    std::string workPath;
    std::string fbgameSource, fbgameVersion, fbgameGenerated;
    std::string gameId;
    std::string conf;         // one text for both teams: the last team element wins
    std::string lastPlayText; // the scoreboard's last play
    int32_t curQtr = 1;       // number of periods in the line score
    int32_t possTeam = 1;     // from downtogo
    int32_t down = 0, togo = 0;
    std::array<int32_t, 2> timeoutsLeft{3, 3};
    std::string spotText;
    std::string clockText = "15:00";
    bool complete = false; // the end of the root element was seen
    bool busy = false;     // a load is under way
    // Current slot of curTeam; playerSlots once a side's slots are used up,
    // and then further players are refused.
    int32_t curPlayer = 0;
    int32_t curTeam = 0;
    int32_t noteCount = 0;
    int32_t qtrNumber = 0; // always 0 to 5: higher quarter numbers file under 5
    int32_t textCount = 0;
    int32_t summaryCount = 0;
    // "", "team", "teamplayer", "dnp", "scores", "fgas", "drives", "plays", "qtr" or "summary".
    std::string section;
    std::array<GalList<PlayLine>, GameModel::periodSlots> playLists; // by quarter number
    GalList<std::string> playTexts;                                  // by a line's textIndex

    // Loads a game file; true only when the whole document was read (the end
    // of fbgame seen) and the working copy written from the same bytes. Once
    // a load has completed, a load that fails leaves the model, the play
    // lists and texts, the live situation, the arena flag and the working
    // copy as the last complete load left them: the scoring program rewrites
    // the file while it is followed, so a load can meet half a file, and the
    // copy is written only after a whole parse. Until then a load copies the
    // file first and leaves what its parse read, whole or not (a reset,
    // partly filled model). A failed copy leaves the model as it was and
    // tells the status line where to and why: "Error copying <file> to
    // <copy>: <reason>". Returns false at once while a load is under way.
    bool LoadGameFile(const std::string& path);
    // Resets the model and the reader state and parses a whole game text,
    // giving back the last complete game when the text is not whole, as
    // LoadGameFile does: the part of LoadGameFile after the file was read
    // and copied.
    bool ParseGameText(std::string_view text);
    void ResetLoadState();

    // The text of a play line; an empty text for an index outside playTexts.
    const std::string& playText(const PlayLine& line) const;

    void parserGameBeginElement(TXmlEventParser& sender, std::string_view entry);
    void parserGameEmptyElement(TXmlEventParser& sender, std::string_view entry);
    void parserGameEndElement(TXmlEventParser& sender, std::string_view entry);

    // The uniform of the team's player whose check key or name matches; empty
    // when none does (and for a blank name).
    std::string UniForName(int team, std::string_view name) const;

    GameModel& model() { return model_; }
    const GameModel& model() const { return model_; }

    // Element readers: header, rules, teams and rosters.
    void ReadFbgame(TXmlEventParser& parser);
    void ReadVenue(TXmlEventParser& parser);
    void ReadOfficials(TXmlEventParser& parser);
    void ReadNote(TXmlEventParser& parser);
    void ReadRules(TXmlEventParser& parser);
    void ReadTeam(TXmlEventParser& parser);
    void ReadLinescore(TXmlEventParser& parser);
    void ReadDnp(TXmlEventParser& parser);
    void ReadPlayer(TXmlEventParser& parser);
    // Statistics.
    void ReadFirstdowns(TXmlEventParser& parser);
    void ReadPenalties(TXmlEventParser& parser);
    void ReadConversions(TXmlEventParser& parser);
    void ReadMisc(TXmlEventParser& parser);
    void ReadRedzone(TXmlEventParser& parser);
    void ReadFumbles(TXmlEventParser& parser);
    void ReadRush(TXmlEventParser& parser);
    void ReadPass(TXmlEventParser& parser);
    void ReadRcv(TXmlEventParser& parser);
    void ReadPunt(TXmlEventParser& parser);
    void ReadKo(TXmlEventParser& parser);
    void ReadPr(TXmlEventParser& parser);
    void ReadKr(TXmlEventParser& parser);
    void ReadIr(TXmlEventParser& parser);
    void ReadFr(TXmlEventParser& parser);
    void ReadPat(TXmlEventParser& parser);
    void ReadFg(TXmlEventParser& parser);
    void ReadDefense(TXmlEventParser& parser);
    void ReadScoring(TXmlEventParser& parser);
    void ReadQtrsummary(TXmlEventParser& parser);
    // Scoring plays, field-goal attempts, drives.
    void ReadScore(TXmlEventParser& parser);
    void ReadFga(TXmlEventParser& parser);
    void ReadDrive(TXmlEventParser& parser);
    // Play-by-play and the live situation.
    void ReadQtr(TXmlEventParser& parser);
    void ReadPlay(TXmlEventParser& parser);
    void ReadDrivestart(TXmlEventParser& parser);
    void ReadDrivesum(TXmlEventParser& parser);
    void ReadComment(TXmlEventParser& parser);
    void ReadPlayScore(TXmlEventParser& parser);
    void ReadDowntogo(TXmlEventParser& parser);

private:
    // What a game carries into the parse of the next: the rule defaults and
    // the texts a file may leave out.
    struct CarryIn {
        GameRules defaultRules;
        std::string fbgameSource, fbgameVersion, fbgameGenerated, gameId, conf;
    };
    CarryIn carryIn() const;
    // The last game read whole: its bytes and what it was read with, so that
    // a load that fails can read it again as it was.
    struct WholeGame {
        std::string bytes;
        size_t length = 0;
        CarryIn carryIn;
    };
    void keepWhole(size_t length, const CarryIn& before);
    // Parses the text; when it is not whole (or the parse throws), the last
    // whole game is read again in its place. True for a whole parse.
    bool parseOrGiveBack(std::string_view text);
    void giveBackLastWhole();
    void handOnArenaRules();
    // Resets the model and the reader state and parses the text.
    void parseText(std::string_view text);

    // ResetLoadState but for the play lists and texts.
    void resetReaderState();
    // The slot of curTeam and curPlayer, or a scratch line once the side's
    // slots are used up (so a refused player's values go nowhere).
    StatLine& currentPlayer();
    // Where a statistics-line element goes in the current section.
    StatLine& statTarget();
    TeamSummary& summaryTarget();
    // The end of a qtr: the section is left, and an overtime's statistics
    // are added into the fifth quarter's.
    void endQtr();
    // Adds the statistics of the qtr numbered above 5 that is being read, if
    // any, into the fifth quarter's lines and summaries, and ends it.
    void foldOvertime();
    // Appends a text to playTexts and gives its index.
    int32_t addPlayText(std::string_view text);
    // A new line of the kind at the end of the current quarter's list, to be
    // filled in place.
    PlayLine& newPlayLine(int32_t kind);
    // Empties the play lists and texts for a parse that refills them: the
    // lines and texts of the parse before stay in place, to be overwritten
    // one by one (their strings keep their room), and endPlayLists drops
    // what the new parse did not overwrite.
    void beginPlayLists();
    void endPlayLists();
    // The text of the last play that does not start a drive, or null.
    const std::string* lastPlay() const;

    // UniForName for the readers, from an index of each side's slots that a
    // parse makes when first asked and drops when a player element or a reset
    // changes the slots (rosterChanged); nothing else changes them while a
    // parse runs, so a game's scoring plays and field-goal attempts all look
    // their players up in the one index made after its rosters.
    std::string uniformWhileReading(int team, std::string_view name) const;
    void rosterChanged();
    void buildUniformIndex(int team) const;
    // The first slot of each text among a side's slots: a small open-addressed
    // table of views, so a look-up is one hash and nearly always one compare.
    class FirstSlots {
    public:
        // Empty, with room for that many texts.
        void reset(size_t texts);
        // A text already there keeps its slot: add slots in order.
        void add(std::string_view text, int slot);
        // The text's slot, or playerSlots when it is not there.
        int find(std::string_view text) const;

    private:
        struct Entry {
            std::string_view text;
            int slot = -1; // -1: a free entry
        };
        size_t home(std::string_view text) const;
        std::vector<Entry> entries_;
    };
    struct UniformIndex {
        bool valid = false;
        // The slots' check keys (viewed in checkKeys_) and their names
        // without trailing blanks (viewed in the model); what they view stays
        // as it is while the index is valid.
        FirstSlots byKey;
        FirstSlots byName;
    };
    mutable std::array<UniformIndex, GameModel::sides> uniformIndex_;

    // The check key of a slot's short name, made once per short name.
    const std::string& slotCheckKey(int team, int slot) const;
    struct CheckKeyCache {
        bool valid = false;
        std::string shortName;
        std::string key;
    };
    mutable std::array<std::array<CheckKeyCache, GameModel::playerSlots>, GameModel::sides> checkKeys_;

    GameModel& model_;
    std::unique_ptr<WholeGame> lastWhole_; // none until a load completes
    // The arena flag of the parse's rules element, handed on once the parse
    // is kept; none without a rules element.
    std::optional<bool> arenaRules_;
    StatLine scratchPlayer_;
    std::string sourceBytes_; // the game file's bytes, room kept between loads
    // The working copy, written from the bytes a load has read: its path
    // always holds a whole game or nothing, it is never read-only, and the
    // file of the copy before is kept for the next write, as a game followed
    // live is written every few seconds.
    FileReplacer workingCopy_{{.durable = false, .keepPermissions = false, .keepSpare = true}};
    // The text indices of the plays' texts, in order: once the parse ends, the
    // last of them that does not start a drive gives lastPlayText.
    std::vector<int32_t> playTextIndices_;
    // During a parse, the lines of each list this parse has filled; the
    // lists' and playTexts' items past them (up to their counts) are the
    // parse before's, overwritten as the parse goes on.
    std::array<int, GameModel::periodSlots> linesFilled_{};
    // A drive start's poss value, kept past its attribute.
    std::string possText_;
    // Inside a qtr numbered above 5, its quarter statistics are read into
    // these, as into a quarter of their own, and added into the fifth
    // quarter's when it ends.
    bool inOvertime_ = false;
    std::array<StatLine, GameModel::sides> overtimeLines_;
    std::array<TeamSummary, GameModel::sides> overtimeSummary_;
};

// The program's game reader.
extern TformLoadGame formLoadGame;
