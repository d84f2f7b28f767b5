// Breadth-first search from the start; the first position with the key block at x = 4 is nearest.
#include "puzzles/block/solver.h"

#include <algorithm>

#include "puzzles/block/geometry.h"

namespace puzzles::block {

Solution Solver::Solve(const Board& board) {
    Solution result;
    if (board.Solved()) {
        result.solvable = true;
        return result;
    }
    const Geometry geometry(board);
    seen_.Reset(std::max<size_t>(seen_.capacity(), 4096));
    nodes_.clear();
    nodes_.reserve(4096);
    const Key start = geometry.Encode(board);
    seen_.Insert(start);
    nodes_.push_back({geometry.Start(start), 0, -1, 0, 0});

    size_t found = 0;
    size_t head = 0;
    for (; head < nodes_.size() && !found; ++head) {
        // Room for every child first, so the parent can be read in place while they are added.
        if (nodes_.capacity() < nodes_.size() + kMaxChildren) nodes_.reserve(2 * nodes_.capacity());
        const Node& node = nodes_[head];
        geometry.ForEachMove(
            node.at,
            [&](Key child, int piece, int from, int to) {
                // A slide that shares no cell with the one that led here, by a piece listed
                // before that one, was made the other way round already: the parent made it
                // first (it queues its children in piece order) and that child, expanded before
                // this one, made the other slide. Pieces off the crossing lines are skipped as a
                // whole (see skip); the test here is for the ones on them.
                const uint64_t swept = geometry.Sweep(piece, from, to);
                if (piece < node.moved && !(swept & node.swept)) return;
                if (found || !seen_.Insert(child)) return;
                Node& next = nodes_.emplace_back();
                geometry.Child(node.at, piece, from, to, next.at);
                next.parent = static_cast<uint32_t>(head);
                next.moved = piece;
                // Other slides of the same piece lead to siblings, which the parent reached.
                const uint32_t before = (uint32_t{1} << piece) - 1;
                next.skip = (uint32_t{1} << piece) | (before & ~geometry.Crossing(piece, from, to));
                next.swept = swept;
                if (piece == 0 && to == kKeyGoal) found = nodes_.size() - 1;
            },
            node.skip);
    }
    result.expanded = head;
    if (!found) return result;
    result.solvable = true;
    for (size_t at = found; at != 0; at = nodes_[at].parent)
        result.steps.push_back(Geometry::StepBetween(nodes_[nodes_[at].parent].at.key, nodes_[at].at.key));
    std::reverse(result.steps.begin(), result.steps.end());
    return result;
}

}  // namespace puzzles::block
