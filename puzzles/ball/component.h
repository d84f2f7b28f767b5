// Every position reachable from one position, with each one's distance from the nearest
// complete track: a search outward from all the complete layouts at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "puzzles/ball/key_index.h"
#include "puzzles/ball/layout.h"

namespace puzzles::ball {

struct Component {
    std::vector<Key> keys;           // every position, in the order they were found
    std::vector<uint16_t> distance;  // slides to the nearest complete layout, per key
    size_t complete = 0;             // how many are complete
    int farthest = 0;                // the largest distance
    bool whole = false;              // false when the search stopped at its size limit
};

class ComponentSearch {
public:
    static constexpr uint16_t kUnreached = 0xFFFF;
    // Explores at most `most` positions; past that, the component is reported not whole and
    // without distances.
    const Component& Explore(const Layout& layout, Key from, size_t most);

private:
    Component c_;
    KeyIndex index_;
};

}  // namespace puzzles::ball
