// Reads a ball level's text: members in any order, missing members default, unknown names ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ball/format/level.h"
#include "ball/format/level_check.h"

namespace ball {

struct LevelRead {
    // Set only when the text is a level record and the record breaks no rule.
    std::optional<Level> level;
    // Otherwise what is wrong with it, in words.
    std::string error;
};

// The record and every rule of `rules` (the game plays only what the Play rules pass).
LevelRead ReadLevel(std::string_view text, LevelRules rules = LevelRules::Play);

}  // namespace ball
