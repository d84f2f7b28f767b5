// The checks a level's two texts must pass before the level can be played: the one place that
// decides which layouts and hint texts are accepted, for the game and the content tool alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "block/format/hint_infor.h"
#include "block/format/level_data.h"

namespace block {

// The layout's records when the text is a well-formed layout that places a board; nullopt with
// the reason otherwise.
std::optional<LevelData> ParseLayout(std::string_view text, std::string* why);

// The hint text's steps; nullopt with the reason when the text is malformed.
std::optional<HintContainer> ParseHints(std::string_view text, std::string* why);

// Whether every step can be played in turn from the layout; false with the reason otherwise.
bool HintsPlayable(const LevelData& layout, const HintContainer& hints, std::string* why);

}  // namespace block
