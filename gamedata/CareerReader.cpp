/*
 * Reads a team's career file through the event parser into a per-side list of players' totals, and
 * adds one game's figures to a stored total. LoadCareerFile points current_ at the side's list and
 * clears scratch_. Begin events then fill scratch_ from a "player" element's check name and from
 * the attributes of statistics elements. The "player" end event copies scratch_ into the list when
 * its year is "TOTAL". FindCareerLine later finds a record by check key. current_ is set only
 * while LoadCareerFile parses, so end events outside a load add nothing.
 */
#include "gamedata/CareerReader.h"

#include "common/GalText.h"
#include "common/XmlAttributes.h"
#include "gamedata/ReadHelpers.h"
#include "gamedata/SeasonReader.h"
#include "gamedata/StatFields.h"
#include "platform/AsciiCase.h"
#include "platform/Files.h"

#include <optional>

TformLoadCareer formLoadCareer;

TformLoadCareer::TformLoadCareer()
{
    // Underscores join element names. Assigned, not "=": GCC 12 warns
    // falsely (-Wrestrict) about a one-character literal.
    parserCareer.ExtraNameChars.assign(1, '_');
    parserCareer.OnBeginElement = [this](TXmlEventParser& sender, std::string_view entry) {
        parserCareerBeginElement(sender, entry);
    };
    parserCareer.OnEndElement = [this](TXmlEventParser& sender, std::string_view entry) {
        parserCareerEndElement(sender, entry);
    };
    // No handler for empty elements: a self-closing element is not read.
}

TformLoadCareer::~TformLoadCareer()
{
    FormDestroy();
}

void TformLoadCareer::FormDestroy()
{
    for (auto& list : careerLists)
        GalListFree(list);
}

void TformLoadCareer::LoadCareerFile(int team, const std::string& path)
{
    // clampSide keeps any team number inside the two-element array.
    GalList<CareerRecord>& list = careerLists[static_cast<size_t>(GameModel::clampSide(team))];
    // Freed before the file checks, so a missing or unreadable file leaves the side empty rather
    // than holding the previous load.
    GalListFree(list);
    if (!GalFileExists(path))
        return;
    // Career files are not reported: one that cannot be read is simply not used.
    const std::optional<std::string> text = readWholeFile(path);
    if (!text)
        return;

    current_ = &list;
    scratch_ = CareerRecord{};
    parserCareer.Reset = true;
    parserCareer.FlushOnEOL = false;
    parserCareer.PreserveWhiteSpace = false;
    try {
        parserCareer.setInputText(*text);
    } catch (...) {
        // Cleared on the throwing path as well as the normal one, so no later event can add to
        // this list.
        current_ = nullptr;
        throw;
    }
    current_ = nullptr;
}

void TformLoadCareer::parserCareerBeginElement(TXmlEventParser& sender, std::string_view entry)
{
    const std::string element = asciiLower(entry);
    if (element == "player") {
        // Each player starts from an empty record, so no figure of the previous player carries
        // over.
        scratch_ = CareerRecord{};
        forEachAttr(sender, [&](const ElementAttr& a) {
            if (a.is("checkname"))
                storeField(scratch_.line.shortName, a.value(), StatLine::shortNameWidth);
        });
        return;
    }
    // Element names with no fields in the career table are skipped, together with all their
    // attributes.
    const std::span<const StatField> fields = fileStatFields<careerFile>.of(element);
    if (fields.empty())
        return;
    forEachAttr(sender, [&](const ElementAttr& a) {
        // "year" is stored for every statistics element, so the last one read before the player
        // ends decides whether the player is kept.
        if (a.is("year"))
            storeField(scratch_.year, a.value(), CareerRecord::yearWidth);
        else
            applyStatField(fields, a, scratch_.line);
    });
}

void TformLoadCareer::parserCareerEndElement(TXmlEventParser&, std::string_view entry)
{
    if (asciiLower(entry) != "player")
        return;
    // Kept only when the last statistics element read was a totals row.
    if (scratch_.year != "TOTAL")
        return;
    StatLine& line = scratch_.line;
    // irNo is raised to at least defInt before the record is stored.
    if (line.irNo < line.defInt)
        line.irNo = line.defInt;
    // Records past maxPlayers are dropped, which bounds the list for any input.
    if (current_ && GalListCount(*current_) < maxPlayers)
        GalListAdd(*current_, &scratch_);
}

bool TformLoadCareer::FindCareerLine(int team, const StatLine& gameLine, StatLine& out) const
{
    const std::string key = storedCheckKey(gameLine.shortName);
    // The first "TOTAL" record with a matching check key is used; later records with the same key
    // are never reached.
    for (const CareerRecord& record : careerLists[static_cast<size_t>(GameModel::clampSide(team))]) {
        if (record.year != "TOTAL" || storedCheckKey(record.line.shortName) != key)
            continue;
        StatLine sum;
        // The games count is added in 32 bits and then passed through lowByte.
        sum.gp = lowByte(int32_t{record.line.gp} + gameLine.gp);
        addStatFigures(sum, record.line, ByteSum::Wrap, false);
        addStatFigures(sum, gameLine, ByteSum::Wrap, false);
        out = sum;
        return true;
    }
    return false;
}
