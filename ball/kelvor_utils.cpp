// Level lookup: resource path to the asset file, decoded and checked once, then cached.
#include "ball/kelvor_utils.h"

#include <optional>

#include "ball/format/level_path.h"
#include "ball/format/level_reader.h"
#include "engine/core/engine.h"

namespace ball::kelvor {

std::string Utils::LevelPath(std::int32_t worldIndex, std::int32_t levelIndex) {
    return ball::LevelPath(worldIndex, levelIndex);
}

Level* Utils::GetLevel(eng::Engine& engine, std::int32_t worldIndex, std::int32_t levelIndex) {
    const std::string path = LevelPath(worldIndex, levelIndex);
    eng::Log& log = engine.log();
    // The callback turns the file's text into a record. It uses the default Play rules, so an
    // unfinished draft that the editor opens can be refused here.
    return engine.resources().record<Level>(
        LevelResource(path), [&](const std::string& text) -> std::optional<Level> {
            LevelRead read = ReadLevel(text);
            // The path and the reason are logged before the empty result goes back to the store.
            if (!read.level) log.error("[Level] " + path + " cannot be loaded: " + read.error);
            return std::move(read.level);
        });
}

}  // namespace ball::kelvor
