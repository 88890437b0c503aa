#pragma once

#include "reports/generators/DriveSummary.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

// A game file with a venue and the given drive elements (whole elements).
inline std::string gameFile(std::string_view gameId, std::string_view visitor, std::string_view home,
                            std::string_view drives)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
           "<fbgame source=\"test\">\n"
           "  <venue gameid=\"" +
           std::string(gameId) + "\" visid=\"" + std::string(visitor) + "\" homeid=\"" + std::string(home) +
           "\" visname=\"Alpha College\" homename=\"Xylo State\" date=\"9/2/2023\"/>\n"
           "  <team vh=\"V\" id=\"" +
           std::string(visitor) + "\"></team>\n  <drives>\n" + std::string(drives) + "  </drives>\n</fbgame>\n";
}

inline std::string driveElement(std::string_view vh, std::string_view start, std::string_view end = "PUNT,1,9:00,40")
{
    return "    <drive vh=\"" + std::string(vh) + "\" team=\"ignored\" start=\"" + std::string(start) + "\" end=\"" +
           std::string(end) + "\" plays=\"6\" yards=\"31\" top=\"3:05\"/>\n";
}

// Drives of every start kind for both teams of G3, the visitor ABC12345 and
// the home team XY, in the order of the file: a lower-case how, and a vh
// that begins with a lower-case v (a home drive), among them.
inline const std::string everyKindDrives =
    driveElement("V", "KO,1,15:00,20") + driveElement("H", "PUNT,1,9:12,10") + driveElement("V", "PUNT,1,5:40,15") +
    driveElement("H", "KO,2,15:00,25") + driveElement("V", "INT,2,8:00,50") + driveElement("H", "FUMB,2,2:10,60") +
    driveElement("V", "FGA,2,0:40,27") + driveElement("H", "ko,3,15:00,40") + driveElement("V", "FUMB,3,11:00,33") +
    driveElement("H", "INT,3,6:30,45") + driveElement("V", "PUNT,3,2:00,30") + driveElement("v", "PUNT,4,14:00,5") +
    driveElement("V", "DOWNS,4,9:00,40") + driveElement("H", "FGA,4,6:00,20") + driveElement("H", "DOWNS,4,1:00,70") +
    driveElement("H", "KO,4,0:30,35") + driveElement("V", "POSS,5,15:00,75") + driveElement("H", "POSS,5,15:00,75");

// The log of loading the three games of DriveSeason::writeThreeGames: each file read.
inline const std::vector<std::string> threeGamesLoadLog{"data/dba/G1MISS.xml", "data/dba/G2BAD.xml", "data/dba/G3.xml"};

// The log of counting them for XY: G3's drives, by kind in counting order,
// each kind in file order.
inline const std::vector<std::string> threeGamesCountLog{
    "0 by ABC12345 on KO: at 20",   "0 by XY on KO: at 25",          "0 by XY on KO: at 35",
    "0 by XY on PUNT: at 10",       "0 by ABC12345 on PUNT: at 15",  "0 by ABC12345 on PUNT: at 30",
    "0 by XY on PUNT: at 5",        "0 by ABC12345 on FGA: at 27",   "0 by XY on FGA: at 20",
    "0 by ABC12345 on INT: at 50",  "0 by XY on INT: at 45",         "0 by XY on FUMB: at 60",
    "0 by ABC12345 on FUMB: at 33", "0 by ABC12345 on DOWNS: at 40", "0 by XY on DOWNS: at 70",
    "0 by ABC12345 on POSS: at 75", "0 by XY on POSS: at 75",
};

// A data directory "data" with its play file folder "data/dba" in a fresh
// temporary folder; the test runs there.
struct DriveSeason : testing::Test {
    TempDir temp;
    MessageRecorder messages;
    DriveSummary drives;
    std::vector<std::string> log;
    DriveLog toLog = [this](const std::string& line) { log.push_back(line); };

    void writeGameList(std::string_view lines) const { temp.write("data/$games$.fdr", lines); }
    void writeGame(std::string_view gameId, std::string_view content) const
    {
        temp.write("data/dba/" + std::string(gameId) + ".xml", content);
    }
    void load() { drives.LoadGames("data", "data/dba", toLog); }

    // Three games: the first file missing, the second malformed, the third with every kind of drive.
    void writeThreeGames() const
    {
        writeGameList("G1MISS:09/02/2023 QQ at XY\nG2BAD:09/09/2023 XY at RR\nG3:09/16/2023 ABC12345 at XY\n");
        writeGame("G2BAD", "<fbgame>\n  <venue gameid=\"G2BAD\" visid=\"XY\" homeid=\"RR\" visname=\"Xylo &bogus; "
                           "State\"/>\n" +
                               driveElement("V", "KO,1,15:00,30") + "</fbgame>\n");
        writeGame("G3", gameFile("G3", "ABC12345", "XY", everyKindDrives));
    }
};
