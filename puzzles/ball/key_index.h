// An open-addressing index from packed keys to node numbers, the solver's visited set.
//
// It grows without a pause: once it is three-eighths full, a table twice the size is cleared and
// then filled from the old one a few slots per call, while the old one still answers. No call
// does more than a small, fixed amount of extra work, so a search run in a browser's frames never
// stalls one on a rehash of millions of keys.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "puzzles/ball/layout.h"

namespace puzzles::ball {

class KeyIndex {
public:
    static constexpr uint32_t kAbsent = 0xFFFFFFFFu;

    // Empties the index; `keys` is where the nodes' keys live (node n's key is keys[n]). A table
    // grown large by an earlier search is not kept: clearing it would be one long step.
    void Clear() {
        const size_t size = std::clamp<size_t>(slots_.size(), kFirst, kKept);
        std::vector<uint64_t>().swap(next_);
        growth_ = Growth::None;
        std::vector<uint64_t>(size, 0).swap(slots_);
        shift_ = ShiftFor(slots_.size());
        size_ = 0;
    }

    // The node holding key, or kAbsent; when absent and `node` is given (not kAbsent), it is
    // recorded.
    template <typename KeyOf>
    uint32_t FindOrAdd(Key key, uint32_t node, const KeyOf& keyOf) {
        if (growth_ != Growth::None)
            GrowStep();
        else if (8 * (size_ + 1) > 3 * slots_.size())
            StartGrowth();
        const uint64_t h = Hash(key);
        const uint64_t tag = h >> 32 | 1;
        if (growth_ == Growth::Moving) {
            // The old table holds every key added before the move began, the new one the rest.
            const uint32_t old = Find(slots_, shift_, h, tag, key, keyOf);
            if (old != kAbsent) return old;
            return FindOrPut(next_, nextShift_, h, tag, key, node, keyOf);
        }
        return FindOrPut(slots_, shift_, h, tag, key, node, keyOf);
    }

    size_t size() const { return size_; }
    // Gives the slots' memory back; the next Clear makes them again.
    void Release() {
        std::vector<uint64_t>().swap(slots_);
        std::vector<uint64_t>().swap(next_);
        growth_ = Growth::None;
        size_ = 0;
    }

private:
    enum class Growth { None, Clearing, Moving };
    static constexpr size_t kFirst = size_t{1} << 12;
    static constexpr size_t kKept = size_t{1} << 16;
    // Slots cleared, or old slots moved, per call while growing: the new table (twice the old) is
    // cleared in a sixty-fourth of the old one's size in calls, and filled in a thirty-second,
    // so the old table is at most seven-sixteenths full when the new one takes over.
    static constexpr size_t kClearPerCall = 64;
    static constexpr size_t kMovePerCall = 32;

    static uint64_t Hash(Key key) {
        const uint64_t lo = static_cast<uint64_t>(key);
        const uint64_t hi = static_cast<uint64_t>(key >> 64);
        uint64_t z =
            lo * 0x9E3779B97F4A7C15ull ^ (hi + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull;
        return z ^ (z >> 29);
    }
    static int ShiftFor(size_t slots) { return 64 - std::countr_zero(slots); }

    template <typename KeyOf>
    static uint32_t Find(const std::vector<uint64_t>& slots, int shift, uint64_t h, uint64_t tag,
                         Key key, const KeyOf& keyOf) {
        const size_t mask = slots.size() - 1;
        for (size_t i = h >> shift;; i = (i + 1) & mask) {
            const uint64_t s = slots[i];
            if (s == 0) return kAbsent;
            if ((s >> 32) == tag && keyOf(static_cast<uint32_t>(s)) == key) {
                return static_cast<uint32_t>(s);
            }
        }
    }
    template <typename KeyOf>
    uint32_t FindOrPut(std::vector<uint64_t>& slots, int shift, uint64_t h, uint64_t tag, Key key,
                       uint32_t node, const KeyOf& keyOf) {
        const size_t mask = slots.size() - 1;
        for (size_t i = h >> shift;; i = (i + 1) & mask) {
            const uint64_t s = slots[i];
            if (s == 0) {
                if (node == kAbsent) return kAbsent;  // only asked
                slots[i] = tag << 32 | node;
                ++size_;
                return kAbsent;
            }
            if ((s >> 32) == tag && keyOf(static_cast<uint32_t>(s)) == key) {
                return static_cast<uint32_t>(s);
            }
        }
    }

    [[gnu::noinline]] void StartGrowth() {
        nextSize_ = slots_.size() * 2;
        next_.reserve(nextSize_);  // room only: it is cleared a little per call
        growth_ = Growth::Clearing;
    }
    [[gnu::noinline]] void GrowStep() {
        if (growth_ == Growth::Clearing) {
            next_.resize(std::min(nextSize_, next_.size() + kClearPerCall), 0);
            if (next_.size() < nextSize_) return;
            nextShift_ = ShiftFor(next_.size());
            moved_ = 0;
            growth_ = Growth::Moving;
            return;
        }
        const size_t mask = next_.size() - 1;
        for (const size_t end = std::min(slots_.size(), moved_ + kMovePerCall); moved_ < end;
             ++moved_) {
            const uint64_t s = slots_[moved_];
            if (s == 0) continue;
            // The tag is the hash's top 32 bits (its lowest forced to 1), and a table holding
            // 32-bit node numbers at most half full needs at most 31 of them for a home slot.
            size_t i = (s >> 32) >> (nextShift_ - 32);
            while (next_[i] != 0) i = (i + 1) & mask;
            next_[i] = s;
        }
        if (moved_ < slots_.size()) return;
        slots_.swap(next_);
        shift_ = nextShift_;
        std::vector<uint64_t>().swap(next_);  // the old table
        growth_ = Growth::None;
    }

    std::vector<uint64_t> slots_;  // tag << 32 | node; 0 is free (tags are odd)
    std::vector<uint64_t> next_;   // while growing: the table that takes over
    Growth growth_ = Growth::None;
    size_t nextSize_ = 0;
    size_t moved_ = 0;  // while moving: the old slots moved so far
    size_t size_ = 0;
    int shift_ = 52;
    int nextShift_ = 52;
};

}  // namespace puzzles::ball
