#pragma once

#include "common/XmlEventParser.h"
#include "platform/AsciiCase.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Reading the attributes of the element an event parser stands on, as the
// game, season and career readers and the play file loader all do: in
// document order, names compared without ASCII case, values decoded only
// when a reader keeps them, numbers as their leading integer.

// A lower-cased name of up to 15 bytes and its length as two words, byte i
// of the name in bits 8i to 8i+7 and the length in the top byte: a lookup
// compares a whole name in two steps. Every longer name has the same key,
// which no known name has.
struct NameKey {
    uint64_t head = 0;
    uint64_t tail = 0;
    bool operator==(const NameKey&) const = default;
};

inline constexpr size_t nameKeyBytes = 15;
inline constexpr NameKey longNameKey{~uint64_t{0}, ~uint64_t{0}};

constexpr NameKey nameKey(std::string_view name)
{
    if (name.size() > nameKeyBytes)
        return longNameKey;
    NameKey key;
    for (size_t i = 0; i < name.size(); ++i)
        (i < 8 ? key.head : key.tail) |= uint64_t{static_cast<uint8_t>(name[i])} << (8 * (i % 8));
    return {asciiLowerWord(key.head), asciiLowerWord(key.tail) | (uint64_t{name.size()} << 56)};
}

// Bytes 0 to n-1 (n at most 8) in the low bytes of a word, the rest zero,
// from loads that stay inside them. Built in registers: writing the bytes to
// memory and reading them back as one word would stall on every call.
inline uint64_t loadLowBytes(const unsigned char* p, size_t n)
{
    if (n == 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        return word;
    }
    if (n >= 4) {
        uint32_t first, last; // overlapping: the shared bytes are the same
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        return first | (uint64_t{last} << (8 * (n - 4)));
    }
    if (n > 0)
        return uint64_t{p[0]} | (uint64_t{p[n / 2]} << (8 * (n / 2))) | (uint64_t{p[n - 1]} << (8 * (n - 1)));
    return 0;
}

// The word holds the byte c: the classic test for a zero byte after an
// exclusive or, which can only err above a byte that really is c.
inline bool holdsByte(uint64_t word, char c)
{
    constexpr uint64_t ones = 0x0101010101010101u;
    const uint64_t x = word ^ (ones * static_cast<uint8_t>(c));
    return ((x - ones) & ~x & (ones << 7)) != 0;
}

// The key of a name as it is written, its letters in the case they have: a
// name written in lower case, as nearly every one is, has its key already.
inline NameKey loadWrittenKey(std::string_view name)
{
    const size_t n = name.size();
    if (n > nameKeyBytes)
        return longNameKey;
    const uint64_t length = uint64_t{n} << 56;
    if constexpr (std::endian::native != std::endian::little) {
        NameKey key;
        for (size_t i = 0; i < n; ++i)
            (i < 8 ? key.head : key.tail) |= uint64_t{static_cast<uint8_t>(name[i])} << (8 * (i % 8));
        return {key.head, key.tail | length};
    } else {
        const auto* p = reinterpret_cast<const unsigned char*>(name.data());
        if (n > 8) {
            uint64_t head, last; // last: bytes n-8 to n-1, shifted so that byte 8 comes first
            std::memcpy(&head, p, 8);
            std::memcpy(&last, p + n - 8, 8);
            return {head, (last >> (8 * (16 - n))) | length};
        }
        return {loadLowBytes(p, n), length};
    }
}

// The key of a name written in any case. Lowering leaves the length byte
// and the long name key as they are: neither holds a letter.
inline NameKey lowerKey(const NameKey& written)
{
    return {asciiLowerWord(written.head), asciiLowerWord(written.tail)};
}

// nameKey at run time: a few loads instead of a loop over the bytes.
inline NameKey loadNameKey(std::string_view name)
{
    return lowerKey(loadWrittenKey(name));
}

// A fixed set of known names, looked up by key with one multiplication: the
// multiplier is chosen while the program is built, so that no two names share
// a slot. find gives the name's index in the list it was made from (the first
// one for a name listed twice), or -1.
template <size_t N> class KeySet {
public:
    consteval explicit KeySet(const std::array<NameKey, N>& keys)
    {
        slotKeys_.fill(longNameKey); // no name that fits a key has it
        ids_.fill(-1);
        uint64_t candidate = 0x9E3779B97F4A7C15u;
        for (int attempt = 0; attempt < 100000; ++attempt) {
            candidate = candidate * 6364136223846793005u + 1442695040888963407u;
            multiplier_ = candidate | 1;
            if (place(keys))
                return;
        }
        throw "no multiplier keeps these names apart"; // a build error, never a run-time one
    }

    int find(const NameKey& key) const
    {
        const size_t slot = slotOf(key);
        return slotKeys_[slot] == key ? ids_[slot] : -1;
    }

    // find for a name as written: its own key first (the known names are in
    // lower case, so only a name written so can have it), else lowered.
    int findName(std::string_view name) const
    {
        const NameKey written = loadWrittenKey(name);
        const int id = find(written);
        return id >= 0 ? id : find(lowerKey(written));
    }

private:
    static constexpr int bits = [] {
        int b = 1;
        while ((size_t{1} << b) < 2 * N)
            ++b;
        return b;
    }();

    constexpr size_t slotOf(const NameKey& key) const
    {
        return static_cast<size_t>(((key.head + key.tail) * multiplier_) >> (64 - bits));
    }

    constexpr bool place(const std::array<NameKey, N>& keys)
    {
        std::array<NameKey, (size_t{1} << bits)> slotKeys;
        std::array<int8_t, (size_t{1} << bits)> ids;
        slotKeys.fill(longNameKey);
        ids.fill(-1);
        for (size_t i = 0; i < N; ++i) {
            const size_t slot = slotOf(keys[i]);
            if (ids[slot] >= 0 && slotKeys[slot] == keys[i])
                continue; // listed twice: the first one counts
            if (ids[slot] >= 0)
                return false;
            slotKeys[slot] = keys[i];
            ids[slot] = static_cast<int8_t>(i);
        }
        slotKeys_ = slotKeys;
        ids_ = ids;
        return true;
    }

    std::array<NameKey, (size_t{1} << bits)> slotKeys_{};
    std::array<int8_t, (size_t{1} << bits)> ids_{};
    uint64_t multiplier_ = 0;
};

// The name equals a lower-case literal, its letters in any mix of cases and
// its other bytes exactly. A letter's two cases differ in bit 5 alone, so
// setting that bit in the name's bytes where the literal has a letter
// compares the name a word at a time: the readers of the most frequent
// elements test their few names this way. Always inlined: once the literal
// is known a test is a few instructions, and a call would cost more.
template <size_t N> [[gnu::always_inline]] inline bool isName(std::string_view name, const char (&literal)[N])
{
    constexpr size_t n = N - 1;
    static_assert(n > 0 && n <= 16, "a short name");
    if (name.size() != n)
        return false;
    constexpr auto pack = [](const char* bytes, size_t count) {
        std::array<char, 8> word{};
        for (size_t i = 0; i < count; ++i)
            word[i] = bytes[i];
        return std::bit_cast<uint64_t>(word);
    };
    // Bit 5 of each byte where the literal has a letter, wherever a word keeps its first bytes.
    constexpr auto letterBits = [](const char* bytes, size_t count) {
        std::array<char, 8> word{};
        for (size_t i = 0; i < count; ++i)
            word[i] = bytes[i] >= 'a' && bytes[i] <= 'z' ? 0x20 : 0;
        return std::bit_cast<uint64_t>(word);
    };
    const auto* p = reinterpret_cast<const unsigned char*>(name.data());
    if constexpr (n <= 8) {
        const uint64_t mask = letterBits(literal, n);
        const uint64_t wanted = pack(literal, n);
        return (loadLowBytes(p, n) | mask) == wanted;
    } else {
        const uint64_t headMask = letterBits(literal, 8);
        const uint64_t tailMask = letterBits(literal + 8, n - 8);
        const uint64_t wantedHead = pack(literal, 8);
        const uint64_t wantedTail = pack(literal + 8, n - 8);
        uint64_t head;
        std::memcpy(&head, p, 8);
        return (head | headMask) == wantedHead && (loadLowBytes(p + 8, n - 8) | tailMask) == wantedTail;
    }
}

// Lower-cases a name into a small buffer and gives a view of it. A name too
// long for the buffer comes back as written: it matches no known name anyway.
class LowerName {
public:
    std::string_view operator()(std::string_view name)
    {
        const size_t n = name.size();
        if (n <= nameKeyBytes && std::endian::native == std::endian::little) {
            // The key holds the lower-cased bytes in order: two stores.
            const NameKey key = loadNameKey(name);
            std::memcpy(buffer_.data(), &key.head, sizeof key.head);
            std::memcpy(buffer_.data() + sizeof key.head, &key.tail, sizeof key.tail);
            return std::string_view(buffer_.data(), n);
        }
        if (n > buffer_.size())
            return name;
        for (size_t i = 0; i < n; ++i)
            buffer_[i] = asciiLowerTable[static_cast<uint8_t>(name[i])];
        return std::string_view(buffer_.data(), n);
    }

private:
    std::array<char, 32> buffer_{};
};

// Decodes a value, in a buffer of its own only when it holds a reference.
class DecodedValue {
public:
    std::string_view operator()(std::string_view raw) { return holdsReference(raw) ? decoded(raw) : raw; }

private:
    static bool holdsReference(std::string_view raw)
    {
        // Most values are a few characters: two words tested beat a loop or a call.
        const size_t n = raw.size();
        if (n <= 16) {
            const auto* p = reinterpret_cast<const unsigned char*>(raw.data());
            const uint64_t head = loadLowBytes(p, std::min<size_t>(n, 8));
            const uint64_t tail = n > 8 ? loadLowBytes(p + 8, n - 8) : 0;
            return holdsByte(head, '&') || holdsByte(tail, '&'); // the zero padding holds no '&'
        }
        return std::memchr(raw.data(), '&', n) != nullptr;
    }
    std::string_view decoded(std::string_view raw);

    std::string buffer_;
};

// The number a value of one to nine plain digits holds, or nothing.
inline std::optional<int32_t> plainDigits(std::string_view value)
{
    if (value.empty() || value.size() > 9)
        return std::nullopt;
    int32_t n = 0;
    for (const char c : value) {
        const auto digit = static_cast<unsigned char>(c - '0');
        if (digit > 9)
            return std::nullopt;
        n = n * 10 + digit;
    }
    return n;
}

// leadingInt, without a call for the plain numbers most values are.
inline int32_t readInt(std::string_view value)
{
    const std::optional<int32_t> plain = plainDigits(value);
    return plain ? *plain : leadingInt(value);
}

// One attribute of the element being read. Its name is tested against a
// literal (is), among a set of known names (among) or lower-cased (lowerName); its value is decoded
// only when asked for. The views it gives are valid inside the call that gets
// the attribute, a decoded value until the next value is asked for.
class ElementAttr {
public:
    ElementAttr(std::string_view name, std::string_view raw, LowerName& lower, DecodedValue& decode)
        : name_(name), raw_(raw), lower_(lower), decode_(decode)
    {
    }

    template <size_t N> [[gnu::always_inline]] bool is(const char (&literal)[N]) const
    {
        return isName(name_, literal);
    }
    // The name's index in a set of known names, or -1.
    template <size_t N> int among(const KeySet<N>& names) const { return names.findName(name_); }
    std::string_view lowerName() const { return lower_(name_); }
    std::string_view value() const { return decode_(raw_); }
    // The value as written, its references not decoded: for a reader that
    // tells from the written bytes that there are none.
    std::string_view written() const { return raw_; }
    // readInt of the value: plain digits hold no reference, so only another
    // value is decoded first.
    int32_t number() const
    {
        const std::optional<int32_t> plain = plainDigits(raw_);
        return plain ? *plain : leadingInt(value());
    }
    // The first character of the decoded value, or none: decoding changes
    // nothing before the first reference.
    std::optional<char> first() const
    {
        if (raw_.empty())
            return std::nullopt;
        if (raw_[0] != '&')
            return raw_[0];
        const std::string_view v = value();
        return v.empty() ? std::nullopt : std::optional<char>(v[0]);
    }

private:
    std::string_view name_;
    std::string_view raw_;
    LowerName& lower_;
    DecodedValue& decode_;
};

// Calls f(const ElementAttr&) for each attribute of the current element, in
// document order.
template <class F> void forEachAttr(const TXmlEventParser& parser, F&& f)
{
    LowerName lower;
    DecodedValue decode;
    const int count = parser.GetAttrCount();
    for (int i = 1; i <= count; ++i)
        f(ElementAttr(parser.GetAttrName(i), parser.GetAttrValue(i), lower, decode));
}

// A flag: yes when the value begins with an upper-case 'Y'.
inline bool isYes(std::string_view value)
{
    return !value.empty() && value[0] == 'Y';
}
