/*
 * Finds, claims and orders the player lines of one side of a GameModel, and builds the name keys
 * that match a game player to stored lines. findPlayer and lookupPlayer both compare uniforms
 * through uniformKey, so the padded key findPlayer writes into a claimed slot is found again by
 * later lookups. Each sort goes through orderSide, which pairs every slot with a key, sorts stably
 * and returns pointers into the model's slots rather than copies of them.
 */
#include "gamedata/PlayerLookup.h"

#include "common/GalText.h"
#include "gamedata/ViewerLib.h"
#include "platform/AsciiCase.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// Padding after the cut makes "7" and "7 " the same key, so slots stored with or without trailing
// blanks compare equal.
std::string uniformKey(std::string_view uniform)
{
    std::string key = cutToWidth(uniform, StatLine::uniformWidth);
    key.resize(StatLine::uniformWidth, ' ');
    return key;
}

namespace {

// The first of a side's slots whose uniform key is the key; null for none.
template <class Slots> auto firstWithKey(Slots& slots, const std::string& key) -> decltype(&slots[0])
{
    // The return type follows &slots[0], so lookupPlayer gets a const pointer and findPlayer a
    // mutable one from the same loop.
    for (auto& slot : slots)
        if (uniformKey(slot.uniform) == key)
            return &slot;
    return nullptr;
}

} // namespace

StatLine& findPlayer(int team, std::string_view uniform, GameModel& model)
{
    const std::string key = uniformKey(uniform);
    auto& slots = model.players[static_cast<size_t>(GameModel::clampSide(team))];
    // An existing line wins before any free slot is claimed, so the same uniform given twice
    // returns one line.
    if (StatLine* found = firstWithKey(slots, key))
        return *found;
    for (StatLine& slot : slots) {
        if (GalIsBlank(slot.uniform)) {
            // The slot stores the padded key, not the raw uniform, so later comparisons stay
            // exact.
            slot.uniform = key;
            return slot;
        }
    }
    for (StatLine& slot : slots)
        if (uniformKey(slot.uniform) == "TM")
            return slot;
    // Every slot taken and no team line: a scratch line outside the array.
    model.scratchLine = StatLine{};
    // Each call that reaches this point clears the scratch line, so a reference returned earlier
    // by this path now sees a fresh line for the newer uniform.
    model.scratchLine.shortName.assign(StatLine::shortNameWidth, ' ');
    model.scratchLine.uniform = key;
    return model.scratchLine;
}

const StatLine* lookupPlayer(int team, std::string_view uniform, const GameModel& model)
{
    return firstWithKey(model.players[static_cast<size_t>(GameModel::clampSide(team))], uniformKey(uniform));
}

namespace {

std::string_view trimBlanks(std::string_view text)
{
    // Only the space counts as blank; a text of spaces only gives an empty view.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string& makeCheckName(std::string& text)
{
    // The parts are views into the text, upper-cased in place; the key is
    // built beside it and then takes its place.
    for (char& c : text)
        c = asciiUpper(c);
    // Trailing blanks are left out of the view, so a blank-padded stored name splits like its
    // trimmed form; an all-blank text gives an empty view and an all-blank key.
    const size_t kept = text.find_last_not_of(' ');
    const std::string_view work(text.data(), kept == std::string::npos ? 0 : kept + 1);

    std::string_view first, last;
    const size_t comma = work.find(',');
    if (comma != std::string_view::npos) {
        // "SMITH, JOHN" gives last "SMITH" and, after trimming, first "JOHN".
        last = work.substr(0, comma);
        first = work.substr(comma + 1);
    } else {
        // "J.SMITH" reads as "J SMITH"; a missing third character counts as not blank.
        if (work.size() >= 2 && work[1] == '.' && (work.size() < 3 || work[2] != ' '))
            text[1] = ' ';
        // work views text's own bytes, so the blank written into text[1] is seen here: "J.SMITH"
        // splits into first "J" and last "SMITH" and keys as "SMITH,J".
        const size_t blank = work.find(' ');
        if (blank == std::string_view::npos) {
            last = work;
        } else {
            first = work.substr(0, blank);
            // Only the first blank splits, so "JOHN VAN DYKE" keeps "VAN DYKE" as the last name.
            last = work.substr(blank + 1);
        }
    }
    first = trimBlanks(first);
    last = trimBlanks(last);

    std::string key;
    key.reserve(StatLine::shortNameWidth);
    // A last name already as wide as the field leaves no room: the resize below cuts the comma and
    // first name off again.
    key.append(last.substr(0, std::min(last.size(), StatLine::shortNameWidth)));
    // The first name without its dots, when anything else is left of it.
    if (first.find_first_not_of(". ") != std::string_view::npos) {
        // A first name of only dots and blanks adds nothing; otherwise dots are dropped, so "J."
        // and "J" key alike.
        key += ',';
        for (const char c : first)
            if (c != '.')
                key += c;
    }
    // Resize both pads a short key and cuts a long one, so every key is exactly shortNameWidth
    // characters.
    key.resize(StatLine::shortNameWidth, ' ');
    // The swap puts the key into the caller's string, and the returned reference is that same
    // string.
    text.swap(key);
    return text;
}

std::string checkNameOf(std::string_view name)
{
    // Works on a copy, since makeCheckName rewrites its argument.
    std::string key(name);
    return makeCheckName(key);
}

const std::string& playerLabel(const StatLine& line)
{
    return GalIsBlank(line.shortName) ? line.uniform : line.shortName;
}

namespace {

// The side's slots ordered by a key, largest (or, ascending, smallest) first;
// slots of equal keys stay in slot order.
template <class Key> PlayerOrder orderSide(const GameModel& model, int team, Key key, bool descending)
{
    using Value = decltype(key(std::declval<const StatLine&>()));
    const auto& slots = model.players[static_cast<size_t>(GameModel::clampSide(team))];
    std::vector<std::pair<Value, const StatLine*>> keyed;
    keyed.reserve(slots.size());
    for (const StatLine& slot : slots)
        keyed.emplace_back(key(slot), &slot);
    // Only keys are compared, so stable_sort keeps slot order on ties; descending swaps the
    // operands instead of negating the key, which also works for pair keys.
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        return descending ? b.first < a.first : a.first < b.first;
    });
    PlayerOrder order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed)
        order.push_back(entry.second);
    return order;
}

} // namespace

PlayerOrder sortByRushYards(const GameModel& model, int team)
{
    // No rush attempt gives -999, so a runner with 1 attempt for -5 yards still ranks above a
    // player who never ran.
    return orderSide(
        model, team, [](const StatLine& l) { return l.rushAtt >= 1 ? int64_t{l.rushYds} : int64_t{-999}; }, true);
}

PlayerOrder sortByPassAttempts(const GameModel& model, int team)
{
    return orderSide(
        model, team, [](const StatLine& l) { return l.passAtt; }, true);
}

PlayerOrder sortByReceptions(const GameModel& model, int team)
{
    // Pairs compare receptions first, then yards: 5 catches for 60 rank above 5 for 40.
    return orderSide(
        model, team, [](const StatLine& l) { return std::pair(l.rcvNo, l.rcvYds); }, true);
}

PlayerOrder sortByPunts(const GameModel& model, int team)
{
    return orderSide(
        model, team, [](const StatLine& l) { return l.puntNo; }, true);
}

PlayerOrder sortByTackles(const GameModel& model, int team)
{
    // The total is summed in 64 bits so it cannot overflow; on equal totals more solo tackles rank
    // first, so 6+2 ranks above 5+3.
    return orderSide(
        model, team, [](const StatLine& l) { return std::pair(int64_t{l.tackSolo} + l.tackAst, l.tackSolo); }, true);
}

PlayerOrder sortByKickReturns(const GameModel& model, int team)
{
    return orderSide(
        model, team, [](const StatLine& l) { return l.krNo; }, true);
}

PlayerOrder sortByPuntReturns(const GameModel& model, int team)
{
    return orderSide(
        model, team, [](const StatLine& l) { return l.prNo; }, true);
}

PlayerOrder sortByIntReturns(const GameModel& model, int team)
{
    return orderSide(
        model, team, [](const StatLine& l) { return l.irNo; }, true);
}

PlayerOrder sortByUniform(const GameModel& model, int team)
{
    return orderSide(
        model, team,
        [](const StatLine& l) {
            // Ascending, so uniform numbers below 100 come first, then the team line at 100, then
            // blank slots at 999.
            if (GalIsBlank(l.uniform))
                return 999;
            if (uniformKey(l.uniform) == "TM")
                return 100;
            return leadingInt(l.uniform);
        },
        false);
}
