// An open-addressing set of position keys: the visited set of the solver, 8 bytes a slot.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "puzzles/block/geometry.h"

namespace puzzles::block {

class KeySet {
public:
    explicit KeySet(size_t expected = 1024) { Reset(expected); }

    // Empties the set, with room for about `expected` keys before it grows. Emptying is a new
    // generation number, not a pass over the slots: keys use at most 54 bits, and a slot whose
    // top bits name an older generation counts as free. A table grown large by an earlier search
    // is kept, but only as much of it is used as this search needs: a small search spread over
    // a large table would miss the cache at every probe.
    void Reset(size_t expected) {
        size_t cap = 1024;
        while (cap < expected * 2) cap *= 2;
        Renew(cap);
        size_ = 0;
    }

    size_t size() const { return size_; }
    // Keys the table in use holds before it grows.
    size_t capacity() const { return (mask_ + 1) / 2; }

    // Adds key; false when it was there already.
    bool Insert(Key key) {
        if (2 * (size_ + 1) > mask_ + 1) Grow();
        const Key tagged = key | Tag();
        size_t i = Home(key);
        while (true) {
            const Key s = slots_[i];
            if (s == tagged) return false;
            if ((s >> kKeyBits) != generation_) {
                slots_[i] = tagged;
                ++size_;
                return true;
            }
            i = (i + 1) & mask_;
        }
    }

    // Asks the cache for key's home slot ahead of an Insert or Contains of it.
    void Prefetch(Key key) const { __builtin_prefetch(&slots_[Home(key)]); }

    bool Contains(Key key) const {
        const Key tagged = key | Tag();
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i] == tagged) return true;
            if ((slots_[i] >> kKeyBits) != generation_) return false;
        }
    }

private:
    static constexpr int kKeyBits = 3 * kMaxPieces;
    static constexpr Key kGenerations = Key{1} << (64 - kKeyBits);

    Key Tag() const { return generation_ << kKeyBits; }
    size_t Home(Key key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void SetShift(size_t cap) {
        shift_ = 64 - std::countr_zero(cap);
        mask_ = cap - 1;
    }
    // A table of cap slots, all free: the front of the buffer under a new generation.
    void Renew(size_t cap) {
        if (slots_.size() < cap) {
            slots_.assign(cap, 0);
            generation_ = 0;
        } else if (generation_ == kGenerations - 1) {
            std::fill(slots_.begin(), slots_.end(), 0);
            generation_ = 0;
        }
        ++generation_;
        SetShift(cap);
    }
    // Out of line: it runs a few times per search and would keep Insert from being inlined.
    // Four times larger each time: a growing search reinserts fewer keys than with doubling,
    // and the sparser table probes less.
    [[gnu::noinline]] void Grow() {
        const Key keyMask = (Key{1} << kKeyBits) - 1;
        live_.clear();
        for (size_t i = 0; i <= mask_; ++i)
            if ((slots_[i] >> kKeyBits) == generation_) live_.push_back(slots_[i] & keyMask);
        Renew(4 * (mask_ + 1));
        const Key tag = Tag();
        for (const Key k : live_) {
            size_t i = Home(k);
            while ((slots_[i] >> kKeyBits) == generation_) i = (i + 1) & mask_;
            slots_[i] = k | tag;
        }
    }

    std::vector<Key> slots_;
    std::vector<Key> live_;  // the keys while the table grows, kept so growing allocates once
    Key generation_ = 0;  // 1 to kGenerations - 1; slots of 0 were never written
    size_t size_ = 0;
    size_t mask_ = 0;
    int shift_ = 0;
};

}  // namespace puzzles::block
