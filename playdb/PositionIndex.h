#pragma once

#include "common/GalList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The first list position of each key, kept in step with a list that grows
// at its end (as the database lists do between two clears): items appended
// since the last look are indexed before the next, and a list that shrank
// (was freed) is indexed anew. The first item with a key wins, as a linear
// search from the front would find it.
//
// An open-addressing table of positions, with a copy of each key in one
// contiguous buffer: a lookup compares against that buffer and never chases
// the items of the list through the heap.
class PositionIndex {
public:
    void clear()
    {
        slots_.clear();
        keys_.clear();
        used_ = 0;
        indexed_ = 0;
    }

    // The first position of the key in the list, or -1. keyOf gives an
    // item's key as something comparable with a std::string_view.
    template <class T, class KeyOf> int32_t find(const GalList<T>& list, KeyOf keyOf, std::string_view key)
    {
        follow(list, keyOf);
        return lookUp(key, hashOf(key));
    }

private:
    struct Slot {
        uint32_t hash = 0;
        int32_t position = -1;  // -1: empty
        uint32_t keyOffset = 0; // the key in keys_
        uint32_t keyLength = 0;
    };

    static uint32_t hashOf(std::string_view key)
    {
        uint32_t h = 2166136261u;
        for (const char c : key)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h;
    }

    int32_t lookUp(std::string_view key, uint32_t hash) const
    {
        if (slots_.empty())
            return -1;
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.position < 0)
                return -1;
            if (slot.hash == hash && slot.keyLength == key.size() &&
                std::string_view(keys_).substr(slot.keyOffset, slot.keyLength) == key)
                return slot.position;
        }
    }

    template <class T, class KeyOf> void follow(const GalList<T>& list, KeyOf keyOf)
    {
        if (list.count() < indexed_)
            clear();
        for (; indexed_ < list.count(); ++indexed_) {
            const std::string_view key(keyOf(*list.item(indexed_)));
            const uint32_t hash = hashOf(key);
            if (lookUp(key, hash) >= 0)
                continue; // an earlier item has the key
            if ((used_ + 1) * 2 > slots_.size())
                grow();
            place({hash, indexed_, static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(key.size())});
            keys_.append(key);
            ++used_;
        }
    }

    void place(Slot entry)
    {
        const size_t mask = slots_.size() - 1;
        size_t i = entry.hash & mask;
        while (slots_[i].position >= 0)
            i = (i + 1) & mask;
        slots_[i] = entry;
    }

    void grow()
    {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        for (const Slot& slot : old)
            if (slot.position >= 0)
                place(slot);
    }

    std::vector<Slot> slots_; // a power of two in size, at most half used
    std::string keys_;
    size_t used_ = 0;
    int32_t indexed_ = 0;
};
