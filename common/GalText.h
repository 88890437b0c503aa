#pragma once

#include "common/GalList.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// In-place text routines of the Gal library. "Blank" always means the blank
// character, never a tab.
std::string& GalTrimRight(std::string& text);
std::string& GalStripNewline(std::string& text);
bool GalIsBlank(std::string_view text);
bool GalIsBlank(const char* text);
std::string& GalCenter(std::string& text, int width);
std::string& GalPadRightWith(std::string& text, int length, char fill);
std::string& GalPadRight(std::string& text, int length);
std::string& GalFillWith(std::string& text, int count, char fill);
std::string& GalFill(std::string& text, int count);

// One entry of a directory listing.
struct GalDirEntry {
    std::string name; // without its directory, however long
    int32_t year = 0; // minus 1900
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t size = 0;
    int32_t attributes = 0;
};

// Directory entries sort by their name, which leads the record.
inline std::string_view galItemBytes(const GalDirEntry& entry)
{
    return std::string_view(entry.name.c_str(), entry.name.size() + 1);
}

// Fills the time stamp of an entry from a packed DOS date and time.
void GalUnpackDosTime(uint16_t date, uint16_t time, GalDirEntry& entry);

bool GalFileExists(const std::string& path);
std::string GalHomeDir();

// A text file being read line by line.
class GalTextFile {
public:
    static constexpr int trimBlanks = 1;
    static constexpr int stripNewline = 2;

    int linesRead() const { return linesRead_; }
    int options() const { return options_; }
    const std::string& fileName() const { return fileName_; }
    const std::string& openMode() const { return openMode_; }
    bool isOpen() const { return open_; }

    // 1 when the file cannot be opened, else 0. The whole file is read at
    // the opening, as readWholeFile reads it: what is no regular file (a
    // FIFO, a device, a folder) cannot be opened, as a missing file.
    int open(const std::string& path, const std::string& mode, int options);
    // Reads the next line, at most size - 1 characters (a longer line comes in
    // pieces); 1 for a line, 0 at the end of the file or with no file open.
    // In text mode, and wherever line feeds are stripped, a CR LF line end
    // reads as a line feed, so the CR is gone before trailing blanks are
    // trimmed. With line feeds stripped, a line exactly size - 1 long comes
    // whole, without an empty piece after it.
    int readLine(std::string& out, int size);
    // The close result, or 1 when no file was open.
    int close();

private:
    int rawChar();
    void pushBack(int c);
    int nextChar();

    std::string content_;
    size_t position_ = 0;
    bool open_ = false;
    int linesRead_ = 0;
    int options_ = 0;
    std::string fileName_;
    std::string openMode_;
    bool textMode_ = true;
    std::string pushedBack_; // read ahead and given back, last one first
};

int GalTextOpenFlags(GalTextFile& file, const std::string& path, const std::string& mode, int options);
int GalTextOpen(GalTextFile& file, const std::string& path, const std::string& mode);
int GalTextReadLine(GalTextFile& file, std::string& out, int size);
int GalTextClose(GalTextFile& file);

// Appends every line of a text file to the list, in pieces of at most 510
// characters; 1 when the file cannot be opened (the list is unchanged).
int GalReadLines(const std::string& path, GalList<std::string>& list);

// The lines of a text, each whole however long: split at line feeds, a CR
// before one removed. A last line without a line feed counts; an empty text
// has no lines.
GalList<std::string> GalSplitLines(std::string_view text);
// The same lines, appended to a list.
void GalAppendLines(std::string_view text, GalList<std::string>& lines);

// Empties the list and fills it with the regular files of the directory that
// match the pattern (without regard to letter case), sorted by name; 0 when
// at least one matched, else 1.
int GalListDirectory(const std::string& dir, std::string_view pattern, int flags, GalList<GalDirEntry>& list);

// The text for a C library error number, or null outside 0 to 36.
const char* GalErrorText(int errorNumber);
