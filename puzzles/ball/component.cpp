// Explores a component of positions and measures every distance from the complete ones.
#include "puzzles/ball/component.h"

namespace puzzles::ball {
namespace {

// Lists everything reachable from one key by slides, then measures how many slides each is from
// the nearest complete layout. Explore makes two breadth-first passes over the moves ForEachChild
// produces, one outward from the given key and one from all complete keys together. The result
// lives in the search object, so the next Explore overwrites it.
template <typename Visit>
void ForEachChild(const Layout& layout, Key key, const Visit& visit) {
    for (int hole = 0; hole < layout.slots(); ++hole) {
        if (layout.Value(key, hole) != 0) continue;
        for (int8_t from : layout.slotNeighbours(hole)) {
            if (from >= 0 && layout.Value(key, from) != 0) visit(layout.Moved(key, from, hole));
        }
    }
}

}  // namespace

const Component& ComponentSearch::Explore(const Layout& layout, Key from, size_t most) {
    c_.keys.clear();
    c_.distance.clear();
    c_.complete = 0;
    c_.farthest = 0;
    c_.whole = false;
    index_.Clear();
    auto keyOf = [this](uint32_t n) { return c_.keys[n]; };
    c_.keys.push_back(from);
    index_.FindOrAdd(from, 0, keyOf);
    for (size_t q = 0; q < c_.keys.size(); ++q) {
        // Tested before a key is expanded, so keys can end up past the limit by one key's
        // children.
        if (c_.keys.size() > most) return c_;
        ForEachChild(layout, c_.keys[q], [&](Key child) {
            const uint32_t id = static_cast<uint32_t>(c_.keys.size());
            if (index_.FindOrAdd(child, id, keyOf) == KeyIndex::kAbsent) c_.keys.push_back(child);
        });
    }
    c_.whole = true;
    // Outward from every complete layout at once.
    c_.distance.assign(c_.keys.size(), kUnreached);
    std::vector<uint32_t> frontier;
    for (size_t i = 0; i < c_.keys.size(); ++i) {
        if (layout.Complete(c_.keys[i])) {
            c_.distance[i] = 0;
            frontier.push_back(static_cast<uint32_t>(i));
        }
    }
    c_.complete = frontier.size();
    for (size_t q = 0; q < frontier.size(); ++q) {
        const uint32_t at = frontier[q];
        const uint16_t d = static_cast<uint16_t>(c_.distance[at] + 1);
        ForEachChild(layout, c_.keys[at], [&](Key child) {
            // The first pass recorded every reachable key, so this only looks up and adds nothing.
            const uint32_t id = index_.FindOrAdd(child, KeyIndex::kAbsent, keyOf);
            if (c_.distance[id] != kUnreached) return;
            c_.distance[id] = d;
            // Keys leave the queue in order of distance, so the latest d is the largest.
            c_.farthest = d;
            frontier.push_back(id);
        });
    }
    return c_;
}

}  // namespace puzzles::ball
