// Checking, sliding and printing positions of the sliding-block puzzle.
#include "puzzles/block/board.h"

#include <algorithm>
#include <map>

namespace puzzles::block {

namespace {

// Builds, checks, slides and prints the pieces of a block board. FromString turns letters into
// pieces and passes them to Make, which holds the rules for a valid set. occupancy_ has one bit
// per covered cell and must always match pieces_, because Reach looks for free cells there without
// going through the other pieces. Apply and Moves both take their limits from Reach, so the steps
// that Moves lists are ones that Apply accepts.
void Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

// Checks nothing itself; Make calls it only after the pieces have passed every test.
Board::Board(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
    for (const Piece& p : pieces_) occupancy_ |= PieceMask(p);
}

// A piece extends right or up from its (x, y): a vertical one of length 3 at (2, 1) covers (2, 1),
// (2, 2) and (2, 3). Every cell must be on the board for the shift to make sense.
uint64_t PieceMask(const Piece& p) {
    uint64_t m = 0;
    for (int i = 0; i < p.length; ++i)
        m |= uint64_t{1} << (p.horizontal ? CellBit(p.x + i, p.y) : CellBit(p.x, p.y + i));
    return m;
}

std::optional<Board> Board::Make(std::vector<Piece> pieces, std::string* error) {
    // The comma runs Fail for its message and then returns the nullopt after it.
    if (pieces.empty()) return Fail(error, "no key block"), std::nullopt;
    if (static_cast<int>(pieces.size()) > kMaxPieces)
        return Fail(error, "more than " + std::to_string(kMaxPieces) + " blocks"), std::nullopt;
    const Piece& key = pieces[0];
    if (!key.horizontal || key.length != 2)
        return Fail(error, "the key block must be horizontal and two cells long"), std::nullopt;
    // A horizontal block never leaves its row, so a key block starting in another row could not
    // get to this one.
    if (key.y != kExitRow)
        return Fail(error, "the key block must stand in row " + std::to_string(kExitRow)),
               std::nullopt;
    uint64_t seen = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        const std::string name = "block " + std::to_string(i);
        if (p.length != 2 && p.length != 3)
            return Fail(error,
                        name + " is " + std::to_string(p.length) + " cells long, not 2 or 3"),
                   std::nullopt;
        // The ends are exclusive: on a board six wide, a horizontal block of length 2 at x = 4
        // ends at 6 and fits, while at x = 5 it ends at 7 and does not.
        const int endX = p.horizontal ? p.x + p.length : p.x + 1;
        const int endY = p.horizontal ? p.y + 1 : p.y + p.length;
        if (p.x < 0 || p.y < 0 || endX > kSize || endY > kSize)
            return Fail(error, name + " lies outside the board"), std::nullopt;
        // Taken only after the bounds test, since the mask is meaningful only for cells on the
        // board.
        const uint64_t m = PieceMask(p);
        if (seen & m) {
            // The mask test has already found the overlap; this loop only finds which earlier
            // block to name in the message.
            for (size_t j = 0; j < i; ++j)
                if (PieceMask(pieces[j]) & m)
                    return Fail(error, name + " overlaps block " + std::to_string(j)), std::nullopt;
        }
        seen |= m;
    }
    return Board(std::move(pieces));
}

std::optional<Board> Board::FromString(std::string_view cells, std::string* error) {
    if (cells.size() != kSize * kSize) return Fail(error, "a board is 36 cells"), std::nullopt;
    // Each letter's cells, in reading order; the order of first appearance numbers the pieces.
    std::map<char, std::vector<std::pair<int, int>>> cellsOf;
    std::vector<char> order;
    for (int i = 0; i < kSize * kSize; ++i) {
        const char c = cells[static_cast<size_t>(i)];
        if (c == 'o' || c == '.') continue;
        if (c < 'A' || c > 'Z')
            return Fail(error, std::string("cell '") + c + "' is neither a block letter nor empty"),
                   std::nullopt;
        const int x = i % kSize;
        // The text starts with the top row: index 0 is (0, 5) and index 35 is (5, 0).
        const int y = kSize - 1 - i / kSize;
        if (!cellsOf.count(c)) order.push_back(c);
        cellsOf[c].push_back({x, y});
    }
    if (!cellsOf.count('A')) return Fail(error, "no key block 'A'"), std::nullopt;
    // Make expects the key block as piece 0. The partition is stable, so the rest keep their order
    // of appearance: B, A, C becomes A, B, C.
    std::stable_partition(order.begin(), order.end(), [](char c) { return c == 'A'; });
    std::vector<Piece> pieces;
    for (char c : order) {
        auto& cs = cellsOf[c];
        // Pairs compare by their first member, so the smallest pair holds the smallest x.
        const int minX = std::min_element(cs.begin(), cs.end())->first;
        int minY = kSize;
        bool sameRow = true, sameCol = true;
        for (auto [x, y] : cs) {
            minY = std::min(minY, y);
            sameRow = sameRow && y == cs[0].second;
            sameCol = sameCol && x == cs[0].first;
        }
        const int n = static_cast<int>(cs.size());
        Piece p{sameRow, n, minX, minY};
        // The cells must be one straight run.
        bool straight = (sameRow || sameCol) && n >= 2;
        // The n cells are distinct, so if they share a line and all lie less than n from its
        // lowest one, they have no gaps. "A.A" has n = 2 and a cell at distance 2, so it fails.
        for (auto [x, y] : cs) straight = straight && (sameRow ? x - minX < n : y - minY < n);
        if (!straight)
            return Fail(error, std::string("block '") + c + "' is not a straight run of cells"),
                   std::nullopt;
        pieces.push_back(p);
    }
    // Lengths and the key block's place are left to Make: a straight run of four cells passes here
    // and is refused there.
    return Make(std::move(pieces), error);
}

// Letters follow piece order, so a board read with the letters A, D, B in order of appearance is
// printed with A, B, C.
std::string Board::ToString() const {
    std::string s(kSize * kSize, 'o');
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        // 'A' is the key block; the others take the letters after it in order.
        const char c = static_cast<char>('A' + i);
        for (int k = 0; k < p.length; ++k) {
            const int x = p.horizontal ? p.x + k : p.x;
            const int y = p.horizontal ? p.y : p.y + k;
            s[static_cast<size_t>((kSize - 1 - y) * kSize + x)] = c;
        }
    }
    return s;
}

std::pair<int, int> Reach(const Piece& p, uint64_t occupancy) {
    // The piece's own cells are taken out, or it would block itself.
    const uint64_t others = occupancy & ~PieceMask(p);
    auto freeAt = [&](int offset) {
        const int x = p.horizontal ? offset : p.x;
        const int y = p.horizontal ? p.y : offset;
        return !(others & (uint64_t{1} << CellBit(x, y)));
    };
    // Both ends move out one cell at a time and stop at the first taken cell, so a piece cannot
    // jump another. A horizontal piece of length 2 at x = 1 with a block at x = 4 gets {0, 2}:
    // cell 3 is free, cell 4 is not.
    int lo = p.offset();
    while (lo > 0 && freeAt(lo - 1)) --lo;
    int hi = p.offset();
    while (hi + p.length < kSize && freeAt(hi + p.length)) ++hi;
    return {lo, hi};
}

std::pair<int, int> Board::Reach(int piece) const {
    return block::Reach(pieces_[static_cast<size_t>(piece)], occupancy_);
}

bool Board::Apply(Step step, std::string* error) {
    if (step.piece < 0 || step.piece >= size())
        return Fail(error, "there is no block " + std::to_string(step.piece)), false;
    if (step.delta == 0) return Fail(error, "a move of zero cells"), false;
    const auto [lo, hi] = Reach(step.piece);
    Piece& p = pieces_[static_cast<size_t>(step.piece)];
    // A slide longer than the board never fits; refused first, so the sum cannot overflow.
    const bool onBoard = step.delta >= -kSize && step.delta <= kSize;
    // An oversized delta becomes lo - 1, which the range test below always refuses.
    const int target = onBoard ? p.offset() + step.delta : lo - 1;
    if (target < lo || target > hi)
        return Fail(error, "block " + std::to_string(step.piece) + " cannot move by " +
                               std::to_string(step.delta)),
               false;
    // The old cells must be cleared before the coordinate changes, because PieceMask works from
    // where the piece stands now; the new ones are added afterwards.
    occupancy_ &= ~PieceMask(p);
    (p.horizontal ? p.x : p.y) = target;
    occupancy_ |= PieceMask(p);
    return true;
}

std::vector<Step> Board::Moves() const {
    std::vector<Step> moves;
    for (int i = 0; i < size(); ++i) {
        const auto [lo, hi] = Reach(i);
        const int at = pieces_[static_cast<size_t>(i)].offset();
        // Every distance counts as a step of its own, nearest first, toward the low end and then
        // the high end: a piece at 1 with reach {0, 3} gives -1, 1 and 2.
        for (int d = 1; at - d >= lo; ++d) moves.push_back({i, -d});
        for (int d = 1; at + d <= hi; ++d) moves.push_back({i, d});
    }
    return moves;
}

// Returns the index of the first refused step, so an empty result means that all were played.
// Steps before the refused one stay applied to the board.
std::optional<size_t> Play(Board& board, const std::vector<Step>& steps, std::string* error) {
    for (size_t i = 0; i < steps.size(); ++i)
        if (!board.Apply(steps[i], error)) return i;
    return std::nullopt;
}

}  // namespace puzzles::block
