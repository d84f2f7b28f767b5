// The track bound: a cheapest-path search over (cell, exit) pairs with per-cell costs.
#include "puzzles/ball/bound.h"

#include <algorithm>

namespace puzzles::ball {

// Estimates from below how many slides a packed position needs before its track can be complete.
// The constructor does what depends on the layout alone: walking distances between slots and, per
// direction of travel, the shapes that let a trace on. Of then searches outward from the start,
// paying for each movable cell the distance of the nearest suitable tile. It reuses member
// buffers, so one object serves one call at a time, and the layout must outlive it.
TrackBound::TrackBound(const Layout& layout) : layout_(layout), slots_(layout.slots()) {
    const size_t n = static_cast<size_t>(slots_);
    distance_.assign(n * n, 255);
    std::vector<int> queue;
    for (int from = 0; from < slots_; ++from) {
        uint8_t* row = &distance_[static_cast<size_t>(from) * n];
        row[from] = 0;
        queue.assign(1, from);
        for (size_t q = 0; q < queue.size(); ++q) {
            const int s = queue[q];
            for (int8_t t : layout.slotNeighbours(s)) {
                if (t < 0 || row[t] != 255) continue;
                // The cap at 254 keeps 255 free to mean that no walk joins the two slots.
                row[t] = static_cast<uint8_t>(std::min(254, row[s] + 1));
                queue.push_back(t);
            }
        }
    }
    for (int out = 0; out < 4; ++out) {
        for (int shape = 1; shape < layout.shapes(); ++shape) {
            const int next = layout.shapePassage(shape)[static_cast<size_t>(out)];
            if (next != kStops) through_[out].push_back({shape, next});
        }
    }
    nearest_.resize(static_cast<size_t>(layout.shapes()) * n);
    best_.resize(static_cast<size_t>(layout.cellCount()) * 4);
    tilesOf_.resize(static_cast<size_t>(layout.shapes()));
}

int TrackBound::Of(Key key) {
    if (layout_.start() < 0 || layout_.startExit() == kStops || layout_.goal() < 0) return kNever;
    for (auto& t : tilesOf_) t.clear();
    for (int s = 0; s < slots_; ++s)
        tilesOf_[static_cast<size_t>(layout_.Value(key, s))].push_back(s);
    std::fill(nearest_.begin(), nearest_.end(), -1);
    std::fill(best_.begin(), best_.end(), kNever);
    const size_t n = static_cast<size_t>(slots_);
    auto nearest = [&](int shape, int slot) {
        // Worked out on first use; a shape with no reachable tile stores kNever, which is not
        // negative, so it is not searched for again.
        int& memo = nearest_[static_cast<size_t>(shape) * n + static_cast<size_t>(slot)];
        if (memo < 0) {
            int d = kNever;
            for (int t : tilesOf_[static_cast<size_t>(shape)]) {
                const int dist = distance_[static_cast<size_t>(t) * n + static_cast<size_t>(slot)];
                if (dist != 255) d = std::min(d, dist);
            }
            memo = d;
        }
        return memo;
    };
    // Dial's algorithm: costs are small whole numbers.
    for (auto& b : buckets_) b.clear();
    auto push = [&](int cell, int out, int cost) {
        int& b = best_[static_cast<size_t>(cell * 4 + out)];
        if (cost >= b) return;
        b = cost;
        if (buckets_.size() <= static_cast<size_t>(cost))
            buckets_.resize(static_cast<size_t>(cost) + 1);
        buckets_[static_cast<size_t>(cost)].push_back(cell * 4 + out);
    };
    push(layout_.start(), layout_.startExit(), 0);
    for (size_t cost = 0; cost < buckets_.size(); ++cost) {
        // Pushes at no extra cost land in the bucket being read, and a push may resize buckets_,
        // hence indexes instead of iterators.
        for (size_t i = 0; i < buckets_[cost].size(); ++i) {
            const int state = buckets_[cost][i];
            // A state pushed again at a lower cost leaves its older entry behind; that entry no
            // longer matches best_ and is dropped.
            if (best_[static_cast<size_t>(state)] != static_cast<int>(cost)) continue;
            const int cell = state / 4;
            const int out = state % 4;
            const int next = layout_.neighbour(cell, out);
            if (next < 0) continue;
            const int slot = layout_.cellSlot(next);
            if (slot < 0) {
                const int newOut = layout_.fixedPassage(next)[static_cast<size_t>(out)];
                if (newOut == kStops) continue;
                if (next == layout_.goal()) return static_cast<int>(cost);
                push(next, newOut, static_cast<int>(cost));
                continue;
            }
            for (const auto& [shape, newOut] : through_[out]) {
                // A fitting tile already in the cell adds 0, one two slots away adds 2. Tiles in
                // between are ignored and one tile may serve several cells, which can only lower
                // the sum.
                const int d = nearest(shape, slot);
                if (d != kNever) push(next, newOut, static_cast<int>(cost) + d);
            }
        }
    }
    return kNever;
}

}  // namespace puzzles::ball
