// An open-addressing set of packed keys, the breadth-first solver's visited set: each slot holds
// a key itself, so a probe reads one slot and nothing else, and a slot can be fetched ahead.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "puzzles/ball/layout.h"

namespace puzzles::ball {

class KeySet {
public:
    // Empties the set. Keys are never 0 (a position holds tiles), so 0 marks a free slot.
    void Clear() {
        if (slots_.empty()) slots_.assign(size_t{1} << 12, 0);
        std::fill(slots_.begin(), slots_.end(), Key{0});
        SetShift();
        size_ = 0;
    }

    size_t size() const { return size_; }

    static uint64_t Hash(Key key) {
        const uint64_t lo = static_cast<uint64_t>(key);
        const uint64_t hi = static_cast<uint64_t>(key >> 64);
        const uint64_t z =
            lo * 0x9E3779B97F4A7C15ull ^ (hi + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull;
        return z ^ (z >> 29);
    }

    // Asks for the slot a key's probe starts at, so a later Insert finds it in cache.
    void Prefetch(Key key) const { __builtin_prefetch(&slots_[Hash(key) >> shift_]); }

    // Adds key; false when it was there already.
    bool Insert(Key key) {
        if (2 * (size_ + 1) > slots_.size()) Grow();
        for (size_t i = Hash(key) >> shift_;; i = (i + 1) & mask_) {
            const Key s = slots_[i];
            if (s == key) return false;
            if (s == 0) {
                slots_[i] = key;
                ++size_;
                return true;
            }
        }
    }

private:
    void SetShift() {
        shift_ = 64 - std::countr_zero(slots_.size());
        mask_ = slots_.size() - 1;
    }
    // Out of line: it runs a few times per search and would keep Insert from being inlined.
    [[gnu::noinline]] void Grow() {
        std::vector<Key> old(slots_.size() * 2, Key{0});
        old.swap(slots_);
        SetShift();
        for (const Key k : old) {
            if (k == 0) continue;
            size_t i = Hash(k) >> shift_;
            while (slots_[i] != 0) i = (i + 1) & mask_;
            slots_[i] = k;
        }
    }

    std::vector<Key> slots_;
    size_t size_ = 0;
    size_t mask_ = 0;
    int shift_ = 52;
};

}  // namespace puzzles::ball
