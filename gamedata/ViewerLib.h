#pragma once

#include <cstdint>
#include <string>

// Gal library routines that only Velmora carries.

// Removes leading and then trailing blanks in place. A text of blanks only
// (and an empty text) is left exactly as it is. Only the blank counts, never
// the tab.
std::string& GalTrimLeft(std::string& text);

// True when the file's packed DOS date and time (date in the high 16 bits)
// differ from the stamp, which then takes the file's value. A file that
// cannot be opened gives false and leaves the stamp. An existing file never
// has the stamp 0, so a stamp of 0 makes the next test report a change.
bool GalFileTimeChanged(const std::string& path, uint32_t& stamp);

// Byte tests of a block: all zero (also for n of 0 or less), or not.
bool GalIsAllZero(const void* bytes, int n);
bool GalIsNonZero(const void* bytes, int n);

// The same test over named fields of a record, which is what the pages ask
// ("any of these figures non-zero"), without depending on how the record is
// laid out in memory.
template <class... Fields> bool GalIsNonZeroFields(const Fields&... fields)
{
    return ((fields != 0) || ...);
}
