#pragma once

#include "playdb/PlainLoadDirHost.h"
#include "playdb/PlayFileLoader.h"
#include "playdb/PlayLookups.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A data directory in a fresh temporary folder, a host for it and a loader
// of its own (the carried context starts empty).
class PlayDbTest : public ::testing::Test {
protected:
    PlayDbTest() : host(temp.file("data")) { loader.setHost(&host); }

    // Writes dba/<name> of the data directory with the elements inside the root.
    void writePlayFile(std::string_view name, std::string_view elements)
    {
        temp.write("data/dba/" + std::string(name),
                   "<?xml version=\"1.0\"?>\r\n<dunmarsh>\r\n" + std::string(elements) + "\r\n</dunmarsh>\r\n");
    }
    void writeDataFile(std::string_view name, std::string_view content)
    {
        temp.write("data/" + std::string(name), content);
    }
    void addPenaltyLine(std::string_view line) { host.penaltyTypes.add(std::string(line)); }

    // Loads one play file holding the elements, after a venue of game G1 (T1 at T2).
    void loadElements(std::string_view elements)
    {
        writePlayFile("g1.xpl", std::string(venueG1) + std::string(elements));
        loader.LoadDatabase();
    }

    const PlayRecord& play(int i) const { return *loader.playList.item(i); }
    std::string playerOf(const PlayRecord& p) const { return nameAt(loader, p.player); }

    static constexpr std::string_view venueG1 =
        "<venue gameid=\"G1\" date=\"9/6/2014\" visid=\"T1\" homeid=\"T2\" visname=\"Tigers\" homename=\"Hawks\">"
        "</venue>\r\n";

    TempDir temp;
    MessageRecorder messages;
    PlainLoadDirHost host;
    TformLoadDir loader;
};
