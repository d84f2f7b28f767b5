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

    // Empties the set, keeping room for about `expected` keys without growing. Emptying is a
    // new generation number, not a pass over the slots: keys use at most 54 bits, and a slot
    // whose top bits name an older generation counts as free.
    void Reset(size_t expected) {
        size_t cap = 1024;
        while (cap < expected * 2) cap *= 2;
        if (slots_.size() < cap || generation_ == kGenerations - 1) {
            slots_.assign(std::max(cap, slots_.size()), 0);
            generation_ = 0;
        }
        ++generation_;
        SetShift(slots_.size());
        size_ = 0;
    }

    size_t size() const { return size_; }
    size_t capacity() const { return slots_.size() / 2; }

    // Adds key; false when it was there already.
    bool Insert(Key key) {
        if (2 * (size_ + 1) > slots_.size()) Grow();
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
    // Out of line: it runs a few times per search and would keep Insert from being inlined.
    [[gnu::noinline]] void Grow() {
        std::vector<Key> old(slots_.size() * 2, 0);
        old.swap(slots_);
        SetShift(slots_.size());
        const Key tag = Tag();
        const Key keyMask = (Key{1} << kKeyBits) - 1;
        for (Key s : old) {
            if ((s >> kKeyBits) != generation_) continue;
            size_t i = Home(s & keyMask);
            while (slots_[i] != 0) i = (i + 1) & mask_;
            slots_[i] = s | tag;
        }
    }

    std::vector<Key> slots_;
    Key generation_ = 0;  // 1 to kGenerations - 1; slots of 0 were never written
    size_t size_ = 0;
    size_t mask_ = 0;
    int shift_ = 0;
};

}  // namespace puzzles::block
