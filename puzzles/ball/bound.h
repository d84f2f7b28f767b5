// A lower bound on the slides a position needs: over every track the board could hold, the
// least sum of how far the nearest tile of each needed shape is from its cell.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzles/ball/layout.h"

namespace puzzles::ball {

class TrackBound {
public:
    static constexpr int kNever = 0xFFFF;

    explicit TrackBound(const Layout& layout);
    // At most the true number of slides; kNever when no track can ever be completed.
    int Of(Key key);

private:
    const Layout& layout_;
    int slots_;
    std::vector<uint8_t> distance_;  // slot by slot, walking through movable cells only
    // Per arriving exit: the shapes that let the trace through and the exit they give.
    std::vector<std::pair<int, int>> through_[4];
    std::vector<int> nearest_;  // shape by slot, this position's, -1 not yet known
    std::vector<int> best_;     // per (cell, exit): cheapest way there found
    std::vector<std::vector<int>> buckets_;
    std::vector<std::vector<int>> tilesOf_;  // slots holding each shape
};

}  // namespace puzzles::ball
