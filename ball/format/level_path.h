// Where a ball level's record lives below the levels folder: "World_<w>/Level_<l>", both counted
// from 0 with no leading zeros, the file name ending in ".json".
#pragma once

#include <cstdint>
#include <string>

namespace ball {

inline std::string LevelPath(std::int32_t worldIndex, std::int32_t levelIndex) {
    return "World_" + std::to_string(worldIndex) + "/Level_" + std::to_string(levelIndex);
}

inline std::string LevelFileName(std::int32_t worldIndex, std::int32_t levelIndex) {
    return LevelPath(worldIndex, levelIndex) + ".json";
}

// The record's resource path, below the assets folder (or a folder mounted there).
inline std::string LevelResource(const std::string& levelPath) {
    return "levels/ball/" + levelPath + ".json";
}

}  // namespace ball
