#pragma once

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Ends the program after writing "<routine>: DOS error <text>" to standard
// error; the list cannot go on without memory and callers never see it fail.
[[noreturn]] void galFatalAllocation(const char* routine);

// The bytes of an item as its record lays them out, for the sort key. A text
// is its characters and the terminating zero, so a name that begins a longer
// one sorts first.
inline std::string_view galItemBytes(const std::string& text)
{
    return std::string_view(text.c_str(), text.size() + 1);
}

// A plain record without padding is its own bytes.
template <class T>
requires std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T> std::string_view
galItemBytes(const T& record)
{
    return std::string_view(reinterpret_cast<const char*>(&record), sizeof(T));
}

// The one container of both programs: a growable list that owns a copy of
// every item added. Items never move in memory, so a pointer from item()
// stays valid until the list is freed; callers may change items in place.
template <class T> class GalList {
    static_assert(!std::is_same_v<T, bool>, "a list of flags has no addressable items");

public:
    static constexpr int growthStep = 50;
    static constexpr int sortKeyBytes = 80;

    GalList() = default;
    GalList(int keyOffset, char order) : keyOffset_(keyOffset), order_(order) {}
    GalList(const GalList&) = delete;
    GalList& operator=(const GalList&) = delete;
    GalList(GalList&& other) noexcept
        : items_(std::move(other.items_)), blocks_(std::move(other.blocks_)),
          capacity_(std::exchange(other.capacity_, 0)), keyOffset_(std::exchange(other.keyOffset_, 1)),
          order_(std::exchange(other.order_, 'a'))
    {
        other.items_.clear();
        other.blocks_.clear();
    }
    GalList& operator=(GalList&& other) noexcept
    {
        if (this != &other) {
            items_ = std::move(other.items_);
            other.items_.clear();
            blocks_ = std::move(other.blocks_);
            other.blocks_.clear();
            capacity_ = std::exchange(other.capacity_, 0);
            keyOffset_ = std::exchange(other.keyOffset_, 1);
            order_ = std::exchange(other.order_, 'a');
        }
        return *this;
    }

    // Empties a list that holds nothing and sets its sort key.
    void initSorted(int keyOffset, char order)
    {
        std::vector<T*>().swap(items_);
        std::vector<std::vector<T>>().swap(blocks_);
        capacity_ = 0;
        keyOffset_ = keyOffset;
        order_ = order;
    }

    // Frees every item; the list is ready again with the default sort key.
    void free() { initSorted(1, 'a'); }

    // Appends a copy of the item; returns 0 (growth that fails ends the program).
    int add(const T& item) { return emplace(item); }
    int add(T&& item) { return emplace(std::move(item)); }

    // Appends an item built in place from the arguments.
    template <class... Args> int emplace(Args&&... args)
    {
        if (count() >= capacity_)
            alloc(count() + 1);
        try {
            std::vector<T>& block =
                !blocks_.empty() && blocks_.back().size() < blocks_.back().capacity() ? blocks_.back() : newBlock();
            block.emplace_back(std::forward<Args>(args)...); // within the block's room: nothing moves
            items_.push_back(&block.back());                 // room made by alloc: cannot fail
        } catch (const std::bad_alloc&) {
            galFatalAllocation("GalItemAlloc");
        }
        return 0;
    }

    T* item(int index) { return inRange(index) ? items_[static_cast<size_t>(index)] : nullptr; }
    const T* item(int index) const { return inRange(index) ? items_[static_cast<size_t>(index)] : nullptr; }

    int count() const { return static_cast<int>(items_.size()); }
    int capacity() const { return capacity_; }
    int keyOffset() const { return keyOffset_; }
    char order() const { return order_; }

    // Sorts by the key bytes (from the 1-based key offset, at most 80, never
    // past the item's own bytes), unsigned; 'd' reverses. Not stable.
    void sort()
    {
        const size_t offset = keyOffset_ > 1 ? static_cast<size_t>(keyOffset_ - 1) : 0;
        const bool descending = order_ == 'd';
        std::sort(items_.begin(), items_.end(), [&](const T* a, const T* b) {
            const int c = compareKeys(keyOf(*a, offset), keyOf(*b, offset));
            return descending ? c > 0 : c < 0;
        });
    }

    // Iteration over the items in list order.
    template <class Item, class Inner> class BasicIterator {
    public:
        explicit BasicIterator(Inner it) : it_(it) {}
        Item& operator*() const { return **it_; }
        Item* operator->() const { return *it_; }
        BasicIterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator==(const BasicIterator& other) const { return it_ == other.it_; }

    private:
        Inner it_;
    };
    using Iterator = BasicIterator<T, typename std::vector<T*>::iterator>;
    using ConstIterator = BasicIterator<const T, typename std::vector<T*>::const_iterator>;
    Iterator begin() { return Iterator(items_.begin()); }
    Iterator end() { return Iterator(items_.end()); }
    ConstIterator begin() const { return ConstIterator(items_.cbegin()); }
    ConstIterator end() const { return ConstIterator(items_.cend()); }

private:
    bool inRange(int index) const { return index >= 0 && index < count(); }

    // Room for the needed number of items, growing by 50 slots at a time.
    void alloc(int needed)
    {
        if (needed <= capacity_)
            return;
        try {
            // The slot array itself grows geometrically, so that a list of
            // thousands of records is not copied again every 50 additions.
            const size_t wanted = static_cast<size_t>(capacity_) + growthStep;
            if (wanted > items_.capacity())
                items_.reserve(std::max(wanted, items_.capacity() * 2));
        } catch (const std::exception&) {
            galFatalAllocation("GalListAlloc");
        }
        capacity_ += growthStep;
    }

    // A new, empty block: blocks double from a few items up to about 64 KiB,
    // so a long list costs a handful of allocations and a short one little memory.
    std::vector<T>& newBlock()
    {
        constexpr size_t firstBlock = 8;
        constexpr size_t largestBlock = std::max<size_t>(firstBlock, (size_t{1} << 16) / sizeof(T));
        const size_t items = blocks_.empty() ? firstBlock : std::min(blocks_.back().capacity() * 2, largestBlock);
        std::vector<T> block;
        block.reserve(items);
        blocks_.push_back(std::move(block));
        return blocks_.back();
    }

    static std::string_view keyOf(const T& item, size_t offset)
    {
        const std::string_view bytes = galItemBytes(item);
        if (offset >= bytes.size())
            return {};
        return bytes.substr(offset, sortKeyBytes);
    }

    static int compareKeys(std::string_view a, std::string_view b)
    {
        const size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i) {
            const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x != y)
                return x < y ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }

    std::vector<T*> items_;              // the items in list order; a sort reorders only these
    std::vector<std::vector<T>> blocks_; // where the items live; a block never grows past its room
    int capacity_ = 0;
    int keyOffset_ = 1;
    char order_ = 'a';
};

// The list as free functions (GalListAdd, GalListCount, ...), the form the callers use.
template <class T> void GalListInitSorted(GalList<T>& list, int keyOffset, char order)
{
    list.initSorted(keyOffset, order);
}
template <class T> void GalListInit(GalList<T>& list)
{
    list.initSorted(1, 'a');
}
template <class T> void GalListFree(GalList<T>& list)
{
    list.free();
}
// Null data is refused with 1; otherwise the list keeps a copy and 0 comes back.
template <class T> int GalListAdd(GalList<T>& list, const T* item)
{
    if (item == nullptr)
        return 1;
    return list.add(*item);
}
inline int GalListAddString(GalList<std::string>& list, const char* text)
{
    if (text == nullptr)
        return 1;
    return list.emplace(text);
}
inline int GalListAddString(GalList<std::string>& list, std::string_view text)
{
    return list.emplace(text);
}
template <class T> T* GalListItem(GalList<T>& list, int index)
{
    return list.item(index);
}
template <class T> const T* GalListItem(const GalList<T>& list, int index)
{
    return list.item(index);
}
// The text at an index, or null when the index is out of range.
inline const char* GalListString(const GalList<std::string>& list, int index)
{
    const std::string* s = list.item(index);
    return s ? s->c_str() : nullptr;
}
template <class T> int GalListCount(const GalList<T>& list)
{
    return list.count();
}
template <class T> void GalListSort(GalList<T>& list)
{
    list.sort();
}
