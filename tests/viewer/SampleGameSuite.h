#pragma once

#include "gamedata/GameModel.h"
#include "gamedata/GameReader.h"
#include "platform/Files.h"
#include "viewer/pages/GameView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The bundled sample game, read once for every test of a suite; a test
// fails at once when the file could not be read.
class SampleGameSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        model = std::make_unique<GameModel>();
        loader = std::make_unique<TformLoadGame>(*model);
        const auto text = readWholeFile(std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml");
        loaded = text && loader->ParseGameText(*text);
    }
    static void TearDownTestSuite()
    {
        loader.reset();
        model.reset();
    }
    void SetUp() override { ASSERT_TRUE(loaded); }

    static velmora::pages::GameView view(const velmora::pages::ViewerState& state = {})
    {
        return velmora::pages::gameViewOf(*loader, state);
    }

    static inline std::unique_ptr<GameModel> model;
    static inline std::unique_ptr<TformLoadGame> loader;
    static inline bool loaded = false;
};
