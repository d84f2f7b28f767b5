// Breadth-first search from the start, stopping at the first position whose key block can slide
// to the exit: positions are found in order of distance, so that one is nearest.
#include "puzzles/block/solver.h"

#include <algorithm>
#include <optional>

#include "puzzles/block/geometry.h"

namespace puzzles::block {

Solution Solver::Solve(const Board& board) {
    return Search(board, [](Key) {});
}

Solution Solver::Solve(const Board& board, std::vector<Key>& probes) {
    probes.clear();
    return Search(board, [&](Key key) { probes.push_back(key); });
}

template <class Probe>
Solution Solver::Search(const Board& board, const Probe& probe) {
    Solution result;
    if (board.Solved()) {
        result.solvable = true;
        return result;
    }
    const Geometry geometry(board);
    // As a fresh solver would size it: the room left by an earlier, larger search stays unused.
    seen_.Reset(4096);
    nodes_.clear();
    nodes_.reserve(4096);
    const Key start = geometry.Encode(board);
    probe(start);
    seen_.Insert(start);
    nodes_.push_back({geometry.Start(start), 0, -1, 0, 0});
    auto opensExit = [](const Geometry::Node& n) { return (n.reach[0] >> 4) == kKeyGoal; };

    // found is the first position one slide of the key block from the exit.
    std::optional<size_t> found;
    if (opensExit(nodes_[0].at)) found = 0;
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
                if (piece < node.moved && !(geometry.Sweep(piece, from, to) & node.swept)) return;
                if (found) return;
                probe(child);
                if (!seen_.Insert(child)) return;
                Node& next = nodes_.emplace_back();
                geometry.Child(node.at, piece, from, to, next.at);
                next.parent = static_cast<uint32_t>(head);
                next.moved = piece;
                // Other slides of the same piece lead to siblings, which the parent reached.
                const uint32_t before = (uint32_t{1} << piece) - 1;
                next.skip = (uint32_t{1} << piece) | (before & ~geometry.Crossing(piece, from, to));
                next.swept = geometry.Sweep(piece, from, to);
                if (opensExit(next.at)) found = nodes_.size() - 1;
            },
            node.skip);
    }
    result.expanded = head;
    if (!found) return result;
    result.solvable = true;
    const Key last = nodes_[*found].at.key;
    result.steps.push_back({0, kKeyGoal - Geometry::Offset(last, 0)});
    for (size_t at = *found; at != 0; at = nodes_[at].parent)
        result.steps.push_back(
            Geometry::StepBetween(nodes_[nodes_[at].parent].at.key, nodes_[at].at.key));
    std::reverse(result.steps.begin(), result.steps.end());
    return result;
}

}  // namespace puzzles::block
