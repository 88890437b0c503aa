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

// Appends "%i" of a number.
std::string& appendDecimal(std::string& text, int32_t n)
{
    std::array<char, 16> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), n);
    return text.append(digits.data(), result.ptr);
}

} // namespace

void TformLoadGame::ReadQtr(TXmlEventParser& parser)
{
    forEachAttr(parser, [&](const ElementAttr& a) {
        if (a.is("number"))
            qtrNumber = GameModel::clampQuarter(a.number());
    });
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
            const auto parts = splitParts<4>(a.value());
            line.team = sideOf(parts[0]);
            line.down = readInt(parts[1]);
            line.togo = readInt(parts[2]);
            // A few characters: appended one by one, not through a general assignment.
            line.spot.clear();
            for (const char c : parts[3].substr(0, std::min(parts[3].size(), PlayLine::spotWidth)))
                line.spot.push_back(c);
        } else if (a.is("playid")) {
            scanInts(a.value(), ',', line.playId.data(), 2);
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
    const auto parts = splitParts<3>(poss);
    const std::string_view teamPart = parts[0];
    const std::string_view spotPart = parts[1];
    line.team = sideOf(teamPart);
    const char teamFirst = teamPart.empty() ? '\0' : teamPart[0];
    const char spotFirst = spotPart.empty() ? '\0' : spotPart[0];
    const std::string_view spotTeam = teamFirst == spotFirst ? std::string_view("own") : model_.teamName(1 - line.team);
    // Without a yard in the spot part the yard's place stays empty.
    const std::string_view yard = spotPart.size() > 1 ? spotPart.substr(1) : std::string_view();
    std::string& text = newPlayText();
    line.textIndex = textCount - 1;
    text.append(model_.teamName(line.team)).append(" drive start on ").append(spotTeam).append(" ").append(yard);
    text.append(" at ").append(parts[2]);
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
    std::string& text = newPlayText();
    line.textIndex = textCount - 1;
    appendDecimal(text, plays).append(" play").append(pluralSuffix(plays)).append(", ");
    if (yards < 0)
        text.append("minus");
    appendDecimal(text, yards).append(" yard").append(pluralSuffix(yards)).append(", ");
    appendDecimal(text, top[0]).append(":").append(top[1] >= 0 && top[1] < 10 ? "0" : "");
    appendDecimal(text, top[1]);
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
    std::string& text = newPlayText();
    line.textIndex = textCount - 1;
    text.append(homeFirst ? home : visitor).append(" ");
    appendDecimal(text, homeFirst ? h : v).append(" - ").append(homeFirst ? visitor : home).append(" ");
    appendDecimal(text, homeFirst ? v : h);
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
