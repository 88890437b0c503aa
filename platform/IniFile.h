#pragma once

#include <functional>
#include <string>
#include <string_view>

// Settings files read and written as profile-string files:
// - section and key names are matched without regard to letter case;
// - blanks around names and values are ignored;
// - the first matching section and the first matching key in it win;
// - a key that is present with an empty value gives "";
// - lines that are not "key=value" (comments, blank lines) are kept as they are.
// Nothing is cached: every read opens the file as it is now.

// The value of a key, or the default when the file, section or key is missing.
std::string iniReadString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view defaultValue);

// Writes a key: replaces its line in place, or appends it to its section, or
// appends the section with the key at the end of the file (creating the file).
// Names and the value are single lines: each is cut at its first line break.
// A name that could not be read back (an empty key, a key holding "=" or
// beginning with ";" or "[", a section holding "]") is not written.
// The file is replaced as a whole, so a failed write leaves the old one intact;
// a file that exists but cannot be read is not touched.
// Returns false when the key could not be written.
// Each write holds an exclusive lock of the file from its reading to its
// writing, so writes of several programs at once lose none of the others'.
bool iniWriteString(const std::string& path, std::string_view section, std::string_view key, std::string_view value);

// Reads a key and writes the value that next makes of the value read (the
// default when the file, section or key is missing), holding the file's lock
// from the reading to the writing as iniWriteString does: no other write of
// the file comes between. next is called once, also when nothing can be
// written; it must not write the file itself. Returns false when the key
// could not be written.
bool iniExchangeString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view defaultValue, const std::function<std::string(const std::string& value)>& next);

// A name, or a value read, as the settings file takes it: the text up to its
// first line break (which a value written is cut at too), without the blanks
// around it (space, TAB, CR and LF).
std::string_view iniTakenText(std::string_view text);
// A section and key, so taken, that could be read back once written: a key
// must not be empty, hold "=" or begin like a comment or a section; a
// section name must not hold "]".
bool iniWritableName(std::string_view section, std::string_view key);

// The same operations on text already in memory, for the readers above and for tests.
std::string iniLookup(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view defaultValue);
std::string iniUpdate(std::string_view content, std::string_view section, std::string_view key, std::string_view value);
