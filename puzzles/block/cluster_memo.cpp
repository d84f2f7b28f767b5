// Recognising a position as one of a remembered cluster: its pieces matched to the cluster's
// geometry by kind, line and order, then one look-up of the key.
#include "puzzles/block/cluster_memo.h"

#include <algorithm>

namespace puzzles::block {

// Recognises a position of an earlier cluster without searching again. Arrange sorts the pieces
// into an order that slides cannot change, Find uses it to rewrite the position as a key in a
// remembered cluster's own piece numbering, and Add stores the keys. The list runs from most to
// least recently met, and held_ must equal the sum of its sizes.
ClusterMemo::Arrangement ClusterMemo::Arrange(const Board& board) {
    std::array<uint32_t, kMaxPieces> sorted{};
    const int n = board.size();
    for (int i = 0; i < n; ++i) {
        const Piece& p = board.pieces()[static_cast<size_t>(i)];
        // Shape is the top sort field, then offset, then index: a vertical three-cell piece in
        // column 4 has shape 5 << 3 | 4 = 44.
        const uint32_t shape = uint32_t{KindOf(p, i == 0)} << 3 | static_cast<uint32_t>(p.line());
        sorted[static_cast<size_t>(i)] =
            shape << 16 | static_cast<uint32_t>(p.offset()) << 8 | static_cast<uint32_t>(i);
    }
    std::sort(sorted.begin(), sorted.begin() + n);
    Arrangement a;
    a.count = n;
    for (int j = 0; j < n; ++j) {
        const uint32_t s = sorted[static_cast<size_t>(j)];
        a.shape[static_cast<size_t>(j)] = static_cast<uint8_t>(s >> 16);
        a.offset[static_cast<size_t>(j)] = static_cast<uint8_t>(s >> 8);
        a.piece[static_cast<size_t>(j)] = static_cast<uint8_t>(s);
    }
    return a;
}

std::optional<ClusterMemo::Known> ClusterMemo::Find(const Board& board) {
    const Arrangement a = Arrange(board);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (!a.SameShape(it->start)) continue;
        // Offset 3 matched to the remembered piece 2 adds 3 << 6 = 192. Equal shapes alone prove
        // nothing, as the pieces may be unreachable from there, so the key decides.
        Key key = 0;
        for (size_t j = 0; j < static_cast<size_t>(a.count); ++j)
            key |= Key{a.offset[j]} << (3 * it->start.piece[j]);
        if (!it->keys.Contains(key)) continue;
        entries_.splice(entries_.begin(), entries_, it);
        return it->known;
    }
    return std::nullopt;
}

void ClusterMemo::Add(const Cluster& c) {
    // The size test also keeps the loop below from emptying the list and going on: with no entries
    // held_ is 0 and the cluster fits.
    if (c.truncated || c.states.empty() || c.size() > most_) return;
    while (held_ + c.size() > most_) {
        held_ -= entries_.back().known.size;
        entries_.pop_back();
    }
    Entry& e = entries_.emplace_front();
    e.start = Arrange(c.BoardAt(0));
    e.keys.Reset(c.size());
    for (const Key k : c.states) e.keys.Insert(k);
    e.known = {c.depth, c.size()};
    held_ += c.size();
}

void ClusterMemo::Clear() {
    entries_.clear();
    held_ = 0;
}

}  // namespace puzzles::block
