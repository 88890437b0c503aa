#pragma once

#include "playdb/LoadDirHost.h"

#include <string>

// A LoadDirHost that holds its values, for tests and tools that load a data
// directory without Dunmarsh's main window.
class PlainLoadDirHost : public LoadDirHost {
public:
    PlainLoadDirHost() = default;
    // A data directory and its "dba" folder.
    explicit PlainLoadDirHost(std::string dataDir);

    std::string dataDirectory() const override { return dataDir; }
    std::string dbaDirectory() const override { return dbaDir; }
    const GalList<std::string>& penaltyCodeLines() const override { return penaltyTypes; }
    bool isArenaRules() const override { return arenaRules; }
    bool isCanadianRules() const override { return canadianRules; }

    std::string dataDir;
    std::string dbaDir;
    GalList<std::string> penaltyTypes;
    bool arenaRules = false;
    bool canadianRules = false;
};
