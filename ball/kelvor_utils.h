// Finds a ball level by world and level through the engine's resource store.
#pragma once

#include <cstdint>
#include <string>

#include "ball/format/level.h"

namespace eng {
class Engine;
}

namespace ball::kelvor {

class Utils {
public:
    Utils() = delete;

    // The level at resource path "World_<w>/Level_<l>", or null when there is none or its record
    // is broken (one log line naming world, level and the rule). The record is owned by the
    // resource store and stays valid as long as the engine; the board may clear its star flags.
    static Level* GetLevel(eng::Engine& engine, std::int32_t worldIndex, std::int32_t levelIndex);

    // "World_<w>/Level_<l>", no leading zeros, both counted from 0.
    static std::string LevelPath(std::int32_t worldIndex, std::int32_t levelIndex);
};

}  // namespace ball::kelvor
