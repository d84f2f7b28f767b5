// Level files of the shipped worlds: where they live, and a generated level as a record.
// Reading and writing them goes through tools/text_files, shared with blocktool.
#pragma once

#include <filesystem>

#include "ball/format/level.h"
#include "puzzles/ball/generator.h"
#include "tools/text_files/text_files.h"

namespace balltool {

// DIR/World_<w>/Level_<l>.json, the path the game's level lookup reads.
std::filesystem::path LevelFile(const std::filesystem::path& dir, int world, int level);

// The record of a generated level: its start layout (with stars in Star mode), its proven
// optimum as the target and its solution's track as the hint.
ball::Level RecordOf(const puzzles::ball::GeneratedLevel& level);

}  // namespace balltool
