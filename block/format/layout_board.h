// The board a parsed layout stands for, and whether hint steps can be played on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "block/format/hint_infor.h"
#include "block/format/level_data.h"
#include "puzzles/block/board.h"

namespace block {

// The blocks the board places: every element but the closing one, element 0 as the key block,
// coordinates above 5 lowered as the placing lowers them (the records themselves are not
// changed). nullopt, with the reason, when a block lies outside the board, overlaps another, is
// not 2 or 3 cells long, or the key block is not in row 3. A layout of fewer than two elements
// places nothing and gives an empty board description with no key block: nullopt too, with
// an empty reason.
std::optional<puzzles::block::Board> LayoutBoard(const LevelData& layout, std::string* error);

// The steps as moves of the board (blockIndex and numberMove as they are).
std::vector<puzzles::block::Step> HintSteps(const HintContainer& hints);

// Plays the steps one after the other from the layout; false, with the reason, at the first step
// that names a block the board does not have, moves 0 cells, cannot be made from the position
// reached, or comes after the key block has reached the exit.
bool CheckHints(const puzzles::block::Board& start, const HintContainer& hints, std::string* error);

}  // namespace block
