// Turning parsed layouts into puzzle boards and replaying hint steps on them.
#include "block/format/layout_board.h"

namespace block {

// Builds a puzzle board from layout records and plays hint steps on it. LayoutBoard skips the
// closing element and keeps the others in order, so a piece's index equals its layout index and a
// hint's blockIndex needs no translation: four elements give pieces 0 to 2. CheckHints takes such
// a board and applies the steps in turn.
std::optional<puzzles::block::Board> LayoutBoard(const LevelData& layout, std::string* error) {
    const auto& elements = layout.blockInfors;
    if (elements.size() < 2) {
        if (error) error->clear();
        return std::nullopt;
    }
    std::vector<puzzles::block::Piece> pieces;
    for (size_t k = 0; k + 1 < elements.size(); ++k) {
        BlockInfor b = elements[k];
        b.LowerToBoard();
        if (k == 0)
            pieces.push_back({true, 2, b.x, b.y});
        else
            pieces.push_back({b.IsPortrait(), b.GetMax(), b.x, b.y});
    }
    return puzzles::block::Board::Make(std::move(pieces), error);
}

std::vector<puzzles::block::Step> HintSteps(const HintContainer& hints) {
    std::vector<puzzles::block::Step> steps;
    for (const HintInfor& h : hints.hints) steps.push_back({h.blockIndex, h.numberMove});
    return steps;
}

bool CheckHints(const puzzles::block::Board& start, const HintContainer& hints,
                std::string* error) {
    // Moves go to a copy, so the caller's board stays at the start position.
    puzzles::block::Board board = start;
    for (size_t k = 0; k < hints.hints.size(); ++k) {
        const HintInfor& h = hints.hints[k];
        const std::string step = "step " + std::to_string(k) + ": ";
        if (h.blockIndex < 0 || h.blockIndex >= board.size()) {
            if (error)
                *error = step + "there is no block " + std::to_string(h.blockIndex) +
                         " (the layout places " + std::to_string(board.size()) + ")";
            return false;
        }
        // Tested before each step, so a last step that reaches the exit passes. An empty list, or
        // one that ends short of the exit, also returns true.
        if (board.Solved()) {
            if (error) *error = step + "the key block has already reached the exit";
            return false;
        }
        std::string why;
        if (!board.Apply({h.blockIndex, h.numberMove}, &why)) {
            if (error) *error = step + why;
            return false;
        }
    }
    return true;
}

}  // namespace block
