/*
 * Builds a host whose dba folder is derived once from the given data directory.
 */
#include "playdb/PlainLoadDirHost.h"

#include <utility>

PlainLoadDirHost::PlainLoadDirHost(std::string dataDir)
    : dataDir(std::move(dataDir)), dbaDir(dbaDirectoryOf(this->dataDir))
{
}
