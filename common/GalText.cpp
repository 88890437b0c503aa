/*
 * String edits that work in place and return their argument, a whole-file line reader, splitting
 * of text held in memory, directory listing and error texts. GalTextFile reads the whole file at
 * open. readLine then builds lines from nextChar, which folds CR LF over rawChar, which takes
 * given-back characters before the stored bytes. readLine gives 0 until open succeeds, and the
 * free Gal* functions forward to the members.
 */
#include "common/GalText.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

[[noreturn]] void galFatalAllocation(const char* routine)
{
    const char* text = GalErrorText(errno);
    std::fprintf(stderr, "%s: DOS error %s\n", routine, text ? text : "");
    std::exit(EXIT_FAILURE);
}

std::string& GalTrimRight(std::string& text)
{
    // An all-blank or empty text gives npos and is emptied; "ab  " gives 1 and keeps "ab".
    const auto last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string& GalStripNewline(std::string& text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

bool GalIsBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool GalIsBlank(const char* text)
{
    return text == nullptr || GalIsBlank(std::string_view(text));
}

std::string& GalCenter(std::string& text, int width)
{
    std::string trimmed = text;
    GalTrimRight(trimmed);
    const int length = static_cast<int>(trimmed.size());
    // Width 10 and "abc " give (10 - 3) / 2 = 3 leading blanks before "abc", with none after it; a
    // text at least as wide is left untouched, trailing blanks included.
    if (length < width)
        text = std::string(static_cast<size_t>((width - length) / 2), ' ') + trimmed;
    return text;
}

std::string& GalPadRightWith(std::string& text, int length, char fill)
{
    // resize also cuts a longer text down to length, and a negative length empties it.
    text.resize(static_cast<size_t>(std::max(length, 0)), fill);
    return text;
}

std::string& GalPadRight(std::string& text, int length)
{
    return GalPadRightWith(text, length, ' ');
}

std::string& GalFillWith(std::string& text, int count, char fill)
{
    text.assign(static_cast<size_t>(std::max(count, 0)), fill);
    return text;
}

std::string& GalFill(std::string& text, int count)
{
    return GalFillWith(text, count, ' ');
}

void GalUnpackDosTime(uint16_t date, uint16_t time, GalDirEntry& entry)
{
    // The DOS date keeps years from 1980 in bits 9 to 15, so adding 80 counts from 1900; the time
    // keeps seconds halved, so a field of 29 gives 58.
    entry.year = 80 + (date >> 9);
    entry.month = (date >> 5) & 0x0F;
    entry.day = date & 0x1F;
    entry.hour = time >> 11;
    entry.minute = (time >> 5) & 0x3F;
    entry.second = 2 * (time & 0x1F);
}

bool GalFileExists(const std::string& path)
{
    return isRegularFile(path);
}

std::string GalHomeDir()
{
    return ".";
}

int GalTextFile::open(const std::string& path, const std::string& mode, int options)
{
    linesRead_ = 0;
    options_ = options;
    fileName_ = path;
    openMode_ = mode;
    pushedBack_.clear();
    textMode_ = mode.find('b') == std::string::npos;
    // Always read bytes; text mode's CR LF to LF is done by nextChar.
    std::optional<std::string> content = readWholeFile(path);
    open_ = content.has_value();
    content_ = std::move(content).value_or(std::string());
    position_ = 0;
    return open_ ? 0 : 1;
}

int GalTextFile::rawChar()
{
    if (!pushedBack_.empty()) {
        const int c = static_cast<unsigned char>(pushedBack_.back());
        pushedBack_.pop_back();
        return c;
    }
    if (position_ >= content_.size())
        return EOF;
    // The unsigned char cast keeps bytes above 127 positive, so none of them equals EOF.
    return static_cast<unsigned char>(content_[position_++]);
}

void GalTextFile::pushBack(int c)
{
    // EOF is kept out, since as a char it would come back later as an ordinary byte.
    if (c != EOF)
        pushedBack_ += static_cast<char>(c);
}

int GalTextFile::nextChar()
{
    const int c = rawChar();
    // A CR that ends a line goes before anything else sees the line: in text
    // mode as the platform's text mode does, and wherever line feeds are stripped.
    if (c == '\r' && (textMode_ || (options_ & stripNewline))) {
        const int next = rawChar();
        // A CR before a line feed is dropped, and so is a CR that ends the file; before any other
        // character the CR stays and that character is given back.
        if (next == '\n' || next == EOF)
            return next;
        pushBack(next);
    }
    return c;
}

int GalTextFile::readLine(std::string& out, int size)
{
    out.clear();
    // Below size 2 no character fits, so this reports the end instead of returning empty lines
    // forever.
    if (!open_ || size < 2)
        return 0;
    const size_t limit = static_cast<size_t>(size - 1);
    bool any = false;
    bool ended = false;
    while (out.size() < limit) {
        const int c = nextChar();
        if (c == EOF) {
            ended = true;
            break;
        }
        any = true;
        out += static_cast<char>(c);
        if (c == '\n') {
            ended = true;
            break;
        }
    }
    if (!ended && (options_ & stripNewline)) {
        // A line exactly as long as the piece ends here, not with an empty piece.
        const int c = nextChar();
        // With size 4, "abc\n" fills the piece with "abc" and the line feed is swallowed here, so
        // the next call starts the next line.
        if (c != '\n')
            pushBack(c);
    }
    // Only a call that read something counts, so a file ending in a line feed gives no empty last
    // line.
    if (!any)
        return 0;
    ++linesRead_;
    // The line feed goes first so that blanks standing before it get trimmed too.
    if (options_ & stripNewline)
        GalStripNewline(out);
    if (options_ & trimBlanks)
        GalTrimRight(out);
    return 1;
}

int GalTextFile::close()
{
    if (!open_)
        return 1;
    open_ = false;
    content_ = std::string();
    position_ = 0;
    return 0;
}

int GalTextOpenFlags(GalTextFile& file, const std::string& path, const std::string& mode, int options)
{
    return file.open(path, mode, options);
}

int GalTextOpen(GalTextFile& file, const std::string& path, const std::string& mode)
{
    return file.open(path, mode, GalTextFile::trimBlanks | GalTextFile::stripNewline);
}

int GalTextReadLine(GalTextFile& file, std::string& out, int size)
{
    return file.readLine(out, size);
}

int GalTextClose(GalTextFile& file)
{
    return file.close();
}

int GalReadLines(const std::string& path, GalList<std::string>& list)
{
    GalTextFile file;
    // The list is untouched when the file cannot be opened; otherwise lines are appended to what
    // it already holds.
    if (GalTextOpen(file, path, "r") != 0)
        return 1;
    std::string piece;
    while (GalTextReadLine(file, piece, 511))
        list.add(piece);
    GalTextClose(file);
    return 0;
}

void GalAppendLines(std::string_view text, GalList<std::string>& lines)
{
    // "a\r\nb\n" gives "a" and "b": the last line feed leaves an empty view, so no empty line
    // follows, while "a\n\nb" keeps its empty middle line.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

GalList<std::string> GalSplitLines(std::string_view text)
{
    GalList<std::string> lines;
    GalAppendLines(text, lines);
    return lines;
}

int GalListDirectory(const std::string& dir, std::string_view pattern, int /*flags*/, GalList<GalDirEntry>& list)
{
    // The list is emptied first, so with no match it comes back empty with 1; flags is never read.
    list.free();
    for (const DirFileInfo& info : listDirectory(dir, pattern)) {
        GalDirEntry entry;
        entry.name = info.name;
        GalUnpackDosTime(info.dosDate, info.dosTime, entry);
        entry.size = info.size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(info.size);
        entry.attributes = info.attributes;
        list.add(std::move(entry));
    }
    if (list.count() == 0)
        return 1;
    list.sort();
    return 0;
}

const char* GalErrorText(int errorNumber)
{
    static const char* const table[] = {
        " 0: Error 0",
        " 1:",
        " 2: No such file or directory",
        " 3:",
        " 4:",
        " 5:",
        " 6:",
        " 7: Arg list too long",
        " 8: Exec format error",
        " 9: Bad file number",
        "10:",
        "11:",
        "12: Not enough core",
        "13: Permission denied",
        "14:",
        "15:",
        "16:",
        "17: File exists",
        "18: Cross-device link",
        "19:",
        "20:",
        "21:",
        "22: Invalid argument",
        "23:",
        "24: Too many open files",
        "25:",
        "26:",
        "27:",
        "28: No space left on device",
        "29:",
        "30:",
        "31:",
        "32:",
        "33: Math argument",
        "34: Result too large",
        "35:",
        "36: Resource deadlock would occur",
    };
    if (errorNumber < 0 || errorNumber >= static_cast<int>(std::size(table)))
        return nullptr;
    return table[errorNumber];
}
