// Breadth-first search from the start, stopping at the first position whose key block can slide
// to the exit: positions are found in order of distance, so that one is nearest.
#include "puzzles/block/solver.h"

#include <algorithm>
#include <bit>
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
    moves_.resize(kBatch * kMaxChildren);
    const Key start = geometry.Encode(board);
    probe(start);
    seen_.Insert(start);
    nodes_.push_back({geometry.Start(start), 0, -1, 0, {}});
    auto opensExit = [](const Geometry::Node& n) { return (n.reach[0] >> 4) == kKeyGoal; };

    // found is the first position one slide of the key block from the exit.
    std::optional<size_t> found;
    if (opensExit(nodes_[0].at)) found = 0;
    size_t head = 0;
    while (head < nodes_.size() && !found) {
        // A batch of positions from the head of the queue has its moves listed, and their
        // visited-set slots asked of the cache, before any is looked up: the look-ups then meet
        // their slots in cache instead of waiting on memory one after another. They are made in
        // the order one position at a time would make them, so the search is the same.
        const size_t end = std::min(nodes_.size(), head + kBatch);
        size_t listed = 0;
        for (size_t at = head; at < end; ++at) {
            const Node& node = nodes_[at];
            const Key key = node.at.key;
            for (uint32_t movable = node.at.movable & ~node.skip; movable; movable &= movable - 1) {
                const int i = std::countr_zero(movable);
                const int p = Geometry::Offset(key, i);
                const int lo = node.at.reach[i] & 15;
                const int hi = node.at.reach[i] >> 4;
                const Key base = key & ~(Key{7} << (3 * i));
                uint32_t targets = ((2u << hi) - (1u << lo)) & ~(1u << p);
                // A slide that shares no cell with the one that led here, by a piece listed
                // before that one, was made the other way round already: the parent made it
                // first (it queues its children in piece order) and that child, expanded before
                // this one, made the other slide. Pieces off the crossing lines are skipped as a
                // whole (see skip); this is for the ones on them.
                if (i < node.moved) targets &= geometry.Passing(i, p, node.swept);
                for (; targets; targets &= targets - 1)
                    moves_[listed++] = {base | Key(std::countr_zero(targets)) << (3 * i),
                                        static_cast<uint32_t>(at), static_cast<uint8_t>(i),
                                        static_cast<uint8_t>(p),
                                        static_cast<uint8_t>(std::countr_zero(targets))};
            }
        }
        for (size_t k = 0; k < listed; ++k) seen_.Prefetch(moves_[k].key);
        // Room for every child first, so parents can be read in place while children are added.
        if (nodes_.capacity() < nodes_.size() + listed)
            nodes_.reserve(std::max(2 * nodes_.capacity(), nodes_.size() + listed));
        for (size_t k = 0; k < listed; ++k) {
            const Move& m = moves_[k];
            probe(m.key);
            if (!seen_.Insert(m.key)) continue;
            const Node& parent = nodes_[m.parent];
            Node& next = nodes_.emplace_back();
            geometry.Child(parent.at, m.piece, m.from, m.to, next.at);
            next.parent = m.parent;
            next.moved = m.piece;
            // Other slides of the same piece lead to siblings, which the parent reached.
            const uint32_t before = (uint32_t{1} << m.piece) - 1;
            next.skip =
                (uint32_t{1} << m.piece) | (before & ~geometry.Crossing(m.piece, m.from, m.to));
            next.swept = geometry.Sweep(m.piece, m.from, m.to);
            if (opensExit(next.at)) {
                found = nodes_.size() - 1;
                head = m.parent + 1;  // the positions expanded up to here
                break;
            }
        }
        if (!found) head = end;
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
