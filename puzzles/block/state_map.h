// An open-addressing index from position keys to their place in a search's list of positions:
// the visited set of the cluster search, 8 bytes a slot.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "puzzles/block/geometry.h"

namespace puzzles::block {

// A slot holds the key's place in the caller's list and 32 check bits of its hash, not the key:
// half the memory of key and value side by side, so more of a large cluster stays in cache.
// Only a slot whose check bits match reads the list to confirm.
class StateMap {
public:
    explicit StateMap(size_t expected = 1024) { Reset(expected); }

    // Empties the map, keeping room for about `expected` keys without growing.
    void Reset(size_t expected) {
        size_t cap = 1024;
        while (cap < expected * 2) cap *= 2;
        slots_.assign(cap, 0);
        SetShift(cap);
        size_ = 0;
    }

    size_t size() const { return size_; }
    size_t bytes() const { return slots_.capacity() * sizeof(uint64_t); }
    const std::vector<uint64_t>& slots() const { return slots_; }

    // Gives the slots' room away (emptied) for the caller to fill, leaving the map empty.
    std::vector<uint64_t> TakeSlots() {
        std::vector<uint64_t> room = std::move(slots_);
        room.clear();
        Reset(0);
        return room;
    }

    // Takes over the slots of another map of the same keys in the same order, holding `size` of
    // them; false (and the map unchanged) when their number is not a power of two of at least
    // 1024 or they would be over half full.
    bool Adopt(std::vector<uint64_t> slots, size_t size) {
        const size_t cap = slots.size();
        if (cap < 1024 || !std::has_single_bit(cap) || 2 * size > cap) return false;
        slots_ = std::move(slots);
        SetShift(cap);
        size_ = size;
        return true;
    }

    // The place of key in keys, the list of every key inserted so far in insertion order. When
    // absent, it is recorded at keys.size() (the caller appends key next) and true is returned.
    std::pair<uint32_t, bool> Insert(Key key, const std::vector<Key>& keys) {
        if (2 * (size_ + 1) > slots_.size()) Grow(keys);
        const uint64_t check = Check(key);
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            const uint64_t s = slots_[i];
            if (s == 0) {
                const auto at = static_cast<uint32_t>(keys.size());
                slots_[i] = check | (uint64_t{at} + 1);
                ++size_;
                return {at, true};
            }
            if ((s & kCheckBits) == check) {
                const auto at = static_cast<uint32_t>(s - 1);
                if (keys[at] == key) return {at, false};
            }
        }
    }

    // The place of key in keys, or kMissing.
    uint32_t Find(Key key, const std::vector<Key>& keys) const {
        const uint64_t check = Check(key);
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            const uint64_t s = slots_[i];
            if (s == 0) return kMissing;
            if ((s & kCheckBits) == check) {
                const auto at = static_cast<uint32_t>(s - 1);
                if (keys[at] == key) return at;
            }
        }
    }

    static constexpr uint32_t kMissing = 0xffffffffu;

private:
    static constexpr uint64_t kCheckBits = ~uint64_t{0} << 32;

    size_t Home(Key key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    // Bits of a second hash, independent of the home slot.
    static uint64_t Check(Key key) {
        return ((key ^ (key >> 29)) * 0xBF58476D1CE4E5B9ull) & kCheckBits;
    }
    void SetShift(size_t cap) {
        shift_ = 64 - std::countr_zero(cap);
        mask_ = cap - 1;
    }
    // Out of line: it runs a few times per search and would keep Insert from being inlined.
    [[gnu::noinline]] void Grow(const std::vector<Key>& keys) {
        std::vector<uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        SetShift(slots_.size());
        for (const uint64_t s : old) {
            if (s == 0) continue;
            size_t i = Home(keys[static_cast<uint32_t>(s - 1)]);
            while (slots_[i] != 0) i = (i + 1) & mask_;
            slots_[i] = s;
        }
    }

    std::vector<uint64_t> slots_;  // 0: free; else check bits high, place + 1 low
    size_t size_ = 0;
    size_t mask_ = 0;
    int shift_ = 0;
};

}  // namespace puzzles::block
