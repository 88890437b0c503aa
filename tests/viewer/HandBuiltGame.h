#pragma once

#include "gamedata/GameModel.h"
#include "viewer/pages/GameView.h"
#include "viewer/pages/PageView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A game model filled by the test itself, as the game reader leaves one:
// reset, then teams, players and figures set field by field.
struct HandBuiltGame {
    HandBuiltGame()
    {
        model->gameReset(RESET_ALL);
        model->teams[0].id = "BRK";
        model->teams[0].name = "Brackwater Tech";
        model->teams[1].id = "LVU";
        model->teams[1].name = "Linden Vale";
    }

    velmora::pages::GameView view() const
    {
        return velmora::pages::GameView{*model, playLists, playTexts, {}, summaryCount, viewer};
    }

    // A player of the side in its first free slot, his names stored as the
    // reader stores them (blank-padded to 15 and 20).
    StatLine& player(int team, std::string_view uniform, std::string_view shortName, std::string_view name = "")
    {
        for (StatLine& slot : model->players[static_cast<size_t>(team)]) {
            if (slot.uniform.find_first_not_of(' ') != std::string::npos)
                continue;
            storePadded(slot.uniform, uniform, StatLine::uniformWidth);
            storePadded(slot.shortName, shortName, StatLine::shortNameWidth);
            storePadded(slot.name, name, StatLine::nameWidth);
            return slot;
        }
        throw std::logic_error("no free slot");
    }

    // Appends a field-goal attempt in the next slot.
    FieldGoalAttempt& addFieldGoal(int team, std::string_view kicker, int qtr, int min, int sec, int distance,
                                   char result)
    {
        FieldGoalAttempt& a = model->fgAttempts[static_cast<size_t>(++model->fgAttemptCount)];
        a.team = team;
        a.kicker = kicker;
        a.qtr = static_cast<uint8_t>(qtr);
        a.clockMin = static_cast<uint8_t>(min);
        a.clockSec = static_cast<uint8_t>(sec);
        a.distance = static_cast<uint8_t>(distance);
        a.result = result;
        return a;
    }

    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    velmora::pages::PlayLists playLists;
    GalList<std::string> playTexts;
    int32_t summaryCount = 0;
    velmora::pages::ViewerState viewer;
};

// The part of a page value by name; a name the value lacks fails the test.
template <class Part> const Part& partNamed(const std::vector<Part>& parts, std::string_view name)
{
    for (const Part& part : parts)
        if (part.name == name)
            return part;
    ADD_FAILURE() << "the value names no " << name;
    static const Part none{};
    return none;
}

inline const velmora::pages::PageList& listOf(const velmora::pages::PageView& page, std::string_view name)
{
    return partNamed(page.lists, name);
}

inline const velmora::pages::PageLabel& labelOf(const velmora::pages::PageView& page, std::string_view name)
{
    return partNamed(page.labels, name);
}

inline std::vector<std::string> linesOf(const velmora::pages::PageView& page, std::string_view name)
{
    std::vector<std::string> texts;
    for (const auto& line : listOf(page, name).lines)
        texts.push_back(line.itemText());
    return texts;
}

inline bool hasLabel(const velmora::pages::PageView& page, std::string_view name)
{
    for (const auto& label : page.labels)
        if (label.name == name)
            return true;
    return false;
}

// The visibility the value gives a component; nothing when it leaves it.
inline std::optional<bool> visibilityOf(const velmora::pages::PageView& page, std::string_view name)
{
    std::optional<bool> visible;
    for (const auto& part : page.visibility)
        if (part.name == name)
            visible = part.visible;
    return visible;
}
