// An open-addressing map from position keys to 32-bit indices: the visited set of the searches.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzles/block/geometry.h"

namespace puzzles::block {

class StateMap {
public:
    explicit StateMap(size_t expected = 1024) { Reset(expected); }

    // Empties the map, keeping room for about `expected` keys without growing.
    void Reset(size_t expected) {
        size_t cap = 1024;
        while (cap < expected * 2) cap *= 2;
        if (slots_.size() != cap)
            slots_.assign(cap, Slot{});
        else
            std::fill(slots_.begin(), slots_.end(), Slot{});
        SetShift(cap);
        size_ = 0;
    }

    size_t size() const { return size_; }

    // Inserts key with value when absent. Returns the stored value and whether it was inserted.
    std::pair<uint32_t, bool> Insert(Key key, uint32_t value) {
        if (2 * (size_ + 1) > slots_.size()) Grow();
        const Key tagged = key | kTag;
        size_t i = Home(key);
        while (true) {
            Slot& s = slots_[i];
            if (s.key == tagged) return {s.value, false};
            if (s.key == 0) {
                s = {tagged, value};
                ++size_;
                return {value, true};
            }
            i = (i + 1) & mask_;
        }
    }

    // The value stored for key, or kMissing.
    uint32_t Find(Key key) const {
        const Key tagged = key | kTag;
        size_t i = Home(key);
        while (true) {
            const Slot& s = slots_[i];
            if (s.key == tagged) return s.value;
            if (s.key == 0) return kMissing;
            i = (i + 1) & mask_;
        }
    }

    static constexpr uint32_t kMissing = 0xffffffffu;

private:
    // Keys use at most 54 bits, so the top bit marks a filled slot and key 0 stays storable.
    static constexpr Key kTag = Key{1} << 63;
    struct Slot {
        Key key = 0;
        uint32_t value = 0;
    };

    size_t Home(Key key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void SetShift(size_t cap) {
        int bits = 0;
        while ((size_t{1} << bits) < cap) ++bits;
        shift_ = 64 - bits;
        mask_ = cap - 1;
    }
    // Out of line: it runs a few times per search and would keep Insert from being inlined.
    [[gnu::noinline]] void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        SetShift(slots_.size());
        for (const Slot& s : old) {
            if (s.key == 0) continue;
            size_t i = Home(s.key & ~kTag);
            while (slots_[i].key != 0) i = (i + 1) & mask_;
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
    size_t mask_ = 0;
    int shift_ = 0;
};

}  // namespace puzzles::block
