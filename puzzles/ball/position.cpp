// The rules of the ball puzzle: steps of sides, slides into empty cells and the track trace.
#include "puzzles/ball/position.h"

#include <cstddef>
#include <utility>

namespace puzzles::ball {

// Implements the board rules over a flat array of tiles. StepOf turns a side into a unit offset,
// with y growing upward, and Neighbour, Opposite, the slide checks and the trace all get their
// directions from it. Apply passes through CanMove before it swaps two cells. TraceTrack only
// reads, and it looks up the start and goal afresh on each call, so there is nothing to refresh
// after Set or Apply.
Offset StepOf(Side side) {
    switch (side) {
        case Side::Up:
            return {0, 1};
        case Side::Down:
            return {0, -1};
        case Side::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

bool Opposite(Side a, Side b) {
    const Offset sa = StepOf(a);
    const Offset sb = StepOf(b);
    return sa.dx + sb.dx == 0 && sa.dy + sb.dy == 0;
}

Position::Position(int size)
    : size_(size), cells_(static_cast<size_t>(size > 0 ? size * size : 0)) {}

// Going through x and y stops a step from wrapping into another row: on a 4 by 4 board, index 3
// stepping Right gives x = 4, which is outside, whereas index + 1 would name the first cell of the
// next row.
int Position::Neighbour(int index, Side side) const {
    const Offset s = StepOf(side);
    const int x = X(index) + s.dx;
    const int y = Y(index) + s.dy;
    return Inside(x, y) ? Index(x, y) : -1;
}

int Position::start() const {
    int found = -1;
    for (int i = 0; i < cellCount(); ++i) {
        if (at(i).kind == Kind::Start) found = i;
    }
    return found;
}

int Position::goal() const {
    int found = -1;
    for (int i = 0; i < cellCount(); ++i) {
        if (at(i).kind == Kind::Goal) found = i;
    }
    return found;
}

bool Position::CanMove(int index, Side side) const {
    if (index < 0 || index >= cellCount()) return false;
    const int to = Neighbour(index, side);
    return to >= 0 && at(to).empty();
}

bool Position::Apply(Slide slide) {
    if (slide.from < 0 || slide.from >= cellCount()) return false;
    if (at(slide.from).kind != Kind::Normal || !CanMove(slide.from, slide.toward)) return false;
    const int to = Neighbour(slide.from, slide.toward);
    // The target is known to be empty here, so the swap both moves the tile and leaves its old
    // cell empty.
    std::swap(cells_[static_cast<size_t>(to)], cells_[static_cast<size_t>(slide.from)]);
    return true;
}

std::vector<Slide> Position::Moves() const {
    std::vector<Slide> moves;
    for (int i = 0; i < cellCount(); ++i) {
        if (at(i).kind != Kind::Normal) continue;
        for (Side s : {Side::Up, Side::Down, Side::Left, Side::Right}) {
            if (CanMove(i, s)) moves.push_back({i, s});
        }
    }
    return moves;
}

Trace Position::TraceTrack() const {
    Trace trace;
    const int first = start();
    if (first < 0) return trace;
    const int end = goal();
    // Room for the start and at most one further cell per step of the loop below.
    trace.cells.reserve(static_cast<size_t>(cellCount()) + 1);
    trace.cells.push_back(first);
    if (at(first).sides.empty()) return trace;
    Side out = at(first).sides.front();
    int cur = first;
    // A well-formed track visits no cell twice; the bound keeps any other tiles from looping.
    for (int steps = 0; steps < cellCount(); ++steps) {
        const int next = Neighbour(cur, out);
        if (next < 0 || at(next).empty()) return trace;
        const Tile& tile = at(next);
        if (tile.sides.empty()) return trace;
        bool connected = false;
        // Down remains the exit when no side points elsewhere. A goal with a single side never
        // uses it, as the trace returns on reaching the goal.
        Side newOut = Side::Down;
        for (Side s : tile.sides) {
            if (Opposite(s, out)) {
                connected = true;
            } else {
                newOut = s;
            }
        }
        trace.cells.push_back(next);
        if (!connected) return trace;
        if (next == end) {
            trace.complete = true;
            return trace;
        }
        cur = next;
        out = newOut;
    }
    return trace;
}

}  // namespace puzzles::ball
