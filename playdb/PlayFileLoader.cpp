#include "playdb/PlayFileLoader.h"

#include "common/GalText.h"
#include "common/GalXml.h"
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
#include <limits>

TformLoadDir formLoadDir;

namespace {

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

// True when the element or attribute name, lower-cased, is the word; the
// names are compared where they stand, without a lower-cased copy.
bool nameIs(std::string_view name, std::string_view lowerWord)
{
    return asciiEqualsNoCase(name, lowerWord);
}

// Values are short: a plain loop beats a library search here.
bool holdsReference(std::string_view value)
{
    for (const char c : value)
        if (c == '&')
            return true;
    return false;
}

// Calls fn(name, value) for each attribute of the current element in
// document order, with the value decoded; fn compares names with nameIs.
template <class Fn> void forEachAttribute(TXmlEventParser& parser, Fn fn)
{
    std::string decoded;
    const int count = parser.GetAttrCount();
    for (int i = 1; i <= count; ++i) {
        const std::string_view name = parser.GetAttrName(i);
        std::string_view value = parser.GetAttrValue(i);
        if (holdsReference(value)) {
            decoded = GalXmlDecode(value);
            value = decoded;
        }
        fn(name, value);
    }
}

// A flag of the play files: yes when the value begins with an upper-case Y.
int32_t yesFlag(std::string_view value)
{
    return !value.empty() && value.front() == 'Y' ? 1 : 0;
}

// The tackle flags count only a value of exactly Y.
int32_t exactYes(std::string_view value)
{
    return value == "Y" ? 1 : 0;
}

int32_t firstCharacterCode(std::string_view value)
{
    return value.empty() ? 0 : static_cast<unsigned char>(value.front());
}

struct NamedCode {
    std::string_view name;
    int32_t code;
};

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
    return bits | codeNamed(downClasses, value, 0);
}

// Gains of continued plays add up; a sum past the 32-bit range stays at its limit.
int32_t saturatingAdd(int32_t a, int32_t b)
{
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

} // namespace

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
    return host_ ? *host_ : noHost;
}

void TformLoadDir::LoadDatabase()
{
    memoLog.free();
    loadDirPath = host().dbaDirectory();
    ClearDatabase();
    nameList.add(std::string());
    memoLog.add(loadDirPath);
    if (!isDirectory(loadDirPath))
        return;

    GalList<GalDirEntry> files;
    if (GalListDirectory(loadDirPath, "*.xpl", 1, files) != 0)
        showMessage(emptyFolderMessage, "Dunmarsh");
    for (const GalDirEntry& file : files)
        LoadPlayFile(file.name);

    // A missing conference list leaves the list empty, without a message.
    GalReadLines(pathJoin(host().dataDirectory(), "$conf$.fdr"), conferenceList);
}

void TformLoadDir::LoadPlayFile(const std::string& name)
{
    const std::string path = pathJoin(loadDirPath, name);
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
    if (nameIs(entry, "play"))
        readPlay(sender);
    else if (nameIs(entry, "tackle"))
        readTackle(sender);
    else if (nameIs(entry, "rush"))
        readPlayRecord(sender, PlayType::rush);
    else if (nameIs(entry, "pass"))
        readPlayRecord(sender, PlayType::pass);
    else if (nameIs(entry, "penalty"))
        readPenalty(sender);
    else if (nameIs(entry, "cont"))
        readContinuation(sender);
    else if (nameIs(entry, "pret"))
        readPlayRecord(sender, PlayType::puntReturn);
    else if (nameIs(entry, "kret"))
        readPlayRecord(sender, PlayType::kickReturn);
    else if (nameIs(entry, "iret"))
        readPlayRecord(sender, PlayType::interceptionReturn);
    else if (nameIs(entry, "fret"))
        readPlayRecord(sender, PlayType::fumbleReturn);
    else if (nameIs(entry, "fgret"))
        readPlayRecord(sender, PlayType::fieldGoalReturn);
    else if (nameIs(entry, "fga"))
        readPlayRecord(sender, PlayType::fieldGoal);
    else if (nameIs(entry, "punt"))
        readPlayRecord(sender, PlayType::punt);
    else if (nameIs(entry, "venue"))
        readVenue(sender);
}

void TformLoadDir::gamesParserEndElement(TXmlEventParser& /*sender*/, std::string_view /*entry*/)
{
    // End tags carry nothing for the database.
}

int32_t TformLoadDir::findGame(std::string_view gameId) const
{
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
    const int32_t found = names_.find(
        nameList, [](const std::string& name) -> const std::string& { return name; }, text);
    if (found >= 0)
        return found;
    nameList.add(std::string(text));
    return nameList.count() - 1;
}

void TformLoadDir::addTeam(const std::string& id, const std::string& name)
{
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
    forEachAttribute(parser, [&](std::string_view name, std::string_view value) {
        if (nameIs(name, "gameid"))
            game.gameId = storedField(value, GameRecord::idWidth);
        else if (nameIs(name, "date"))
            game.date = storedField(value, GameRecord::dateWidth);
        else if (nameIs(name, "visid"))
            game.visitorId = storedField(value, GameRecord::idWidth);
        else if (nameIs(name, "homeid"))
            game.homeId = storedField(value, GameRecord::idWidth);
        else if (nameIs(name, "visname"))
            game.visitorName = storedField(value, GameRecord::nameWidth);
        else if (nameIs(name, "homename"))
            game.homeName = storedField(value, GameRecord::nameWidth);
    });
    currentGameId = game.gameId;
    game.index = gameList.count();
    gameList.add(game);
    addTeam(game.visitorId, game.visitorName);
    addTeam(game.homeId, game.homeName);
}

void TformLoadDir::readPlay(TXmlEventParser& parser)
{
    playContext = PlayContext{};
    playContext.game = gameIndex(*this, currentGameId);
    forEachAttribute(parser, [&](std::string_view name, std::string_view value) {
        if (nameIs(name, "qtr"))
            playContext.quarter = leadingInt(value);
        else if (nameIs(name, "down"))
            playContext.down = leadingInt(value);
        else if (nameIs(name, "togo"))
            playContext.toGo = leadingInt(value);
        else if (nameIs(name, "ballon"))
            playContext.ballOn = leadingInt(value);
        else if (nameIs(name, "dcontext"))
            playContext.downContext = downContextOf(value);
    });
}

void TformLoadDir::readPlayRecord(TXmlEventParser& parser, int32_t type)
{
    PlayRecord play;
    play.context = playContext;
    play.type = type;
    const bool readsFirst = type == PlayType::rush || type == PlayType::pass || type == PlayType::punt;
    forEachAttribute(parser, [&](std::string_view name, std::string_view value) {
        if (nameIs(name, "team")) {
            play.context.team = teamIndex(*this, value);
        } else if (nameIs(name, "name")) {
            play.player = internName(value);
        } else if (nameIs(name, "gain")) {
            play.gain = leadingInt(value);
        } else if (nameIs(name, "first")) {
            if (readsFirst)
                play.first = yesFlag(value);
        } else if (nameIs(name, "score")) {
            if (type != PlayType::punt)
                play.score = yesFlag(value);
        } else if (nameIs(name, "inside20")) {
            if (type == PlayType::punt)
                play.score = yesFlag(value);
        } else if (nameIs(name, "qbname")) {
            if (type == PlayType::pass)
                play.passer = internName(value);
        } else if (nameIs(name, "result")) {
            if (type == PlayType::pass)
                play.result = codeNamed(passResults, value, PassResult::none);
            else if (type == PlayType::fieldGoal)
                play.result = codeNamed(fieldGoalResults, value, FieldGoalResult::none);
        }
    });
    play.index = playList.count();
    playList.add(play);
}

void TformLoadDir::readContinuation(TXmlEventParser& parser)
{
    // Nothing to continue before the first play of a load.
    PlayRecord* last = playList.item(playList.count() - 1);
    if (last == nullptr || last->type == PlayType::fumbleReturn)
        return;
    PlayRecord more;
    forEachAttribute(parser, [&](std::string_view name, std::string_view value) {
        if (nameIs(name, "team"))
            more.context.team = teamIndex(*this, value);
        else if (nameIs(name, "name"))
            more.player = internName(value);
        else if (nameIs(name, "gain"))
            more.gain = leadingInt(value);
        else if (nameIs(name, "first"))
            more.first = yesFlag(value);
        else if (nameIs(name, "score"))
            more.score = yesFlag(value);
    });
    const std::string joined = nameAt(*this, last->player) + "+" + nameAt(*this, more.player);
    const int32_t player = internName(cutField(joined, PlayRecord::joinedNameWidth));
    // Interning may have grown nameList, never playList: last is still good.
    last->player = player;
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
    forEachAttribute(parser, [&](std::string_view name, std::string_view value) {
        if (nameIs(name, "team")) {
            penalty.team = teamIndex(*this, value);
        } else if (nameIs(name, "code")) {
            penalty.code = internName(value);
            code.assign(value);
        } else if (nameIs(name, "pentype")) {
            penalty.description = internName(asciiUpper(penaltyDescription(code, value)));
        } else if (nameIs(name, "result")) {
            penalty.result = firstCharacterCode(value);
        } else if (nameIs(name, "special")) {
            penalty.special = firstCharacterCode(value);
        } else if (nameIs(name, "yards")) {
            penalty.yards = leadingInt(value);
        } else if (nameIs(name, "first")) {
            penalty.first = yesFlag(value);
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
    forEachAttribute(parser, [&](std::string_view name, std::string_view value) {
        if (nameIs(name, "team")) {
            tackle.team = teamIndex(*this, value);
        } else if (nameIs(name, "name")) {
            tackle.player = internName(value);
        } else if (nameIs(name, "context")) {
            tackle.tackleContext = codeNamed(tackleContexts, value, tackle.tackleContext);
        } else if (nameIs(name, "sack")) {
            tackle.sack = exactYes(value);
            if (tackle.sack)
                tackle.tackleContext = TackleContext::sack;
        } else if (nameIs(name, "tfl")) {
            tackle.tackleForLoss = exactYes(value);
        } else if (nameIs(name, "ff")) {
            tackle.forcedFumble = exactYes(value);
        } else if (nameIs(name, "assist")) {
            tackle.assist = exactYes(value);
        }
    });
    tackle.index = tackleList.count();
    tackleList.add(tackle);
}
