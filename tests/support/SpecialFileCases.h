#pragma once

#include "tests/support/SpecialFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

// Runs the body once for each special file, made at the path in a fresh
// temporary folder that the body runs in, under a Deadline and with the
// special file's name in the trace.
template <class Body> void forEachSpecialFile(const std::string& path, Body body)
{
    for (const SpecialFile& special : specialFiles) {
        SCOPED_TRACE(special.name);
        const TempDir dir;
        makeSpecialFile(special.kind, path);
        const Deadline deadline(path + " as " + special.name);
        body(special);
    }
}
