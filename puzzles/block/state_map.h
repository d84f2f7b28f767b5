// An open-addressing index from position keys to their place in a search's list of positions:
// the visited set of the cluster search, 8 bytes a slot.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "puzzles/block/geometry.h"

namespace puzzles::block {

// A slot holds the key's place in the caller's list, 24 check bits of its hash and the number of
// the search that wrote it, not the key: half the memory of key and value side by side, so more
// of a large cluster stays in cache. Only a slot whose check bits match reads the list to confirm.
class StateMap {
public:
    explicit StateMap(size_t expected = 1024) { Reset(expected); }

    // Empties the map, keeping room for about `expected` keys without growing. Emptying is a new
    // search number, not a pass over the slots (a slot of an earlier search counts as free), so
    // it costs the same after a small cluster or a large one; only as much of the table is used
    // as `expected` asks, so a small search is not spread over a large table. A new buffer is
    // cleared only as far as it is used: a search in one begins on kFirstUse slots and grows
    // within it, so the first level of a session clears no more than its cluster needs.
    void Reset(size_t expected) {
        size_t cap = 1024;
        while (cap < expected * 2) cap *= 2;
        if (room_ < cap) Allocate(cap);
        NextGeneration();
        Use(std::min(cap, std::max(cleared_, kFirstUse)));
        size_ = 0;
    }

    size_t size() const { return size_; }
    size_t bytes() const { return room_ * sizeof(uint64_t); }

    // The table's slots as another map's Adopt takes them: the search number left out, a slot
    // of an earlier search as 0. For a finished search, to be sent elsewhere.
    std::vector<uint64_t> Slots() const {
        constexpr uint64_t kUnnumbered = ~(~uint64_t{0} << kGenerationShift);
        std::vector<uint64_t> out(mask_ + 1, 0);
        for (size_t k = 0; k <= mask_; ++k)
            if ((slots_[k] >> kGenerationShift) == generation_) out[k] = slots_[k] & kUnnumbered;
        return out;
    }

    // Taking over the slots of another map of the same keys in the same order (Slots), a part
    // at a time: Room gives cap slots under a new search number (a power of two of at least
    // 1024; nothing else), each is written as Numbered(sent) (0 for a slot in the wrong form),
    // and Adopted makes them the table, holding `size` keys (false when over half full). No
    // look-up may come between Room and Adopted; a search may begin (Reset) at any point.
    std::span<uint64_t> Room(size_t cap) {
        if (cap < 1024 || !std::has_single_bit(cap)) return {};
        if (room_ < cap) Allocate(cap);
        NextGeneration();
        return {slots_.get(), cap};
    }
    // A sent slot with this map's search number; 0 for one that carries a number of its own.
    uint64_t Numbered(uint64_t sent) const {
        return sent == 0 || sent >> kGenerationShift ? 0 : sent | generation_ << kGenerationShift;
    }
    bool Adopted(size_t cap, size_t size) {
        if (2 * size > cap) return false;
        cleared_ = std::max(cleared_, cap);
        SetShift(cap);
        size_ = size;
        return true;
    }

    // The place of key in keys, the list of every key inserted so far in insertion order. When
    // absent, it is recorded at keys.size() (the caller appends key next) and true is returned.
    std::pair<uint32_t, bool> Insert(Key key, const std::vector<Key>& keys) {
        if (2 * (size_ + 1) > mask_ + 1) Grow(keys);
        const uint64_t mark = Mark(key);
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            const uint64_t s = slots_[i];
            if ((s >> kGenerationShift) != generation_) {
                const auto at = static_cast<uint32_t>(keys.size());
                slots_[i] = mark | (uint64_t{at} + 1);
                ++size_;
                return {at, true};
            }
            if ((s & kMarkBits) == mark) {
                const auto at = static_cast<uint32_t>(s - 1);
                if (keys[at] == key) return {at, false};
            }
        }
    }

    // Asks the cache for key's home slot ahead of an Insert or Find of it.
    void Prefetch(Key key) const { __builtin_prefetch(&slots_[Home(key)]); }

    // The place of key in keys, or kMissing.
    uint32_t Find(Key key, const std::vector<Key>& keys) const {
        const uint64_t mark = Mark(key);
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            const uint64_t s = slots_[i];
            if ((s >> kGenerationShift) != generation_) return kMissing;
            if ((s & kMarkBits) == mark) {
                const auto at = static_cast<uint32_t>(s - 1);
                if (keys[at] == key) return at;
            }
        }
    }

    static constexpr uint32_t kMissing = 0xffffffffu;

private:
    static constexpr int kGenerationShift = 56;                // where the search number starts
    static constexpr uint64_t kMarkBits = ~uint64_t{0} << 32;  // search number and check bits
    static constexpr uint64_t kCheckBits = kMarkBits & ~(~uint64_t{0} << kGenerationShift);
    static constexpr uint64_t kGenerations = 256;

    size_t Home(Key key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    // The search number and bits of a second hash, independent of the home slot.
    uint64_t Mark(Key key) const {
        return generation_ << kGenerationShift |
               (((key ^ (key >> 29)) * 0xBF58476D1CE4E5B9ull) & kCheckBits);
    }
    void SetShift(size_t cap) {
        shift_ = 64 - std::countr_zero(cap);
        mask_ = cap - 1;
    }
    static constexpr size_t kFirstUse = size_t{1} << 15;

    // A buffer of cap slots, none of them cleared yet.
    void Allocate(size_t cap) {
        slots_.reset(new uint64_t[cap]);
        room_ = cap;
        cleared_ = 0;
        generation_ = 0;
    }
    // Every slot written so far counts as free.
    void NextGeneration() {
        if (generation_ == kGenerations - 1) {
            std::fill(slots_.get(), slots_.get() + cleared_, 0);
            generation_ = 0;
        }
        ++generation_;
    }
    // The table is the front cap slots of the buffer, cleared first where they never were.
    void Use(size_t cap) {
        if (cleared_ < cap) {
            std::fill(slots_.get() + cleared_, slots_.get() + cap, 0);
            cleared_ = cap;
        }
        SetShift(cap);
    }
    // Out of line: it runs a few times per search and would keep Insert from being inlined.
    // A buffer kept from a larger search, or made larger than this search began on, is grown
    // into in place, under a new search number.
    [[gnu::noinline]] void Grow(const std::vector<Key>& keys) {
        constexpr uint64_t kUnnumbered = ~(~uint64_t{0} << kGenerationShift);
        live_.clear();
        for (size_t k = 0; k <= mask_; ++k)
            if ((slots_[k] >> kGenerationShift) == generation_)
                live_.push_back(slots_[k] & kUnnumbered);
        // Four times larger each time, as the solver's set (fewer keys are moved in all), or as
        // large as the buffer when that is at least twice the size.
        size_t cap = 4 * (mask_ + 1);
        if (cap > room_ && room_ >= 2 * (mask_ + 1)) cap = room_;
        if (room_ < cap) Allocate(cap);
        NextGeneration();
        Use(cap);
        for (const uint64_t s : live_) {
            size_t i = Home(keys[static_cast<uint32_t>(s - 1)]);
            while ((slots_[i] >> kGenerationShift) == generation_) i = (i + 1) & mask_;
            slots_[i] = s | generation_ << kGenerationShift;
        }
    }

    // 0: never written; else the search number in the top 8 bits, check bits below it and the
    // place + 1 in the low 32.
    std::unique_ptr<uint64_t[]> slots_;  // room_ of them, the first cleared_ of which are set
    size_t room_ = 0;
    size_t cleared_ = 0;
    std::vector<uint64_t> live_;  // the slots while the table grows, kept so growing allocates once
    uint64_t generation_ = 0;     // 1 to kGenerations - 1
    size_t size_ = 0;
    size_t mask_ = 0;
    int shift_ = 0;
};

}  // namespace puzzles::block
