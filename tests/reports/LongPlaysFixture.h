#pragma once

#include "common/Settings.h"
#include "playdb/PlainLoadDirHost.h"
#include "playdb/PlayFileLoader.h"
#include "playdb/PlayLookups.h"
#include "reports/generators/ReportSettings.h"
#include "tests/reports/ReportTextLines.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A data directory in a fresh temporary folder with its reports folder, a
// loader of its own, the settings files of a run and a snapshot of the main
// window with team T1 selected.
class LongPlaysFixture : public ::testing::Test {
public:
    LongPlaysFixture() : host(temp.file("data")), savedProgramIni(programIniPath), savedDirIni(dirIniPath)
    {
        loader.setHost(&host);
        temp.write("data/reports/.keep", "");
        programIniPath = temp.file("zelfb.ini");
        dirIniPath = temp.file("data/fbgames.ini");
        settings.selectedTeamId = "T1";
    }
    ~LongPlaysFixture() override
    {
        programIniPath = savedProgramIni;
        dirIniPath = savedDirIni;
    }

    void writePlayFile(std::string_view name, std::string_view elements)
    {
        temp.write("data/dba/" + std::string(name),
                   "<?xml version=\"1.0\"?>\r\n<dunmarsh>\r\n" + std::string(elements) + "</dunmarsh>\r\n");
    }

    // One play element holding one record element.
    static std::string play(std::string_view kind, std::string_view attributes)
    {
        return "<play qtr=\"1\" down=\"1\" togo=\"10\" ballon=\"30\"><" + std::string(kind) + " " +
               std::string(attributes) + "></" + std::string(kind) + "></play>\r\n";
    }

    static constexpr std::string_view venueG1 =
        "<venue gameid=\"G1\" date=\"9/6/2014\" visid=\"T1\" homeid=\"T2\" visname=\"Tigers\" "
        "homename=\"Hawks\"></venue>\r\n";
    static constexpr std::string_view venueG2 =
        "<venue gameid=\"G2\" date=\"9/13/2014\" visid=\"T3\" homeid=\"T1\" visname=\"Bears\" "
        "homename=\"Tigers\"></venue>\r\n";

    // Two games of T1 with a long play of every listed kind (no two of the
    // same gain, no two players with the same count and touchdowns), a field
    // goal and a punt, a rush under the threshold and a long play of another team.
    void loadSeason()
    {
        writePlayFile("g1.xpl",
                      std::string(venueG1) + play("rush", "team=\"T1\" name=\"Smith\" gain=\"45\" score=\"Y\"") +
                          play("pass", "team=\"T1\" name=\"Jones\" qbname=\"Brown\" gain=\"68\" score=\"Y\"") +
                          play("pret", "team=\"T1\" name=\"Hill\" gain=\"22\" score=\"Y\"") +
                          play("fgret", "team=\"T1\" name=\"Cole\" gain=\"55\"") +
                          play("rush", "team=\"T1\" name=\"Smith\" gain=\"15\"") +
                          play("fga", "team=\"T1\" name=\"Kicker\" gain=\"48\" score=\"Y\"") +
                          play("rush", "team=\"T2\" name=\"Other\" gain=\"80\" score=\"Y\""));
        writePlayFile("g2.xpl", std::string(venueG2) + play("rush", "team=\"T1\" name=\"Smith\" gain=\"25\"") +
                                    play("kret", "team=\"T1\" name=\"Hill\" gain=\"102\" score=\"Y\"") +
                                    play("kret", "team=\"T1\" name=\"Hill\" gain=\"35\"") +
                                    play("iret", "team=\"T1\" name=\"Ward\" gain=\"30\"") +
                                    play("fret", "team=\"T1\" name=\"Ward\" gain=\"20\"") +
                                    play("punt", "team=\"T1\" name=\"Punter\" gain=\"52\""));
        loader.LoadDatabase();
    }

    // A 25-yard and a 15-yard rush of T1: one on each side of a threshold of 20.
    void loadRunnerAndDasher()
    {
        std::string elements(venueG1);
        elements += play("rush", "team=\"T1\" name=\"Runner\" gain=\"25\"");
        elements += play("rush", "team=\"T1\" name=\"Dasher\" gain=\"15\"");
        writePlayFile("g1.xpl", elements);
        loader.LoadDatabase();
    }

    // Adds a play straight to the database, for records no play file can give.
    void addPlay(int32_t type, int32_t team, std::string_view player, int32_t gain, int32_t game, int32_t score = 0)
    {
        PlayRecord play;
        play.index = loader.playList.count();
        play.type = type;
        play.context.team = team;
        play.context.game = game;
        play.player = nameIndex(loader, player);
        play.gain = gain;
        play.score = score;
        loader.playList.add(play);
    }

    // n rushes of team T1 with gains from 100 down, one yard apart.
    void loadManyRushes(int n)
    {
        std::string elements(venueG1);
        for (int i = 0; i < n; ++i)
            elements += play("rush", "team=\"T1\" name=\"Back" + std::to_string(i % 7) + "\" gain=\"" +
                                         std::to_string(100 - i) + "\"");
        writePlayFile("g1.xpl", elements);
        loader.LoadDatabase();
    }

    std::string reportPath() const { return temp.file("data/reports/long.sum"); }

    TempDir temp;
    MessageRecorder messages;
    PlainLoadDirHost host;
    TformLoadDir loader;
    ReportSettings settings;

private:
    std::string savedProgramIni;
    std::string savedDirIni;
};
