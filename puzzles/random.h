// A small seeded random source whose sequence is the same on every platform and library; both
// puzzles' generators draw from it.
#pragma once

#include <cstdint>

namespace puzzles {

class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    // An independent stream for one numbered job of a seeded run.
    Random(uint64_t seed, uint64_t stream) : state_(Mix(seed ^ Mix(stream + 0x51ed27))) {}

    uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ull;
        return Mix(state_);
    }
    // 0 to n - 1 (n above 0).
    int Below(int n) { return static_cast<int>((Next() >> 32) * static_cast<uint64_t>(n) >> 32); }
    // A number in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    bool Chance(double p) { return Unit() < p; }

private:
    static uint64_t Mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

}  // namespace puzzles
