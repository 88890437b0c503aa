#pragma once

#include "common/Settings.h"
#include "gamedata/CareerReader.h"
#include "gamedata/GameReader.h"
#include "gamedata/SeasonReader.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"
#include "viewer/ui/PlayerWindow.h"
#include "viewer/ui/ViewerWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// A viewer with a reader of its own, the main window's state in a plain host
// and a player sheet that follows it, showing the sample game.
struct ViewerCommandsTest : ::testing::Test {
    ViewerCommandsTest()
    {
        programIniPath = dir.file("zelfb.ini");
        std::filesystem::create_directories(dir.file("prog"));
        host.programDir = dir.file("prog");
        host.workFile = "7.xml";
        viewer->setHost(host);
        viewer->setLoader(*loader);
        sheet->followViewer(*viewer);
        sheet->setHistory(*seasons, *careers);
        viewer->resize(800, 600);
    }
    ~ViewerCommandsTest() override { programIniPath.clear(); }

    static std::string sampleGame()
    {
        return readWholeFile(std::string(QV_SOURCE_DIR) + "/samples/fbgame.xml").value_or("");
    }

    // The sample game as a file the viewer reloads.
    void viewSample()
    {
        viewer->gamePath = dir.write("fbgame.xml", sampleGame());
        viewer->ReloadGame();
        ASSERT_EQ(viewer->reloadCount, 1);
    }

    // A key typed in the viewer, where Qt delivers it: the focused control,
    // or the window itself.
    void type(char key, QWidget* to = nullptr)
    {
        if (to == nullptr)
            to = viewer->focusWidget() != nullptr ? viewer->focusWidget() : viewer.get();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(to, &press);
    }

    static void doubleClick(QListWidget* list, int row)
    {
        list->setCurrentRow(row);
        const QPointF at(2, 2);
        QMouseEvent click(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &click);
    }

    TempDir dir;
    MessageRecorder messages;
    ViewerHost host;
    std::unique_ptr<GameModel> model = std::make_unique<GameModel>();
    std::unique_ptr<TformLoadGame> loader = std::make_unique<TformLoadGame>(*model);
    std::unique_ptr<TformLoadSeason> seasons = std::make_unique<TformLoadSeason>();
    std::unique_ptr<TformLoadCareer> careers = std::make_unique<TformLoadCareer>();
    std::unique_ptr<velmora::TformViewer> viewer = std::make_unique<velmora::TformViewer>();
    std::unique_ptr<velmora::TformPlayer> sheet = std::make_unique<velmora::TformPlayer>();
};
