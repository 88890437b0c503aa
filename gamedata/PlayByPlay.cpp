// The game reader's play-by-play lines (per quarter) and the live situation.
#include "gamedata/GameReader.h"

#include "common/XmlAttributes.h"
#include "gamedata/DisplayText.h"
#include "gamedata/ReadHelpers.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// A line's text put together from a few parts ("%s" and "%i"), in room of
// its own: a part that would not fit is cut (none does: the parts are names
// and fields of bounded width and numbers).
class LineText {
public:
    LineText& operator<<(std::string_view part)
    {
        const size_t n = std::min(part.size(), chars_.size() - size_);
        std::copy_n(part.data(), n, chars_.data() + size_);
        size_ += n;
        return *this;
    }
    LineText& operator<<(int32_t number)
    {
        const auto result = std::to_chars(chars_.data() + size_, chars_.data() + chars_.size(), number);
        if (result.ec == std::errc())
            size_ = static_cast<size_t>(result.ptr - chars_.data());
        return *this;
    }
    std::string_view text() const { return {chars_.data(), size_}; }

private:
    std::array<char, 160> chars_;
    size_t size_ = 0;
};

bool isDigit(char c)
{
    return static_cast<unsigned char>(c - '0') <= 9;
}

// The spot part: at most its first three characters.
void storeSpot(std::string& spot, std::string_view part)
{
    spot.assign(part.data(), std::min(part.size(), PlayLine::spotWidth));
}

// A play's context: team, down, to go and spot, as splitParts<4> and readInt
// give them from the decoded value. The usual shape, a team part, two plain
// numbers and a spot ("V,1,10,H35"), is read in one pass from the value as
// written; any other (a reference included, which can only stand in the
// team or spot part of that shape) goes through the split.
void readPlayContext(const ElementAttr& a, PlayLine& line)
{
    const std::string_view written = a.written();
    const char* const begin = written.data();
    const char* const end = begin + written.size();
    bool reference = false;
    const char* p = begin;
    for (; p != end && *p != ','; ++p)
        reference |= *p == '&';
    const std::string_view team(begin, static_cast<size_t>(p - begin));
    // A plain number after the comma at p, ending at the next comma. The two
    // are kept in registers of their own: stored one by one, never as a pair.
    const auto plainNumber = [&](uint32_t& n) {
        const char* const digits = ++p; // past the comma
        n = 0;
        while (p != end && isDigit(*p))
            n = n * 10 + static_cast<uint32_t>(*p++ - '0');
        return p != digits && p - digits <= 9 && p != end && *p == ',';
    };
    uint32_t down = 0, togo = 0;
    if (!reference && !team.empty() && team.size() <= 11 && p != end && plainNumber(down) && plainNumber(togo)) {
        const char* const spot = p + 1; // past the comma
        const char* spotEnd = spot;
        for (; spotEnd != end && *spotEnd != ','; ++spotEnd)
            reference |= *spotEnd == '&';
        if (spotEnd != spot && !reference) {
            line.team = sideOf(team);
            line.down = static_cast<int32_t>(down);
            line.togo = static_cast<int32_t>(togo);
            storeSpot(line.spot, std::string_view(spot, static_cast<size_t>(spotEnd - spot)));
            return;
        }
    }
    const auto parts = splitParts<4>(a.value());
    line.team = sideOf(parts[0]);
    line.down = readInt(parts[1]);
    line.togo = readInt(parts[2]);
    storeSpot(line.spot, parts[3]);
}

// A play's two identifying numbers, as "%d,%d" reads them from the decoded
// value: two plain numbers and nothing else, as written, are read at once.
void readPlayId(const ElementAttr& a, std::array<int32_t, 2>& id)
{
    const std::string_view written = a.written();
    const char* p = written.data();
    const char* const end = p + written.size();
    // Each number in a register of its own: stored into id one by one.
    const auto plainNumber = [&](uint32_t& n) {
        const char* const digits = p;
        n = 0;
        while (p != end && isDigit(*p))
            n = n * 10 + static_cast<uint32_t>(*p++ - '0');
        return p != digits && p - digits <= 9;
    };
    uint32_t first = 0, second = 0;
    if (plainNumber(first) && p != end && *p == ',' && (++p, plainNumber(second)) && p == end) {
        id[0] = static_cast<int32_t>(first);
        id[1] = static_cast<int32_t>(second);
        return;
    }
    scanInts(a.value(), ',', id.data(), 2);
}

} // namespace

void TformLoadGame::ReadQtr(TXmlEventParser& parser)
{
    // An overtime left open (its end tag missing) ends where the next qtr begins.
    foldOvertime();
    int32_t number = qtrNumber;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("number"))
            number = a.number();
    });
    qtrNumber = GameModel::clampQuarter(number);
    // A qtr past the fifth is read as a quarter of its own, then added into the fifth.
    if (number > GameModel::periodSlots - 1) {
        inOvertime_ = true;
        for (StatLine& line : overtimeLines_)
            clearStatFigures(line);
        overtimeSummary_.fill(TeamSummary{});
    }
}

void TformLoadGame::ReadPlay(TXmlEventParser& parser)
{
    // Filled in place: a play is the most frequent element of a game.
    PlayLine& line = newPlayLine('p');
    bool hasText = false;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("text")) {
            line.textIndex = addPlayText(a.value());
            playTextIndices_.push_back(line.textIndex);
            hasText = true;
        } else if (a.is("context")) {
            readPlayContext(a, line);
        } else if (a.is("playid")) {
            readPlayId(a, line.playId);
        } else if (a.is("type")) {
            if (const auto c = a.first())
                line.type = static_cast<unsigned char>(*c);
        } else if (a.is("first")) {
            if (const auto c = a.first())
                line.first = static_cast<unsigned char>(*c);
        } else if (a.is("score")) {
            line.score = isYes(a.value()) ? 1 : 0;
        }
    });
    // A play without a text shows as an empty text, not as another line's.
    if (!hasText)
        line.textIndex = addPlayText({});
}

void TformLoadGame::ReadDrivestart(TXmlEventParser& parser)
{
    PlayLine& line = newPlayLine('>');
    // The last poss wins; kept past the attribute, whose decoded view ends with it.
    std::string& poss = possText_;
    poss.clear();
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("poss"))
            poss.assign(a.value());
    });
    // Each part on its own: a missing team or spot leaves the clock after it.
    const auto parts = splitEveryPart<3>(poss);
    const std::string_view teamPart = parts[0];
    const std::string_view spotPart = parts[1];
    line.team = sideOf(teamPart);
    const char teamFirst = teamPart.empty() ? '\0' : teamPart[0];
    const char spotFirst = spotPart.empty() ? '\0' : spotPart[0];
    const std::string_view spotTeam = teamFirst == spotFirst ? std::string_view("own") : model_.teamName(1 - line.team);
    // Without a yard in the spot part the yard's place stays empty.
    const std::string_view yard = spotPart.size() > 1 ? spotPart.substr(1) : std::string_view();
    LineText text;
    text << model_.teamName(line.team) << " drive start on " << spotTeam << " " << yard << " at " << parts[2];
    line.textIndex = addPlayText(text.text());
}

void TformLoadGame::ReadDrivesum(TXmlEventParser& parser)
{
    PlayLine& line = newPlayLine('<');
    int32_t plays = 0, yards = 0;
    int32_t top[2] = {0, 0};
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("plays"))
            plays = a.number();
        else if (a.is("yards"))
            yards = a.number();
        else if (a.is("top"))
            scanInts(a.value(), ':', top, 2);
    });
    // "%i play%s, %s%i yard%s, %i:%02i"
    LineText text;
    text << plays << " play" << pluralSuffix(plays) << ", " << (yards < 0 ? "minus" : "") << yards << " yard"
         << pluralSuffix(yards) << ", " << top[0] << (top[1] >= 0 && top[1] < 10 ? ":0" : ":") << top[1];
    line.textIndex = addPlayText(text.text());
}

void TformLoadGame::ReadComment(TXmlEventParser& parser)
{
    PlayLine& line = newPlayLine('c');
    bool hasText = false;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("text")) {
            line.textIndex = addPlayText(a.value());
            hasText = true;
        }
    });
    if (!hasText)
        line.textIndex = addPlayText({});
}

void TformLoadGame::ReadPlayScore(TXmlEventParser& parser)
{
    PlayLine& line = newPlayLine('s');
    int32_t v = 0, h = 0;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("v"))
            v = a.number();
        else if (a.is("h"))
            h = a.number();
    });
    const std::string& home = model_.teamName(1);
    const std::string& visitor = model_.teamName(0);
    // "%s %i - %s %i", the leader first (the home team on a tie)
    const bool homeFirst = h >= v;
    LineText text;
    text << (homeFirst ? home : visitor) << " " << (homeFirst ? h : v) << " - " << (homeFirst ? visitor : home) << " "
         << (homeFirst ? v : h);
    line.textIndex = addPlayText(text.text());
}

void TformLoadGame::ReadDowntogo(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        const std::string_view v = a.value();
        if (a.is("context")) {
            const auto parts = splitParts<4>(v);
            possTeam = sideOf(parts[0]);
            down = leadingInt(parts[1]);
            togo = leadingInt(parts[2]);
            spotText = parts[3];
            model_.setSituation(possTeam, down, togo, spotText);
        } else if (a.is("qtr")) {
            model_.situation.qtr = a.number();
        } else if (a.is("clock")) {
            clockText = v;
        } else if (a.is("vtoh")) {
            timeoutsLeft[0] = saturate32(int64_t{model_.gameRules.toh} - a.number());
        } else if (a.is("htoh")) {
            timeoutsLeft[1] = saturate32(int64_t{model_.gameRules.toh} - a.number());
        }
    });
}
