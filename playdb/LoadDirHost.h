#pragma once

#include "common/GalList.h"
#include "platform/Paths.h"

#include <string>
#include <string_view>

// What the play database loader needs of Dunmarsh's main window. The main
// window implements it (the loader keeps a pointer, not a copy, and asks at
// the moment it needs a value); tests and tools use PlainLoadDirHost.
class LoadDirHost {
public:
    virtual ~LoadDirHost() = default;

    // The statistics data directory, exactly as the settings give it (never
    // lower-cased): it holds $conf$.fdr.
    virtual std::string dataDirectory() const = 0;
    // The folder of the play files: the data directory's "dba".
    virtual std::string dbaDirectory() const = 0;
    // The lines of the penalty code list $pen, upper-cased: a code in columns
    // 1 to 4, its description from column 8 on.
    virtual const GalList<std::string>& penaltyCodeLines() const = 0;
    // The data directory's rule flags.
    virtual bool isArenaRules() const = 0;
    virtual bool isCanadianRules() const = 0;
};

// The play file folder of a data directory.
inline std::string dbaDirectoryOf(std::string_view dataDir)
{
    return pathJoin(dataDir, "dba");
}
