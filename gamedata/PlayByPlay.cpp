// The game reader's play-by-play lines (per quarter) and the live situation.
#include "gamedata/Fmloadg.h"

#include "gamedata/DisplayText.h"
#include "gamedata/ReadHelpers.h"
#include "platform/Numbers.h"

#include <charconv>

namespace {

// "%i" of a number.
std::string decimal(int32_t n)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

PlayLine newLine(int32_t kind)
{
    PlayLine line;
    line.kind = kind;
    if (kind == 'p' || kind == 'c') {
        line.type = ' ';
        line.first = ' ';
    }
    return line;
}

} // namespace

void TformLoadGame::ReadQtr(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "number")
            qtrNumber = GameModel::clampQuarter(leadingInt(a.value));
    });
}

void TformLoadGame::ReadPlay(TXmlEventParser& parser)
{
    PlayLine line = newLine('p');
    bool hasText = false;
    forEachAttr(parser, [&](const ElementAttr& a) {
        const std::string_view n = a.name;
        const std::string_view v = a.value;
        if (n == "text") {
            line.textIndex = addPlayText(v);
            if (v.find("drive start") == std::string_view::npos)
                lastPlayIndex_ = line.textIndex;
            hasText = true;
        } else if (n == "context") {
            const auto parts = splitParts<4>(v);
            line.team = sideOf(parts[0]);
            line.down = leadingInt(parts[1]);
            line.togo = leadingInt(parts[2]);
            storeField(line.spot, parts[3], PlayLine::spotWidth);
        } else if (n == "playid") {
            scanInts(v, ',', line.playId.data(), 2);
        } else if (n == "type") {
            if (!v.empty())
                line.type = static_cast<unsigned char>(v[0]);
        } else if (n == "first") {
            if (!v.empty())
                line.first = static_cast<unsigned char>(v[0]);
        } else if (n == "score") {
            line.score = isYes(v) ? 1 : 0;
        }
    });
    // A play without a text shows as an empty text, not as another line's.
    if (!hasText)
        line.textIndex = addPlayText({});
    addPlayLine(std::move(line));
}

void TformLoadGame::ReadDrivestart(TXmlEventParser& parser)
{
    PlayLine line = newLine('>');
    std::array<std::string, 3> parts;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "poss") {
            const auto views = splitParts<3>(a.value);
            for (size_t i = 0; i < parts.size(); ++i)
                parts[i].assign(views[i]);
        }
    });
    const std::string& teamPart = parts[0];
    const std::string& spotPart = parts[1];
    line.team = sideOf(teamPart);
    const char teamFirst = teamPart.empty() ? '\0' : teamPart[0];
    const char spotFirst = spotPart.empty() ? '\0' : spotPart[0];
    const std::string& spotTeam = teamFirst == spotFirst ? std::string("own") : model_.teamName(1 - line.team);
    // Without a yard in the spot part the yard's place stays empty.
    const std::string yard = spotPart.size() > 1 ? spotPart.substr(1) : std::string();
    std::string text = model_.teamName(line.team);
    text.append(" drive start on ").append(spotTeam).append(" ").append(yard).append(" at ").append(parts[2]);
    line.textIndex = addPlayText(text);
    addPlayLine(std::move(line));
}

void TformLoadGame::ReadDrivesum(TXmlEventParser& parser)
{
    PlayLine line = newLine('<');
    int32_t plays = 0, yards = 0;
    int32_t top[2] = {0, 0};
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "plays")
            plays = leadingInt(a.value);
        else if (a.name == "yards")
            yards = leadingInt(a.value);
        else if (a.name == "top")
            scanInts(a.value, ':', top, 2);
    });
    // "%i play%s, %s%i yard%s, %i:%02i"
    std::string text = decimal(plays);
    text.append(" play").append(pluralSuffix(plays)).append(", ");
    if (yards < 0)
        text.append("minus");
    text.append(decimal(yards)).append(" yard").append(pluralSuffix(yards)).append(", ");
    text.append(decimal(top[0])).append(":").append(top[1] >= 0 && top[1] < 10 ? "0" : "").append(decimal(top[1]));
    line.textIndex = addPlayText(text);
    addPlayLine(std::move(line));
}

void TformLoadGame::ReadComment(TXmlEventParser& parser)
{
    PlayLine line = newLine('c');
    bool hasText = false;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "text") {
            line.textIndex = addPlayText(a.value);
            hasText = true;
        }
    });
    if (!hasText)
        line.textIndex = addPlayText({});
    addPlayLine(std::move(line));
}

void TformLoadGame::ReadPlayScore(TXmlEventParser& parser)
{
    PlayLine line = newLine('s');
    int32_t v = 0, h = 0;
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.name == "v")
            v = leadingInt(a.value);
        else if (a.name == "h")
            h = leadingInt(a.value);
    });
    const std::string& home = model_.teamName(1);
    const std::string& visitor = model_.teamName(0);
    // "%s %i - %s %i", the leader first (the home team on a tie)
    const bool homeFirst = h >= v;
    std::string text = homeFirst ? home : visitor;
    text.append(" ").append(decimal(homeFirst ? h : v)).append(" - ").append(homeFirst ? visitor : home);
    text.append(" ").append(decimal(homeFirst ? v : h));
    line.textIndex = addPlayText(text);
    addPlayLine(std::move(line));
}

void TformLoadGame::ReadDowntogo(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        const std::string_view n = a.name;
        const std::string_view v = a.value;
        if (n == "context") {
            const auto parts = splitParts<4>(v);
            possTeam = sideOf(parts[0]);
            down = leadingInt(parts[1]);
            togo = leadingInt(parts[2]);
            spotText = parts[3];
            model_.setSituation(possTeam, down, togo, spotText);
        } else if (n == "qtr") {
            model_.situation.qtr = leadingInt(v);
        } else if (n == "clock") {
            clockText = v;
        } else if (n == "vtoh") {
            timeoutsLeft[0] = saturate32(int64_t{model_.gameRules.toh} - leadingInt(v));
        } else if (n == "htoh") {
            timeoutsLeft[1] = saturate32(int64_t{model_.gameRules.toh} - leadingInt(v));
        }
    });
}
