/*
 * Exercises GalList, a growable list that owns copies of its items: its growth in blocks of fifty
 * slots, freeing and reuse, refusal of null items, stable item addresses, byte-wise key sorting,
 * moves, and the fatal exit when memory runs out. Lists are built by default construction or
 * through GalListInit and GalListInitSorted. The key offset and order set there are what a later
 * GalListSort reads, and GalListFree returns a list to that default state. Two helpers flatten a
 * list to a vector and build a list from literals with chosen sort settings.
 */
#include "common/GalList.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <new>
#include <vector>

namespace {

std::vector<std::string> texts(const GalList<std::string>& list)
{
    std::vector<std::string> out;
    for (const std::string& s : list)
        out.push_back(s);
    return out;
}

// Sets the key offset and order before adding, so a later GalListSort in the caller uses them;
// offset 1 is the item's first byte, as the case with offset 3 keying "xxB" on "B" shows.
GalList<std::string> listOf(std::initializer_list<const char*> items, int keyOffset = 1, char order = 'a')
{
    GalList<std::string> list;
    GalListInitSorted(list, keyOffset, order);
    for (const char* s : items)
        GalListAddString(list, s);
    return list;
}

} // namespace

TEST(GalList, GrowsInStepsOfFifty)
{
    GalList<std::string> list;
    EXPECT_EQ(list.count(), 0);
    // Reading past the count gives null rather than failing, as a negative index does below.
    EXPECT_EQ(list.item(0), nullptr);
    for (int i = 0; i < 50; ++i)
        list.add("x");
    // Fifty additions fill the first block exactly; the fifty-first allocates a second block, so
    // capacity steps from 50 to 100.
    EXPECT_EQ(list.capacity(), 50);
    list.add("y");
    EXPECT_EQ(list.capacity(), 100);
    EXPECT_EQ(*list.item(50), "y");
    EXPECT_EQ(list.item(-1), nullptr);
    EXPECT_EQ(list.item(51), nullptr);
}

TEST(GalList, CapacityAfterAdditions)
{
    struct Case {
        int added;
        int capacity;
    } cases[] = {{0, 0}, {1, 50}, {49, 50}, {50, 50}, {51, 100}, {100, 100}, {101, 150}, {250, 250}, {251, 300}};
    // Capacity is the count rounded up to a multiple of fifty, and 0 before the first addition:
    // 101 items need three blocks, 150 slots.
    for (const Case& c : cases) {
        GalList<std::string> list;
        GalListInit(list);
        for (int i = 0; i < c.added; ++i)
            GalListAddString(list, "item");
        EXPECT_EQ(GalListCount(list), c.added);
        EXPECT_EQ(list.capacity(), c.capacity) << c.added << " items";
    }
}

TEST(GalList, FreeEmptiesAndResetsTheSortKey)
{
    GalList<std::string> empty;
    GalListFree(empty);
    EXPECT_EQ(GalListCount(empty), 0);
    EXPECT_EQ(empty.capacity(), 0);

    GalList<std::string> list;
    GalListInitSorted(list, 5, 'd');
    EXPECT_EQ(list.keyOffset(), 5);
    EXPECT_EQ(list.order(), 'd');
    GalListAddString(list, "abc");
    GalListFree(list);
    EXPECT_EQ(GalListCount(list), 0);
    EXPECT_EQ(list.capacity(), 0);
    // Freeing also puts the sort key back to offset 1 ascending, the same as a fresh list.
    EXPECT_EQ(list.keyOffset(), 1);
    EXPECT_EQ(list.order(), 'a');
    EXPECT_EQ(GalListString(list, 0), nullptr);

    // A freed list is ready for reuse.
    GalListAddString(list, "again");
    EXPECT_EQ(std::string(GalListString(list, 0)), "again");
    EXPECT_EQ(list.capacity(), 50);
}

TEST(GalList, AddsCopiesAndRefusesNull)
{
    GalList<std::string> list;
    // A null item is refused with result 1 and nothing is added; a successful add returns 0.
    EXPECT_EQ(GalListAddString(list, static_cast<const char*>(nullptr)), 1);
    EXPECT_EQ(GalListAdd(list, static_cast<const std::string*>(nullptr)), 1);
    EXPECT_EQ(GalListCount(list), 0);

    EXPECT_EQ(GalListAddString(list, ""), 0);
    ASSERT_EQ(GalListCount(list), 1);
    // An empty text is one byte: its terminating zero.
    EXPECT_EQ(galItemBytes(*GalListItem(list, 0)), std::string_view("\0", 1));

    std::string original = "original";
    EXPECT_EQ(GalListAdd(list, &original), 0);
    // The list holds its own copy, so changing the source after the add leaves the stored text as
    // it was.
    original = "changed";
    EXPECT_EQ(std::string(GalListString(list, 1)), "original");
}

TEST(GalList, ItemsStayInPlaceAndCanBeChanged)
{
    struct Tally {
        char name[8];
        int32_t count;
    };
    GalList<Tally> list;
    const Tally first{"first", 1};
    GalListAdd(list, &first);
    Tally* kept = GalListItem(list, 0);
    // Five hundred more additions force several new blocks; the first item's address must survive
    // them, so growth does not move stored items.
    for (int i = 0; i < 500; ++i) {
        const Tally other{"other", i};
        GalListAdd(list, &other);
    }
    EXPECT_EQ(GalListItem(list, 0), kept);
    // Writing through the kept pointer changes the stored item itself: 1 + 41 gives 42.
    kept->count += 41;
    EXPECT_EQ(GalListItem(list, 0)->count, 42);
    EXPECT_STREQ(GalListItem(list, 0)->name, "first");
}

TEST(GalList, SortsByUnsignedKeyBytes)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> items;
        int keyOffset;
        char order;
        std::vector<std::string> expected;
    } cases[] = {
        {"a prefix sorts first", {"AB", "A", "B"}, 1, 'a', {"A", "AB", "B"}},
        {"descending reverses", {"AB", "A", "B"}, 1, 'd', {"B", "AB", "A"}},
        {"bytes above 127 after ASCII", {"\xE9t\xE9", "zoo", "Abc", "~"}, 1, 'a', {"Abc", "zoo", "~", "\xE9t\xE9"}},
        {"upper case before lower case", {"b.xpl", "B.XPL", "a.xpl"}, 1, 'a', {"B.XPL", "a.xpl", "b.xpl"}},
        {"key from the offset", {"xxB", "yyA", "zzC"}, 3, 'a', {"yyA", "xxB", "zzC"}},
        {"item shorter than the offset has an empty key", {"abcdZ", "ab", "abcdA"}, 5, 'a', {"ab", "abcdA", "abcdZ"}},
    };
    // "AB" sorts after "A" because a shorter equal prefix comes first; a byte above 127 compares
    // as unsigned and lands after "~"; "B" sorts before "a" by byte value; with offset 5, "ab" has
    // no key bytes and sorts first.
    for (const Case& c : cases) {
        GalList<std::string> list = listOf(c.items, c.keyOffset, c.order);
        GalListSort(list);
        EXPECT_EQ(texts(list), c.expected) << c.name;
    }
}

TEST(GalList, SortKeyIsEightyBytes)
{
    // Items that differ only after the 80 key bytes have equal keys: both
    // orders are right, but the items ahead of them must still come first.
    const std::string same(80, 'k');
    GalList<std::string> list;
    // Only the first 80 bytes from the key offset are compared, so the two long items tie and
    // either may come first, while "a" still sorts ahead of both.
    GalListAddString(list, same + "2");
    GalListAddString(list, "a");
    GalListAddString(list, same + "1");
    GalListSort(list);
    ASSERT_EQ(GalListCount(list), 3);
    EXPECT_EQ(*GalListItem(list, 0), "a");
    EXPECT_EQ(GalListItem(list, 1)->substr(0, 80), same);
    EXPECT_EQ(GalListItem(list, 2)->substr(0, 80), same);
}

TEST(GalList, SortsRecordsByTheirOwnBytes)
{
    struct Entry {
        char name[6];
        unsigned char flag;
        unsigned char spare;
    };
    GalList<Entry> list;
    // Offset 7 points at the byte after the six-byte name, the flag; descending by flag 200, 17, 5
    // gives two, six, one.
    GalListInitSorted(list, 7, 'd');
    for (const Entry& e : {Entry{"one", 5, 0}, Entry{"two", 200, 0}, Entry{"six", 17, 0}})
        GalListAdd(list, &e);
    GalListSort(list);
    EXPECT_STREQ(GalListItem(list, 0)->name, "two");
    EXPECT_STREQ(GalListItem(list, 1)->name, "six");
    EXPECT_STREQ(GalListItem(list, 2)->name, "one");
}

TEST(GalList, MovedFromListIsEmpty)
{
    GalList<std::string> from = listOf({"a", "b"}, 3, 'd');
    // The moved-to list takes the items and key settings; the source is left with no items and no
    // slots, yet stays usable.
    GalList<std::string> to = std::move(from);
    EXPECT_EQ(GalListCount(to), 2);
    EXPECT_EQ(to.keyOffset(), 3);
    EXPECT_EQ(GalListCount(from), 0);
    EXPECT_EQ(from.capacity(), 0);
    GalListAddString(from, "c");
    EXPECT_EQ(GalListCount(from), 1);
}

namespace {

// An item whose copy cannot get memory.
struct Greedy {
    Greedy() = default;
    // The copy always throws, so any add of this item fails to get memory.
    Greedy(const Greedy&) { throw std::bad_alloc(); }
};

} // namespace

TEST(GalListDeathTest, ItemAllocationFailureEndsTheProgram)
{
    GalList<Greedy> list;
    const Greedy item;
    EXPECT_EXIT(
        {
            errno = ENOMEM;
            GalListAdd(list, &item);
        },
        testing::ExitedWithCode(EXIT_FAILURE), "GalItemAlloc: DOS error 12: Not enough core");
}

TEST(GalListDeathTest, SlotAllocationFailureText)
{
    // The anchors require the whole output to be this one line: caller name, error code and text.
    EXPECT_EXIT(
        {
            errno = ENOMEM;
            galFatalAllocation("GalListAlloc");
        },
        testing::ExitedWithCode(EXIT_FAILURE), "^GalListAlloc: DOS error 12: Not enough core\n$");
}
