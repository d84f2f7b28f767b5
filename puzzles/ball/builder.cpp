// Builds solved layouts from a recipe and scrambles them.
#include "puzzles/ball/builder.h"

#include <algorithm>
#include <vector>

namespace puzzles::ball {
namespace {

// Lays a random self-avoiding track from start to goal, fills the remaining cells in shuffled
// order, and separately scrambles a board by random slides. BuildSolved checks that the recipe
// fits before it looks for a track, and returns a position of size 0 when either step fails. Every
// choice comes from the passed Random, so the order of the draws is part of the result: moving one
// changes the board a seed gives.
constexpr Side kSides[] = {Side::Up, Side::Down, Side::Left, Side::Right};

// A self-avoiding walk of `cells` cells; empty when none was found in a few tries.
std::vector<int> RandomTrack(const Position& board, int cells, Random& random) {
    // A walk that boxes itself in is thrown away whole and begun again from a new random cell.
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<int> path{random.Below(board.cellCount())};
        std::vector<bool> used(static_cast<size_t>(board.cellCount()), false);
        used[static_cast<size_t>(path[0])] = true;
        while (static_cast<int>(path.size()) < cells) {
            std::vector<int> options;
            for (Side s : kSides) {
                const int n = board.Neighbour(path.back(), s);
                if (n >= 0 && !used[static_cast<size_t>(n)]) options.push_back(n);
            }
            if (options.empty()) break;
            const int next =
                options[static_cast<size_t>(random.Below(static_cast<int>(options.size())))];
            used[static_cast<size_t>(next)] = true;
            path.push_back(next);
        }
        if (static_cast<int>(path.size()) == cells) return path;
    }
    return {};
}

// Expects neighbouring cells; for others the search falls through to Up.
Side SideToward(const Position& board, int from, int to) {
    for (Side s : kSides) {
        if (board.Neighbour(from, s) == to) return s;
    }
    return Side::Up;
}

Tile RandomPiece(Random& random) {
    static constexpr Side kPairs[6][2] = {{Side::Left, Side::Right}, {Side::Up, Side::Down},
                                          {Side::Up, Side::Right},   {Side::Right, Side::Down},
                                          {Side::Down, Side::Left},  {Side::Left, Side::Up}};
    const auto& p = kPairs[random.Below(6)];
    return Piece(Kind::Normal, p[0], p[1]);
}

}  // namespace

Tile Piece(Kind kind, Side a, Side b) {
    // One listing per shape, so equal shapes are equal tiles: vertical sides first, then
    // horizontal; Up before Down, Left before Right.
    auto rank = [](Side s) { return static_cast<int>(s); };
    // RandomPiece's {Left, Up} becomes {Up, Left} here, the same tile as a track corner joining
    // those sides.
    if (rank(b) < rank(a)) std::swap(a, b);
    return Tile{kind, {a, b}};
}

Position BuildSolved(const Recipe& r, Random& random) {
    Position p(r.size);
    const int cells = p.cellCount();
    // Both ends count: limits of 3 and 8 draw Below(6), giving 3 to 8 pieces. maxTrack must not be
    // less than minTrack.
    const int length = r.minTrack + random.Below(r.maxTrack - r.minTrack + 1);
    // The 2 stands for the start and the goal. A track of 8 with 1 hole and 2 blanks needs 8 + 2 +
    // 1 + 2 = 13 cells.
    if (length + 2 + r.holes + r.fixedDecoys + r.blanks > cells || r.fixedOnTrack > length) {
        return Position(0);
    }
    const std::vector<int> track = RandomTrack(p, length + 2, random);
    if (track.empty()) return Position(0);
    std::vector<bool> used(static_cast<size_t>(cells), false);
    for (size_t i = 0; i < track.size(); ++i) {
        const int c = track[i];
        used[static_cast<size_t>(c)] = true;
        if (i == 0) {
            p.Set(c, Tile{Kind::Start, {SideToward(p, c, track[1])}});
        } else if (i + 1 == track.size()) {
            p.Set(c, Tile{Kind::Goal, {SideToward(p, c, track[i - 1])}});
        } else {
            p.Set(c, Piece(Kind::Normal, SideToward(p, c, track[i - 1]),
                           SideToward(p, c, track[i + 1])));
        }
    }
    // Fixed track pieces, chosen among the inner cells.
    std::vector<int> inner(track.begin() + 1, track.end() - 1);
    for (int k = 0; k < r.fixedOnTrack; ++k) {
        // Draws only from index k onward, so no cell is picked twice; fixedOnTrack being at most
        // the track length keeps the range at 1 or more.
        const size_t i = static_cast<size_t>(k + random.Below(static_cast<int>(inner.size()) - k));
        std::swap(inner[static_cast<size_t>(k)], inner[i]);
        Tile t = p.at(inner[static_cast<size_t>(k)]);
        t.kind = Kind::Fixed;
        p.Set(inner[static_cast<size_t>(k)], t);
    }
    std::vector<int> rest;
    for (int c = 0; c < cells; ++c) {
        if (!used[static_cast<size_t>(c)]) rest.push_back(c);
    }
    for (size_t i = 0; i < rest.size(); ++i) {
        std::swap(rest[i],
                  rest[i + static_cast<size_t>(random.Below(static_cast<int>(rest.size() - i)))]);
    }
    // The size check at the top guarantees that rest can hold the holes, fixed decoys and blanks,
    // so next stays in range.
    size_t next = 0;
    for (int k = 0; k < r.holes; ++k) p.Set(rest[next++], Tile{});
    for (int k = 0; k < r.fixedDecoys; ++k) {
        Tile t = RandomPiece(random);
        t.kind = Kind::Fixed;
        p.Set(rest[next++], t);
    }
    for (int k = 0; k < r.blanks; ++k) p.Set(rest[next++], Tile{Kind::Normal, {}});
    while (next < rest.size()) p.Set(rest[next++], RandomPiece(random));
    return p;
}

void Scramble(Position& position, int moves, Random& random) {
    int lastTo = -1;
    for (int m = 0; m < moves; ++m) {
        std::vector<Slide> options = position.Moves();
        // Leaves out the tile that has just moved, so a slide is not undone at once. The count is
        // still the full one while the test runs, so a sole remaining move stays allowed even if
        // it goes back.
        std::erase_if(options,
                      [&](const Slide& s) { return options.size() > 1 && s.from == lastTo; });
        if (options.empty()) return;
        const Slide s =
            options[static_cast<size_t>(random.Below(static_cast<int>(options.size())))];
        lastTo = position.Neighbour(s.from, s.toward);
        position.Apply(s);
    }
}

}  // namespace puzzles::ball
