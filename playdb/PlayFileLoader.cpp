/*
 * Loads the play analysis database: LoadDatabase clears the lists, seeds nameList with the empty
 * text, then feeds each *.xpl file of the host's dba folder to gamesParser, whose begin-element
 * callback routes every element to a reader. A venue element adds a game and its two teams and
 * makes that game current. A play element resets playContext, which each following rush, pass,
 * return, kick, penalty and tackle element copies into its own record. Records refer to games,
 * teams and interned texts by list position, found through the position indexes. A continuation
 * element merges into the last play instead of adding one.
 */
#include "playdb/PlayFileLoader.h"

#include "common/GalText.h"
#include "common/XmlAttributes.h"
#include "platform/AsciiCase.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "playdb/FieldText.h"
#include "playdb/PenaltyTypes.h"
#include "playdb/PlayFileError.h"
#include "playdb/PlayLookups.h"

#include <cerrno>
#include <cstring>

TformLoadDir formLoadDir;

namespace {

// Shown when listing the *.xpl files returns a nonzero result.
constexpr const char* emptyFolderMessage =
    "Run Corbanel | File | Update analysis database to update the statistics for play analysis reports.";

// Stands in while no main window is attached: nothing to load, no rules.
class NoLoadDirHost : public LoadDirHost {
public:
    std::string dataDirectory() const override { return {}; }
    std::string dbaDirectory() const override { return {}; }
    const GalList<std::string>& penaltyCodeLines() const override { return noLines_; }
    bool isArenaRules() const override { return false; }
    bool isCanadianRules() const override { return false; }

private:
    GalList<std::string> noLines_;
};

const NoLoadDirHost noHost;

// A flag of the play files: yes when the value begins with an upper-case Y.
int32_t yesFlag(std::string_view value)
{
    return isYes(value) ? 1 : 0;
}

// The tackle flags count only a value of exactly Y.
int32_t exactYes(std::string_view value)
{
    return value == "Y" ? 1 : 0;
}

// The byte goes through unsigned char, so a byte above 127 gives 128 to 255 and never a negative
// code; e.g. "Declined" gives 68.
int32_t firstCharacterCode(std::string_view value)
{
    return value.empty() ? 0 : static_cast<unsigned char>(value.front());
}

struct NamedCode {
    std::string_view name;
    int32_t code;
};

// Exact, case-sensitive match, first entry wins; the fallback lets a caller keep a value it
// already holds, as readTackle does with its current context.
template <size_t N> int32_t codeNamed(const NamedCode (&table)[N], std::string_view value, int32_t otherwise)
{
    for (const NamedCode& entry : table)
        if (entry.name == value)
            return entry.code;
    return otherwise;
}

constexpr NamedCode passResults[] = {
    {"COMP", PassResult::complete}, {"INC", PassResult::incomplete},  {"GROUND", PassResult::grounded},
    {"BRUP", PassResult::brokenUp}, {"DROP", PassResult::dropped},    {"SACK", PassResult::sacked},
    {"FUMB", PassResult::fumbled},  {"INT", PassResult::intercepted},
};

constexpr NamedCode fieldGoalResults[] = {
    {"GOOD", FieldGoalResult::good},          {"MISSED", FieldGoalResult::missed},
    {"BLOCKED", FieldGoalResult::blocked},    {"RETURNED", FieldGoalResult::returned},
    {"4PTG", FieldGoalResult::fourPointGood}, {"4PTM", FieldGoalResult::fourPointMissed},
    {"ROUGE", FieldGoalResult::rouge},        {"NETRCV", FieldGoalResult::netReceived},
};

// Several names share one code, so the stored context cannot tell KO from NETRCV or PUNT from FGA.
constexpr NamedCode tackleContexts[] = {
    {"RUSH", TackleContext::rush},    {"PASS", TackleContext::pass},        {"SACK", TackleContext::sack},
    {"KO", TackleContext::kickoff},   {"NETRCV", TackleContext::kickoff},   {"PUNT", TackleContext::punt},
    {"FGA", TackleContext::punt},     {"INT", TackleContext::interception}, {"FUMB", TackleContext::fumble},
    {"OWNFR", TackleContext::fumble}, {"PEN", TackleContext::penalty},
};

constexpr NamedCode downClasses[] = {
    {"2L", DownContext::secondLong}, {"2M", DownContext::secondMedium}, {"2S", DownContext::secondShort},
    {"3L", DownContext::thirdLong},  {"3M", DownContext::thirdMedium},  {"3S", DownContext::thirdShort},
};

// The down bit from the first character, then the class bit of an exact class text.
int32_t downContextOf(std::string_view value)
{
    int32_t bits = 0;
    if (!value.empty()) {
        switch (value.front()) {
        case '1':
            bits = DownContext::firstDown;
            break;
        case '2':
            bits = DownContext::secondDown;
            break;
        case '3':
            bits = DownContext::thirdDown;
            break;
        case '4':
            bits = DownContext::fourthDown;
            break;
        default:
            break;
        }
    }
    // For example, "3L" gives thirdDown 0x4 from the '3' plus thirdLong 0x100 from the table, so
    // 0x104. "3" alone gives 0x4, and "3X" also gives 0x4, because the class text must match
    // whole.
    return bits | codeNamed(downClasses, value, 0);
}

} // namespace

// Both handlers capture this; with copying deleted, they always refer to the loader that owns the
// parser.
TformLoadDir::TformLoadDir()
{
    gamesParser.OnBeginElement = [this](TXmlEventParser& sender, std::string_view entry) {
        gamesParserBeginElement(sender, entry);
    };
    gamesParser.OnEndElement = [this](TXmlEventParser& sender, std::string_view entry) {
        gamesParserEndElement(sender, entry);
    };
    // Nothing is bound to OnEmptyElement: a self-closing element carries no data here.
}

void TformLoadDir::setHost(const LoadDirHost* host)
{
    host_ = host;
}

const LoadDirHost& TformLoadDir::host() const
{
    // Callers never have to test for a missing host.
    return host_ ? *host_ : noHost;
}

void TformLoadDir::LoadDatabase()
{
    memoLog.free();
    loadDirPath = host().dbaDirectory();
    ClearDatabase();
    // Position 0 becomes the empty text, so a record whose name field was never set (0 by default)
    // reads as no name.
    nameList.add(std::string());
    memoLog.add(loadDirPath);
    // Returning here also skips the conference list, which ClearDatabase has already emptied.
    if (!isDirectory(loadDirPath))
        return;

    GalList<GalDirEntry> files;
    // Even after the message, the loop below still runs over whatever the listing put in files.
    if (GalListDirectory(loadDirPath, "*.xpl", 1, files) != 0)
        showMessage(emptyFolderMessage, "Dunmarsh");
    // All files feed the same lists, so a game or team named in one file is found by plays in the
    // next.
    for (const GalDirEntry& file : files)
        LoadPlayFile(file.name);

    // A missing conference list leaves the list empty, without a message.
    GalReadLines(pathJoin(host().dataDirectory(), "$conf$.fdr"), conferenceList);
}

void TformLoadDir::LoadPlayFile(const std::string& name)
{
    const std::string path = pathJoin(loadDirPath, name);
    // Cleared first so that a failure which sets no error code gets the generic text, not a stale
    // one.
    errno = 0;
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) {
        const int error = errno;
        throw PlayFileError(strFormat("Cannot open file \"%s\". %s", path.c_str(),
                                      error != 0 ? std::strerror(error) : "The file cannot be read."));
    }
    gamesParser.Reset = true;
    gamesParser.FlushOnEOL = false;
    gamesParser.PreserveWhiteSpace = false;
    gamesParser.setInputText(*text);
}

void TformLoadDir::ClearDatabase()
{
    gameList.free();
    teamList.free();
    conferenceList.free();
    playList.free();
    nameList.free();
    penaltyList.free();
    tackleList.free();
    // The indexes are cleared with their lists; otherwise positions from a previous load would
    // point into the wrong records or past the end.
    gameIds_.clear();
    teamIds_.clear();
    names_.clear();
}

std::string TformLoadDir::penaltyDescription(std::string_view code, std::string_view defaultText) const
{
    return penaltyDescriptionIn(host().penaltyCodeLines(), code, defaultText);
}

void TformLoadDir::gamesParserBeginElement(TXmlEventParser& sender, std::string_view entry)
{
    // Unknown elements are skipped; rushes, passes, returns and kicks share readPlayRecord and
    // differ only in the type passed.
    if (isName(entry, "play"))
        readPlay(sender);
    else if (isName(entry, "tackle"))
        readTackle(sender);
    else if (isName(entry, "rush"))
        readPlayRecord(sender, PlayType::rush);
    else if (isName(entry, "pass"))
        readPlayRecord(sender, PlayType::pass);
    else if (isName(entry, "penalty"))
        readPenalty(sender);
    else if (isName(entry, "cont"))
        readContinuation(sender);
    else if (isName(entry, "pret"))
        readPlayRecord(sender, PlayType::puntReturn);
    else if (isName(entry, "kret"))
        readPlayRecord(sender, PlayType::kickReturn);
    else if (isName(entry, "iret"))
        readPlayRecord(sender, PlayType::interceptionReturn);
    else if (isName(entry, "fret"))
        readPlayRecord(sender, PlayType::fumbleReturn);
    else if (isName(entry, "fgret"))
        readPlayRecord(sender, PlayType::fieldGoalReturn);
    else if (isName(entry, "fga"))
        readPlayRecord(sender, PlayType::fieldGoal);
    else if (isName(entry, "punt"))
        readPlayRecord(sender, PlayType::punt);
    else if (isName(entry, "venue"))
        readVenue(sender);
}

void TformLoadDir::gamesParserEndElement(TXmlEventParser& /*sender*/, std::string_view /*entry*/)
{
    // End tags carry nothing for the database.
}

int32_t TformLoadDir::findGame(std::string_view gameId) const
{
    // A result below 0 means no match; gameIndex turns it into 0.
    return gameIds_.find(
        gameList, [](const GameRecord& game) -> const std::string& { return game.gameId; }, gameId);
}

int32_t TformLoadDir::findTeam(std::string_view teamId) const
{
    return teamIds_.find(
        teamList, [](const TeamRecord& team) -> const std::string& { return team.id; }, teamId);
}

int32_t TformLoadDir::internName(std::string_view text)
{
    // Each distinct text is stored once. Interning "SMITH" twice returns the same position, and a
    // new text gets the count before the add.
    const int32_t found = names_.find(
        nameList, [](const std::string& name) -> const std::string& { return name; }, text);
    if (found >= 0)
        return found;
    nameList.add(std::string(text));
    return nameList.count() - 1;
}

void TformLoadDir::addTeam(const std::string& id, const std::string& name)
{
    // The lookup uses the id as given, while storage cuts it to idWidth; readVenue passes ids it
    // has already cut to the same width, so the two agree.
    if (findTeam(id) >= 0)
        return; // a known team keeps the name of the first game that named it
    TeamRecord team;
    team.index = teamList.count();
    team.id = storedField(id, TeamRecord::idWidth);
    team.name = storedField(name, TeamRecord::nameWidth);
    teamList.add(std::move(team));
}

void TformLoadDir::readVenue(TXmlEventParser& parser)
{
    GameRecord game;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("gameid"))
            game.gameId = storedField(a.value(), GameRecord::idWidth);
        else if (a.is("date"))
            game.date = storedField(a.value(), GameRecord::dateWidth);
        else if (a.is("visid"))
            game.visitorId = storedField(a.value(), GameRecord::idWidth);
        else if (a.is("homeid"))
            game.homeId = storedField(a.value(), GameRecord::idWidth);
        else if (a.is("visname"))
            game.visitorName = storedField(a.value(), GameRecord::nameWidth);
        else if (a.is("homename"))
            game.homeName = storedField(a.value(), GameRecord::nameWidth);
    });
    // Plays that follow, in this file and in later files until the next venue, are tied to this
    // game.
    currentGameId = game.gameId;
    game.index = gameList.count();
    // A repeated game id adds another record, but lookups still return the first one.
    gameList.add(game);
    // Visitor before home, so a new visitor gets the lower team position.
    addTeam(game.visitorId, game.visitorName);
    addTeam(game.homeId, game.homeName);
}

void TformLoadDir::readPlay(TXmlEventParser& parser)
{
    // Each play starts from a blank context, so a value missing on this element is 0 rather than
    // the last play's.
    playContext = PlayContext{};
    // An unknown or empty current game id resolves to game 0.
    playContext.game = gameIndex(*this, currentGameId);
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("qtr"))
            playContext.quarter = a.number();
        else if (a.is("down"))
            playContext.down = a.number();
        else if (a.is("togo"))
            playContext.toGo = a.number();
        else if (a.is("ballon"))
            playContext.ballOn = a.number();
        else if (a.is("dcontext"))
            playContext.downContext = downContextOf(a.value());
    });
}

void TformLoadDir::readPlayRecord(TXmlEventParser& parser, int32_t type)
{
    PlayRecord play;
    play.context = playContext;
    play.type = type;
    // Only rush, pass and punt keep the first-down flag; a first attribute on a kick return is
    // ignored and first stays 0.
    const bool readsFirst = type == PlayType::rush || type == PlayType::pass || type == PlayType::punt;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("team")) {
            // The team goes into the record's own copy of the context; playContext keeps team 0
            // for the next record.
            play.context.team = teamIndex(*this, a.value());
        } else if (a.is("name")) {
            play.player = internName(a.value());
        } else if (a.is("gain")) {
            play.gain = a.number();
        } else if (a.is("first")) {
            if (readsFirst)
                play.first = yesFlag(a.value());
        } else if (a.is("score")) {
            // A punt ignores score and stores inside20 there instead, so for punts score counts
            // kicks downed inside the 20.
            if (type != PlayType::punt)
                play.score = yesFlag(a.value());
        } else if (a.is("inside20")) {
            if (type == PlayType::punt)
                play.score = yesFlag(a.value());
        } else if (a.is("qbname")) {
            if (type == PlayType::pass)
                play.passer = internName(a.value());
        } else if (a.is("result")) {
            // Only passes and field goals map result; an unlisted text gives none (0), and other
            // types keep 0.
            if (type == PlayType::pass)
                play.result = codeNamed(passResults, a.value(), PassResult::none);
            else if (type == PlayType::fieldGoal)
                play.result = codeNamed(fieldGoalResults, a.value(), FieldGoalResult::none);
        }
    });
    // index is the load position; sortPlaysByGain keeps it with the record.
    play.index = playList.count();
    playList.add(play);
}

void TformLoadDir::readContinuation(TXmlEventParser& parser)
{
    // Nothing to continue before the first play of a load.
    PlayRecord* last = playList.item(playList.count() - 1);
    // A continuation after a fumble return is dropped, name and values alike.
    if (last == nullptr || last->type == PlayType::fumbleReturn)
        return;
    PlayRecord more;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("team"))
            more.context.team = teamIndex(*this, a.value());
        else if (a.is("name"))
            more.player = internName(a.value());
        else if (a.is("gain"))
            more.gain = a.number();
        else if (a.is("first"))
            more.first = yesFlag(a.value());
        else if (a.is("score"))
            more.score = yesFlag(a.value());
    });
    // Names join in order: SMITH then JONES gives SMITH+JONES, and a further continuation gives
    // SMITH+JONES+BROWN. The whole text is cut to joinedNameWidth before interning.
    const std::string joined = nameAt(*this, last->player) + "+" + nameAt(*this, more.player);
    const int32_t player = internName(cutField(joined, PlayRecord::joinedNameWidth));
    // Interning may have grown nameList, never playList: last is still good.
    last->player = player;
    // Only name, gain, first and score merge; gains 7 and 5 give 12, and two first downs give
    // first 2.
    last->gain = saturatingAdd(last->gain, more.gain);
    last->first = saturatingAdd(last->first, more.first);
    last->score = saturatingAdd(last->score, more.score);
}

void TformLoadDir::readPenalty(TXmlEventParser& parser)
{
    PenaltyRecord penalty;
    penalty.context = playContext;
    penalty.type = PlayType::penalty;
    // A pentype met before the code is looked up with the empty code.
    std::string code;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("team")) {
            penalty.team = teamIndex(*this, a.value());
        } else if (a.is("code")) {
            code.assign(a.value());
            // The code is interned as written; only the description is upper-cased.
            penalty.code = internName(code);
        } else if (a.is("pentype")) {
            // The element's own text is the default, so a code missing from the code list still
            // gets a description: this text, upper-cased.
            penalty.description = internName(asciiUpper(penaltyDescription(code, a.value())));
        } else if (a.is("result")) {
            // "Accepted" stores 65, the code of 'A'; an empty result stores 0.
            penalty.result = firstCharacterCode(a.value());
        } else if (a.is("special")) {
            penalty.special = firstCharacterCode(a.value());
        } else if (a.is("yards")) {
            penalty.yards = a.number();
        } else if (a.is("first")) {
            penalty.first = yesFlag(a.value());
        }
    });
    penalty.index = penaltyList.count();
    penaltyList.add(penalty);
}

void TformLoadDir::readTackle(TXmlEventParser& parser)
{
    TackleRecord tackle;
    tackle.context = playContext;
    tackle.tackleContext = TackleContext::penalty;
    // In document order: a sack sets the context, and a context after it sets it again.
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("team")) {
            tackle.team = teamIndex(*this, a.value());
        } else if (a.is("name")) {
            tackle.player = internName(a.value());
        } else if (a.is("context")) {
            // An unknown context text keeps the value held so far; after sack="Y", an unknown
            // context leaves sack.
            tackle.tackleContext = codeNamed(tackleContexts, a.value(), tackle.tackleContext);
        } else if (a.is("sack")) {
            // Only exactly Y counts: "y" or "YES" give 0 and leave the context unchanged.
            tackle.sack = exactYes(a.value());
            if (tackle.sack)
                tackle.tackleContext = TackleContext::sack;
        } else if (a.is("tfl")) {
            tackle.tackleForLoss = exactYes(a.value());
        } else if (a.is("ff")) {
            tackle.forcedFumble = exactYes(a.value());
        } else if (a.is("assist")) {
            tackle.assist = exactYes(a.value());
        }
    });
    tackle.index = tackleList.count();
    tackleList.add(tackle);
}
