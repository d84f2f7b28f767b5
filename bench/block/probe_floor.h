// The floor a block search's visited set is held against: the barest hash set of keys.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "puzzles/block/geometry.h"

namespace bench::block {

// The smallest thing a visited set can do: one 8-byte slot a key, found or filled in place.
class ProbeFloor {
public:
    void Reset(size_t expected) {
        size_t cap = 1024;
        while (cap < expected * 2) cap *= 2;
        slots_.assign(cap, 0);
        shift_ = 64 - std::countr_zero(cap);
    }
    bool Insert(puzzles::block::Key key) {
        const puzzles::block::Key tagged = key | puzzles::block::Key{1} << 63;
        for (size_t i = (key * 0x9E3779B97F4A7C15ull) >> shift_;;
             i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i] == tagged) return false;
            if (slots_[i] == 0) {
                slots_[i] = tagged;
                return true;
            }
        }
    }
    // Every key of probes in turn into a set emptied for `distinct` keys; how many were new.
    uint32_t Run(const std::vector<puzzles::block::Key>& probes, size_t distinct) {
        Reset(distinct);
        uint32_t added = 0;
        for (const puzzles::block::Key k : probes) added += Insert(k);
        return added;
    }

private:
    std::vector<puzzles::block::Key> slots_;
    int shift_ = 0;
};

}  // namespace bench::block
