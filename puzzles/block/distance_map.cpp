// The level's cluster explored once, and the answers read from it.
#include "puzzles/block/distance_map.h"

namespace puzzles::block {

DistanceMap::DistanceMap(const Board& start, size_t most) { Restart(start, most); }

void DistanceMap::Restart(const Board& start, size_t most) {
    finished_ = false;
    // Sized for the largest shipped cluster every time, not from the level before: after a
    // small level, a large one would otherwise grow and rehash its index on the way.
    search_.Expect(kExpectedPositions);
    search_.Begin(start, most, cluster_);
}

bool DistanceMap::Advance(size_t expansions) {
    if (!finished_) finished_ = search_.Continue(cluster_, expansions);
    return finished_;
}

std::optional<size_t> DistanceMap::IndexOf(const Board& board) const {
    if (!ready() || board.size() != cluster_.geometry.count()) return std::nullopt;
    const Key key = cluster_.geometry.Encode(board);
    // Only a board of this level's pieces decodes back to itself.
    if (cluster_.geometry.Pieces(key) != board.pieces()) return std::nullopt;
    const uint32_t at = search_.Find(key, cluster_);
    if (at == ClusterSearch::kMissing) return std::nullopt;
    return at;
}

std::optional<int> DistanceMap::MovesToGo(const Board& board) const {
    const auto at = IndexOf(board);
    if (!at) return std::nullopt;
    return cluster_.distance[*at];
}

std::optional<Step> DistanceMap::NextStep(const Board& board) const {
    const auto at = IndexOf(board);
    if (!at) return std::nullopt;
    const int64_t next = cluster_.NextFrom(*at);
    if (next < 0) return std::nullopt;
    return Geometry::StepBetween(cluster_.states[*at], cluster_.states[static_cast<size_t>(next)]);
}

size_t DistanceMap::bytes() const {
    const Cluster& c = cluster_;
    return c.states.capacity() * sizeof(Key) + c.distance.capacity() * sizeof(int16_t) +
           (c.edgeStart.capacity() + c.edges.capacity()) * sizeof(uint32_t) + search_.indexBytes();
}

}  // namespace puzzles::block
