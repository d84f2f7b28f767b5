// Exploring clusters: forward to find every position, backward from the solved ones for distances.
#include "puzzles/block/cluster.h"

#include <algorithm>

namespace puzzles::block {

Cluster ClusterSearch::Explore(const Board& board) {
    Cluster c(board);
    const Geometry& g = c.geometry;
    nodes_.clear();
    moved_.clear();
    const Key start = g.Encode(board);
    c.index.Insert(start, 0);
    c.states.push_back(start);
    nodes_.push_back(g.Start(start));
    moved_.push_back(-1);
    for (size_t head = 0; head < c.states.size(); ++head) {
        ++c.expanded;
        const Geometry::Node node = nodes_[head];
        g.ForEachMove(
            node,
            [&](Key child, int piece, int from, int to) {
                if (!c.index.Insert(child, static_cast<uint32_t>(c.states.size())).second) return;
                c.states.push_back(child);
                nodes_.push_back(g.Child(node, piece, from, to));
                moved_.push_back(static_cast<int8_t>(piece));
            },
            moved_[head]);
    }

    // Backward from every solved position at once.
    c.distance.assign(c.states.size(), -1);
    queue_.clear();
    for (size_t i = 0; i < c.states.size(); ++i)
        if (Geometry::Solved(c.states[i])) {
            c.distance[i] = 0;
            moved_[i] = -1;
            queue_.push_back(static_cast<uint32_t>(i));
        }
    if (!queue_.empty()) c.depth = 0;
    for (size_t head = 0; head < queue_.size(); ++head) {
        ++c.expanded;
        const uint32_t at = queue_[head];
        const int16_t next = static_cast<int16_t>(c.distance[at] + 1);
        g.ForEachMove(
            nodes_[at],
            [&](Key child, int piece, int, int) {
                const uint32_t to = c.index.Find(child);
                if (c.distance[to] >= 0) return;
                c.distance[to] = next;
                c.depth = next;
                moved_[to] = static_cast<int8_t>(piece);
                queue_.push_back(to);
            },
            moved_[at]);
    }
    return c;
}

std::vector<Step> Cluster::PathFrom(size_t index) const {
    std::vector<Step> steps;
    if (distance[index] <= 0) return steps;
    Key at = states[index];
    int d = distance[index];
    while (d > 0) {
        Key next = at;
        geometry.ForEachMove(at, [&](Key child, int, int, int) {
            if (next == at && distance[this->index.Find(child)] == d - 1) next = child;
        });
        steps.push_back(Geometry::StepBetween(at, next));
        at = next;
        --d;
    }
    return steps;
}

size_t Cluster::Farthest() const {
    size_t best = 0;
    CanonicalCode bestCode{};
    bool any = false;
    for (size_t i = 0; i < states.size(); ++i) {
        if (distance[i] != depth) continue;
        const CanonicalCode code = geometry.Code(states[i]);
        if (!any || code < bestCode) {
            best = i;
            bestCode = code;
            any = true;
        }
    }
    return best;
}

CanonicalCode Cluster::Id() const {
    CanonicalCode id = geometry.Code(states[0]);
    for (size_t i = 1; i < states.size(); ++i) id = std::min(id, geometry.Code(states[i]));
    return id;
}

}  // namespace puzzles::block
