#pragma once

#include <cstdint>

// Numbers that come out the same on every run, machine and standard library,
// so that generated inputs are the same bytes each time: a 64-bit linear
// congruential generator read from its high bits, which vary the most.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}

    // A number from 0 to n - 1; n is at least 1.
    int below(int n)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(n));
    }
    // True about percent times in a hundred.
    bool chance(int percent) { return below(100) < percent; }

private:
    uint64_t state_;
};
