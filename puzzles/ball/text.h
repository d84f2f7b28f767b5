// A short text form of a position for tests and tools: rows from the top, one token per cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "puzzles/ball/position.h"

namespace puzzles::ball {

// Tokens are separated by spaces, rows by '/' or line breaks: "." an empty cell, otherwise a
// kind letter (S start, G goal, F fixed, N normal) followed by its sides in order (u d l r).
// "Sr Nlr Nld / . N Nud / . N Gu" is a 3 by 3 board, top row first; only squares parse.
std::optional<Position> ParsePosition(std::string_view text, std::string* error = nullptr);
// The same form, rows joined by " / ".
std::string ToText(const Position& position);

}  // namespace puzzles::ball
