// An open-addressing index from packed keys to node numbers, the solver's visited set.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "puzzles/ball/layout.h"

namespace puzzles::ball {

class KeyIndex {
public:
    static constexpr uint32_t kAbsent = 0xFFFFFFFFu;

    // Empties the index; `keys` is where the nodes' keys live (node n's key is keys[n]).
    void Clear() {
        if (slots_.empty()) slots_.assign(1 << 12, 0);
        std::fill(slots_.begin(), slots_.end(), 0);
        shift_ = 64 - std::countr_zero(slots_.size());
        size_ = 0;
    }

    // The node holding key, or kAbsent; when absent and `node` is given, it is recorded.
    template <typename KeyOf>
    uint32_t FindOrAdd(Key key, uint32_t node, const KeyOf& keyOf) {
        if (2 * (size_ + 1) > slots_.size()) Grow(keyOf);
        const uint64_t h = Hash(key);
        const uint64_t tag = h >> 32 | 1;
        for (size_t i = h >> shift_;; i = (i + 1) & (slots_.size() - 1)) {
            const uint64_t s = slots_[i];
            if (s == 0) {
                slots_[i] = tag << 32 | node;
                ++size_;
                return kAbsent;
            }
            if ((s >> 32) == tag && keyOf(static_cast<uint32_t>(s)) == key) {
                return static_cast<uint32_t>(s);
            }
        }
    }

    size_t size() const { return size_; }
    // Gives the slots' memory back; the next Clear makes them again.
    void Release() {
        slots_ = {};
        size_ = 0;
    }

private:
    static uint64_t Hash(Key key) {
        const uint64_t lo = static_cast<uint64_t>(key);
        const uint64_t hi = static_cast<uint64_t>(key >> 64);
        uint64_t z =
            lo * 0x9E3779B97F4A7C15ull ^ (hi + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull;
        return z ^ (z >> 29);
    }
    template <typename KeyOf>
    [[gnu::noinline]] void Grow(const KeyOf& keyOf) {
        std::vector<uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        shift_ = 64 - std::countr_zero(slots_.size());
        for (uint64_t s : old) {
            if (s == 0) continue;
            size_t i = Hash(keyOf(static_cast<uint32_t>(s))) >> shift_;
            while (slots_[i] != 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = s;
        }
    }

    std::vector<uint64_t> slots_;  // tag << 32 | node; 0 is free (tags are odd)
    size_t size_ = 0;
    int shift_ = 52;
};

}  // namespace puzzles::ball
