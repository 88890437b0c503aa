#pragma once

#include "common/Settings.h"
#include "platform/Files.h"
#include "platform/qt/Encoding.h"
#include "playdb/PlayFileLoader.h"
#include "reports/ui/MainWindow.h"
#include "reports/ui/ReportWindow.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using dunmarsh::TformMain;
using dunmarsh::TformReport;

// A start directory "start" beside a data directory "data" in a fresh
// temporary folder; the test runs in the start directory, as Dunmarsh does.
// Nothing is written until the test asks, so each test shows its own files.
struct DunmarshDirs {
    TempDir temp;
    std::string start = temp.file("start");
    std::string data = temp.file("data");
    std::string savedProgramIni = programIniPath;
    std::string savedDirIni = dirIniPath;

    DunmarshDirs()
    {
        std::filesystem::create_directories(start);
        std::filesystem::current_path(start);
    }
    ~DunmarshDirs()
    {
        programIniPath = savedProgramIni;
        dirIniPath = savedDirIni;
    }

    std::string writeStart(std::string_view name, std::string_view content) const
    {
        return temp.write("start/" + std::string(name), content);
    }
    std::string writeData(std::string_view name, std::string_view content) const
    {
        return temp.write("data/" + std::string(name), content);
    }
    void copyIcon() const
    {
        copyFile(std::string(QV_SOURCE_DIR) + "/apps/resources/zelfb.ico", temp.file("start/zelfb.ico"));
    }
    std::string readStart(std::string_view name) const { return readFile(temp.file("start/" + std::string(name))); }
};

// Two teams, one game with a long run of each team and a short pass.
inline constexpr char twoTeamsList[] = "ABC12345 Alpha College\nXY       Xylo State\n";
inline constexpr char oneGamePlayFile[] =
    "<?xml version=\"1.0\"?>\n"
    "<dunmarsh>\n"
    "<venue gameid=\"G1\" date=\"9/2/2023\" visid=\"ABC12345\" homeid=\"XY\" visname=\"Alpha College\" "
    "homename=\"Xylo State\"></venue>\n"
    "<play qtr=\"1\" down=\"1\" togo=\"10\" ballon=\"25\" dcontext=\"1\">"
    "<rush team=\"ABC12345\" name=\"Smith\" gain=\"45\" first=\"Y\" score=\"Y\"></rush></play>\n"
    "<play qtr=\"2\" down=\"2\" togo=\"6\" ballon=\"30\" dcontext=\"2M\">"
    "<pass team=\"XY\" name=\"Jones\" qbname=\"Brown\" gain=\"8\" first=\"N\" score=\"N\" result=\"COMP\"></pass>"
    "</play>\n"
    "<play qtr=\"3\" down=\"1\" togo=\"10\" ballon=\"40\" dcontext=\"1\">"
    "<rush team=\"XY\" name=\"Green\" gain=\"33\" first=\"Y\" score=\"N\"></rush></play>\n"
    "</dunmarsh>\n";

// The sample season's start files, with the data directory beside them.
struct SmallSeason : DunmarshDirs {
    SmallSeason()
    {
        copyIcon();
        writeStart("zelfb.ini", "[Options]\nDirectory=../data\n");
        writeStart("$pen", "OH     offensive holding\n");
        writeData("fbgames.ini", "[Options]\nTeam=ABC12345\nHeading=Test Conference\n");
        writeData("$teams$.fdr", twoTeamsList);
        writeData("$conf$.fdr", twoTeamsList);
        writeData("dba/G1.xpl", oneGamePlayFile);
        std::filesystem::create_directories(data + "/reports");
    }
};

// The main window on its own database, as the program makes it.
struct MainWindowUnderTest {
    TformLoadDir database;
    std::unique_ptr<TformMain> window;

    MainWindowUnderTest()
    {
        window = std::make_unique<TformMain>(database);
        database.setHost(window.get());
    }
    ~MainWindowUnderTest()
    {
        window.reset();
        database.setHost(nullptr);
        closeReportWindows();
    }
    TformMain& operator*() { return *window; }
    TformMain* operator->() { return window.get(); }

    // The report windows opened so far and still shown.
    static std::vector<TformReport*> reportWindows()
    {
        std::vector<TformReport*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* report = qobject_cast<TformReport*>(w); report != nullptr && report->isVisible())
                found.push_back(report);
        }
        return found;
    }
    static void closeReportWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TformReport*>(w) != nullptr)
                delete w;
        }
    }
};

// Types text into an edit box key by key, as a user would.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &release);
    }
}

inline void pressKey(QWidget* widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}
