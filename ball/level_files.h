// Writes ball levels where the game reads them, for the level editor.
#pragma once

#include <cstdint>
#include <string>

#include "ball/format/level.h"

namespace eng {
class Engine;
}

namespace ball {

class LevelFiles {
public:
    LevelFiles() = delete;

    // Writes the level as World_<w>/Level_<l> in the level format, replacing any older file
    // whole (temporary file, synced to disk, renamed, folder synced: a crash or a power cut
    // leaves the old or the new level, never half of one; temporary files an interrupted save
    // left in the folder are removed first), and refreshes the resource cache with what the
    // game's reader makes of the new file, so the next lookup sees it at once. False, with the
    // reason in `error`, when the file cannot be written (the cache is then untouched), when
    // the record holds a number that is not finite (nothing is written), or when the new file
    // is in place but its folder could not be synced.
    static bool Write(eng::Engine& engine, std::int32_t worldIndex, std::int32_t levelIndex,
                      const Level& level, std::string& error);
};

}  // namespace ball
