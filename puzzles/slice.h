// Searches that work in slices (a browser frame's share) count their work in positions.
#pragma once

#include <cstddef>

namespace puzzles {

// Where a slice of `work` positions from `head` ends; all of it (~0) stays all of it.
constexpr size_t SliceEnd(size_t head, size_t work) {
    return work > ~size_t{0} - head ? ~size_t{0} : head + work;
}

}  // namespace puzzles
