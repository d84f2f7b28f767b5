// A position of the 6 by 6 sliding-block puzzle: its pieces, their reach and whole-slide moves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace puzzles::block {

inline constexpr int kSize = 6;
inline constexpr int kExitRow = 3;
// The key block's x once it stands at the exit (cells 4 and 5 of the exit row).
inline constexpr int kKeyGoal = kSize - 2;
// 36 cells hold at most 18 two-cell pieces; each piece's offset takes 3 bits of a key.
inline constexpr int kMaxPieces = 18;

// One piece: its first cell is the one with the smallest x (horizontal) or smallest y (vertical).
// Rows count from the bottom, as on the game's board.
struct Piece {
    bool horizontal = true;
    int length = 2;
    int x = 0;
    int y = 0;

    int offset() const { return horizontal ? x : y; }  // position along its own axis
    int line() const { return horizontal ? y : x; }    // the row or column it cannot leave
    bool operator==(const Piece&) const = default;
};

// One whole slide of one piece: the game counts each as one move, whatever its distance.
struct Step {
    int piece = 0;
    int delta = 0;  // cells toward larger x (horizontal) or larger y (vertical)
    bool operator==(const Step&) const = default;
};

// Bit index of a cell in a row-major occupancy board.
constexpr int CellBit(int x, int y) { return y * kSize + x; }

// The cells a piece covers, as occupancy bits; the piece must lie on the board.
uint64_t PieceMask(const Piece& p);

// Lowest and highest offset a piece on the board can reach along its axis without passing an
// occupied cell; its own cells may be in the occupancy. The one reach rule of the game.
std::pair<int, int> Reach(const Piece& p, uint64_t occupancy);

// A legal position. Piece 0 is the key block: horizontal, two cells, in the exit row.
class Board {
public:
    // Checks the pieces and builds the board; on failure says why in error.
    static std::optional<Board> Make(std::vector<Piece> pieces, std::string* error = nullptr);
    // 36 letters, rows from the top: 'A' the key block, 'o' or '.' empty, 'x' is refused (walls
    // are not part of this game). Pieces other than the key block are numbered by first appearance.
    static std::optional<Board> FromString(std::string_view cells, std::string* error = nullptr);
    std::string ToString() const;

    const std::vector<Piece>& pieces() const { return pieces_; }
    int size() const { return static_cast<int>(pieces_.size()); }
    uint64_t occupancy() const { return occupancy_; }
    bool Solved() const { return pieces_[0].x == kKeyGoal; }

    // Lowest and highest offset the piece can reach along its axis without passing another.
    std::pair<int, int> Reach(int piece) const;
    // Slides one piece; false (and the board unchanged) when the slide is not one legal move.
    bool Apply(Step step, std::string* error = nullptr);
    // Every whole-slide move from here, piece by piece, nearest targets first.
    std::vector<Step> Moves() const;

    bool operator==(const Board& other) const { return pieces_ == other.pieces_; }

private:
    explicit Board(std::vector<Piece> pieces);

    std::vector<Piece> pieces_;
    uint64_t occupancy_ = 0;
};

// Plays steps one after the other; the index of the first illegal step, or nullopt when all apply.
std::optional<size_t> Play(Board& board, const std::vector<Step>& steps,
                           std::string* error = nullptr);

}  // namespace puzzles::block
