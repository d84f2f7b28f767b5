// One block of a level layout, as the layout text lists it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace block {

struct BlockInfor {
    // The five kinds of block, in the order of their templates and pools.
    enum class Kind : int32_t {
        Width2 = 0,   // horizontal, two cells (and any horizontal length but 3)
        Width3 = 1,   // horizontal, three cells
        Height2 = 2,  // vertical, two cells
        Height3 = 3,  // vertical, three cells (and any vertical length but 2)
        Key = 4,      // the key block
    };
    static constexpr size_t kKindCount = 5;

    bool blockMain = false;  // the key block; the board treats element 0 as the key block anyway
    int32_t x = 0;           // column of the first cell, 0 at the left
    int32_t y = 0;           // row of the first cell, 0 at the bottom
    int32_t width = 0;
    int32_t height = 0;

    // True when the block lies along x (a 1 by 1 record counts as horizontal).
    bool IsPortrait() const { return width >= height; }
    // The block's length in cells.
    int32_t GetMax() const { return std::max(width, height); }
    // The key block is always two cells wide and one high, whatever its record says.
    int32_t GetWidth() const { return blockMain ? 2 : width; }
    int32_t GetHeight() const { return blockMain ? 1 : height; }
    // The kind of a block lying along x (isPortrait) or y with the given length.
    static constexpr Kind KindOf(bool isPortrait, int32_t length, bool special) {
        if (special) return Kind::Key;
        if (isPortrait) return length == 3 ? Kind::Width3 : Kind::Width2;
        return length == 2 ? Kind::Height2 : Kind::Height3;
    }
    Kind GetKind() const { return KindOf(IsPortrait(), GetMax(), blockMain); }

    // Which picture the block uses: 0 the key block, else its length - 1.
    int32_t GetImagePosition() const { return blockMain ? 0 : GetMax() - 1; }

    // Coordinates above 5 are lowered to 5 when a level is placed, y first, then x.
    void LowerToBoard() {
        y = std::min(y, kLast);
        x = std::min(x, kLast);
    }

    bool operator==(const BlockInfor&) const = default;

    static constexpr int32_t kLast = 5;  // the highest column and row
};

}  // namespace block
