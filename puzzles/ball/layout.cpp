// Builds the compact form of a position and traces packed keys.
#include "puzzles/ball/layout.h"

#include <algorithm>

namespace puzzles::ball {
namespace {

// Side values outside Up to Right step right, so they behave exactly as Right.
int Canonical(Side s) {
    const int v = static_cast<int>(s);
    return v < 0 || v > 3 ? 3 : v;
}

}  // namespace

// Tries each arriving exit against the listed sides. For sides Left, Right, exit Right finds Left
// facing back and leaves by Right, so entry 3 is 3; exits Up and Down find nothing facing back and
// stay kStops.
Passage PassageOf(const Tile& tile) {
    Passage p;
    p.fill(kStops);
    if (tile.empty() || tile.sides.empty()) return p;
    for (int out = 0; out < 4; ++out) {
        bool connected = false;
        // Kept when every side faces back. A tile with the single side Left, entered by exit
        // Right, thus yields Down and not kStops, which lets Follows count a one-sided goal as
        // reached.
        int newOut = static_cast<int>(Side::Down);
        for (Side s : tile.sides) {
            if (Opposite(s, static_cast<Side>(out))) {
                connected = true;
            } else {
                // The last side that does not face back wins, so listing order matters once a tile
                // has three or more sides.
                newOut = Canonical(s);
            }
        }
        if (connected) p[static_cast<size_t>(out)] = static_cast<int8_t>(newOut);
    }
    return p;
}

std::optional<Layout> Layout::Make(const Position& position, std::string* error) {
    Layout l;
    const int n = position.cellCount();
    l.neighbour_.resize(static_cast<size_t>(n));
    l.cellSlot_.assign(static_cast<size_t>(n), -1);
    l.fixedPassage_.resize(static_cast<size_t>(n));
    Passage none;
    none.fill(kStops);
    // Shape 0 is reserved for the hole. The search below starts at shape 1, so a blank Normal
    // tile, whose passage is also all kStops, gets its own number and is not taken for a hole.
    l.shapePassage_.push_back(none);
    l.shapeTile_.push_back(Tile{});
    l.fixed_ = position;
    for (int c = 0; c < n; ++c) {
        for (int s = 0; s < 4; ++s) {
            l.neighbour_[static_cast<size_t>(c)][static_cast<size_t>(s)] =
                position.Neighbour(c, static_cast<Side>(s));
        }
        const Tile& t = position.at(c);
        const Passage p = PassageOf(t);
        // Empty cells get slots too, since a tile can slide into them.
        if (t.kind == Kind::Normal || t.kind == Kind::None) {
            l.cellSlot_[static_cast<size_t>(c)] = static_cast<int>(l.slotCell_.size());
            l.slotCell_.push_back(c);
            l.fixedPassage_[static_cast<size_t>(c)] = none;
            if (t.kind == Kind::Normal) {
                // Blank tiles and tiles of any other shape that no trace can enter are one
                // shape, as are tiles listing the same sides in another order.
                if (std::find(l.shapePassage_.begin() + 1, l.shapePassage_.end(), p) ==
                    l.shapePassage_.end()) {
                    l.shapePassage_.push_back(p);
                    l.shapeTile_.push_back(t);
                }
                l.fixed_.Set(c, Tile{});
            }
        } else {
            l.fixedPassage_[static_cast<size_t>(c)] = p;
        }
    }
    l.start_ = position.start();
    l.goal_ = position.goal();
    if (l.start_ >= 0 && !position.at(l.start_).sides.empty()) {
        l.startExit_ = Canonical(position.at(l.start_).sides.front());
    }
    // The smallest width that holds every shape number, at least 1: the hole plus 4 tile shapes
    // makes 5, so 3 bits and mask 7. At that width 42 slots fit (126 bits) and 43 do not.
    l.bits_ = 1;
    while ((1 << l.bits_) < l.shapes()) ++l.bits_;
    l.mask_ = (1 << l.bits_) - 1;
    if (l.slots() * l.bits_ > 128) {
        if (error) {
            *error = std::to_string(l.slots()) + " movable cells of " +
                     std::to_string(l.shapes() - 1) + " shapes do not fit the solver's key";
        }
        return std::nullopt;
    }
    // Done after the size check: with at least one bit per slot there are at most 128 slots, so
    // each index fits int8_t.
    l.slotNeighbours_.resize(l.slotCell_.size());
    for (int s = 0; s < l.slots(); ++s) {
        auto& out = l.slotNeighbours_[static_cast<size_t>(s)];
        out.fill(-1);
        int k = 0;
        for (int side = 0; side < 4; ++side) {
            const int c = l.neighbour(l.slotCell(s), side);
            if (c >= 0 && l.cellSlot(c) >= 0)
                out[static_cast<size_t>(k++)] = static_cast<int8_t>(l.cellSlot(c));
        }
    }
    return l;
}

std::optional<Key> Layout::Encode(const Position& position) const {
    if (position.cellCount() != cellCount()) return std::nullopt;
    Key key = 0;
    for (int s = 0; s < slots(); ++s) {
        const Tile& t = position.at(slotCell(s));
        if (t.empty()) continue;
        if (t.kind != Kind::Normal) return std::nullopt;
        const auto it = std::find(shapePassage_.begin() + 1, shapePassage_.end(), PassageOf(t));
        if (it == shapePassage_.end()) return std::nullopt;
        // Each slot has its own bits and the key starts at 0, so OR is enough; a hole leaves its
        // field 0.
        key |= Field(s, static_cast<int>(it - shapePassage_.begin()));
    }
    return key;
}

Position Layout::Decode(Key key) const {
    Position p = fixed_;
    for (int s = 0; s < slots(); ++s) {
        p.Set(slotCell(s), shapeTile_[static_cast<size_t>(Value(key, s))]);
    }
    return p;
}

bool Layout::Follows(Key key, const std::vector<int>* cells) const {
    if (start_ < 0 || startExit_ == kStops) return false;
    if (cells && (cells->empty() || cells->front() != start_)) return false;
    int out = startExit_;
    int cur = start_;
    // A track that loops without meeting the goal runs out of steps here and counts as incomplete.
    for (int steps = 0; steps < cellCount(); ++steps) {
        const int next = neighbour(cur, out);
        if (next < 0) return false;
        const size_t at = static_cast<size_t>(steps) + 1;
        if (cells && (at >= cells->size() || (*cells)[at] != next)) return false;
        const int slot = cellSlot(next);
        const Passage& p = slot >= 0 ? shapePassage(Value(key, slot)) : fixedPassage(next);
        const int newOut = p[static_cast<size_t>(out)];
        // Tested before the goal, so a goal tile that does not face back fails.
        if (newOut == kStops) return false;
        // A given list must end at the goal; leftover cells fail.
        if (next == goal_) return !cells || at + 1 == cells->size();
        cur = next;
        out = newOut;
    }
    return false;
}

}  // namespace puzzles::ball
