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
    // Empties the set for keys of at most keyBits bits. Keys are never 0 (a position holds
    // tiles). When the keys leave the top 8 bits free, emptying is a new generation number in
    // them, not a pass over the slots: a slot of an older generation counts as free, so a table
    // grown large by an earlier search costs nothing to empty.
    void Clear(int keyBits = 128) {
        if (slots_.empty()) slots_.assign(size_t{1} << 12, 0);
        tagged_ = keyBits <= kKeyBits;
        if (!tagged_ || generation_ == kGenerations - 1) {
            std::fill(slots_.begin(), slots_.end(), Key{0});
            generation_ = 0;
        }
        if (tagged_) ++generation_;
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
        const Key tagged = key | Tag();
        for (size_t i = Hash(key) >> shift_;; i = (i + 1) & mask_) {
            const Key s = slots_[i];
            if (s == tagged) return false;
            if (Free(s)) {
                slots_[i] = tagged;
                ++size_;
                return true;
            }
        }
    }

private:
    static constexpr int kKeyBits = 120;
    static constexpr unsigned kGenerations = 256;

    Key Tag() const { return tagged_ ? Key{generation_} << kKeyBits : Key{0}; }
    bool Free(Key s) const { return tagged_ ? (s >> kKeyBits) != generation_ : s == 0; }
    Key KeyOf(Key s) const { return tagged_ ? s & ((Key{1} << kKeyBits) - 1) : s; }
    void SetShift() {
        shift_ = 64 - std::countr_zero(slots_.size());
        mask_ = slots_.size() - 1;
    }
    // Out of line: it runs a few times per search and would keep Insert from being inlined.
    [[gnu::noinline]] void Grow() {
        std::vector<Key> old(slots_.size() * 2, Key{0});
        old.swap(slots_);
        SetShift();
        for (const Key s : old) {
            if (Free(s)) continue;
            size_t i = Hash(KeyOf(s)) >> shift_;
            while (!Free(slots_[i])) i = (i + 1) & mask_;
            slots_[i] = s;
        }
    }

    std::vector<Key> slots_;
    bool tagged_ = false;      // keys leave the top bits to the generation
    unsigned generation_ = 0;  // 1 to kGenerations - 1 when tagged; slots of 0 were never used
    size_t size_ = 0;
    size_t mask_ = 0;
    int shift_ = 52;
};

}  // namespace puzzles::ball
