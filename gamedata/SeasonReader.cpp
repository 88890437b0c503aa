/*
 * Reads one team's season statistics file into that side's list and merges a game line into a
 * matching season line. LoadSeasonFile points current_ at the side's list and feeds the text to
 * parserSeason. Its begin and end handlers fill scratch_ for each player element and append it at
 * the player's end tag; the root's end tag sets loaded. FindSeasonLine matches lines by
 * storedCheckKey, so stored and game names pass the same cut and key rules.
 */
#include "gamedata/SeasonReader.h"

#include "common/GalText.h"
#include "common/XmlAttributes.h"
#include "gamedata/PlayerLookup.h"
#include "gamedata/ReadHelpers.h"
#include "gamedata/StatFields.h"
#include "platform/AsciiCase.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include <optional>

std::string storedCheckKey(std::string_view shortName)
{
    return checkNameOf(cutToWidth(shortName, StatLine::shortNameWidth));
}

TformLoadSeason formLoadSeason;

TformLoadSeason::TformLoadSeason()
{
    // The handlers capture this; copying is deleted, so the captured pointer always refers to this
    // object.
    parserSeason.OnBeginElement = [this](TXmlEventParser& sender, std::string_view entry) {
        parserSeasonBeginElement(sender, entry);
    };
    parserSeason.OnEndElement = [this](TXmlEventParser& sender, std::string_view entry) {
        parserSeasonEndElement(sender, entry);
    };
    // No handler for empty elements: a self-closing element is not read.
}

TformLoadSeason::~TformLoadSeason()
{
    FormDestroy();
}

void TformLoadSeason::FormDestroy()
{
    for (auto& list : seasonLists)
        GalListFree(list);
}

bool TformLoadSeason::LoadSeasonFile(int team, const std::string& path)
{
    loaded = false;
    GalList<StatLine>& list = seasonLists[static_cast<size_t>(GameModel::clampSide(team))];
    GalListFree(list);
    if (!GalFileExists(path))
        return false;
    // A file that exists but cannot be read counts as not loaded, so the
    // caller reports it and the game is still viewed.
    const std::optional<std::string> text = readWholeFile(path);
    if (!text)
        return false;

    current_ = &list;
    scratch_ = StatLine{};
    parserSeason.Reset = true;
    parserSeason.FlushOnEOL = false;
    parserSeason.PreserveWhiteSpace = false;
    try {
        parserSeason.setInputText(*text);
    } catch (...) {
        // current_ is cleared on both the normal and the throwing path, so no handler adds to a
        // list outside a load.
        current_ = nullptr;
        throw;
    }
    current_ = nullptr;
    return loaded;
}

void TformLoadSeason::parserSeasonBeginElement(TXmlEventParser& sender, std::string_view entry)
{
    const std::string element = asciiLower(entry);
    if (element == "player") {
        // Each player element starts from an empty line, so figures of the previous player never
        // carry over.
        scratch_ = StatLine{};
        forEachAttr(sender, [&](const ElementAttr& a) {
            // Names are stored cut to their fields; gp and gs keep only their low byte, so 300
            // becomes 44.
            if (a.is("name"))
                storeField(scratch_.name, a.value(), StatLine::nameWidth);
            else if (a.is("checkname"))
                storeField(scratch_.shortName, a.value(), StatLine::shortNameWidth);
            else if (a.is("gp"))
                scratch_.gp = lowByte(leadingInt(a.value()));
            else if (a.is("gs"))
                scratch_.gs = lowByte(leadingInt(a.value()));
        });
        return;
    }
    const std::span<const StatField> fields = fileStatFields<seasonFile>.of(element);
    // An element with no season rows, the root among them, gives an empty span and is skipped.
    if (fields.empty())
        return;
    forEachAttr(sender, [&](const ElementAttr& a) { applyStatField(fields, a, scratch_); });
}

void TformLoadSeason::parserSeasonEndElement(TXmlEventParser&, std::string_view entry)
{
    const std::string element = asciiLower(entry);
    if (element == "player") {
        // Interception returns are raised to at least the defensive interceptions: defInt 2 with
        // irNo 0 stores irNo 2.
        if (scratch_.irNo < scratch_.defInt)
            scratch_.irNo = scratch_.defInt;
        // Players past maxPlayers are dropped while the rest of the file still parses.
        if (current_ && GalListCount(*current_) < maxPlayers)
            GalListAdd(*current_, &scratch_);
    } else if (element == "fbseas") {
        loaded = true;
    }
}

bool TformLoadSeason::FindSeasonLine(int team, const StatLine& gameLine, StatLine& out) const
{
    const std::string key = storedCheckKey(gameLine.shortName);
    for (const StatLine& item : seasonLists[static_cast<size_t>(GameModel::clampSide(team))]) {
        // The first line with the key is used; a later duplicate is never reached.
        if (storedCheckKey(item.shortName) != key)
            continue;
        out = item;
        // Games add as bytes and wrap: 250 season games plus 10 gives 4.
        out.gp = lowByte(int32_t{out.gp} + gameLine.gp);
        out.gs = lowByte(int32_t{out.gs} + gameLine.gs);
        // The scoring counts and the identity stay the season's own.
        addStatFigures(out, gameLine, ByteSum::Wrap, false);
        return true;
    }
    return false;
}
