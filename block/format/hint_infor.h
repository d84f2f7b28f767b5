// One solution step of a level and the ordered steps of its hint text.
#pragma once

#include <cstdint>
#include <vector>

namespace block {

struct HintInfor {
    int32_t blockIndex = 0;  // block to move, in layout order (0 is the key block)
    int32_t numberMove = 0;  // cells along the block's axis: + right or up, - left or down

    bool operator==(const HintInfor&) const = default;
};

struct HintContainer {
    std::vector<HintInfor> hints;  // first step first; their number is the solution length
};

}  // namespace block
