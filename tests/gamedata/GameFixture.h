#pragma once

#include "gamedata/GameModel.h"
#include "gamedata/GameReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

// A reader over its own model, so tests leave the program's instances alone.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() : model_(std::make_unique<GameModel>()), reader_(std::make_unique<TformLoadGame>(*model_))
    {
        reader_->context.setArenaRules = [this](bool arena) { arenaRules = arena; };
        reader_->context.setStatus = [this](const std::string& text) { status = text; };
    }

    GameModel& model() { return *model_; }
    TformLoadGame& reader() { return *reader_; }

    // Parses a game text wrapped in its root element (complete unless told not to).
    bool parse(std::string_view body, bool withEnd = true)
    {
        std::string text = "<fbgame source=\"test\">\n" + std::string(body) + "\n";
        if (withEnd)
            text += "</fbgame>\n";
        return reader_->ParseGameText(text);
    }

    const StatLine& player(int team, int slot) { return model_->players[team][slot]; }

    bool arenaRules = false;
    std::string status;

private:
    std::unique_ptr<GameModel> model_;
    std::unique_ptr<TformLoadGame> reader_;
};
