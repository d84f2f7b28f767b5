// Durable level writes and the cache refresh that follows them.
#include "ball/level_files.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "ball/format/level_check.h"
#include "ball/format/level_path.h"
#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "ball/kelvor_utils.h"
#include "engine/core/engine.h"
#include "fileio/replace_file.h"

namespace ball {

namespace {

constexpr std::string_view kTempSuffix = ".tmp";

// Temporary files a save left behind when it was stopped between writing and renaming; they
// are only ever named "<level file>.tmp", so nothing else in the folder is touched.
void removeLeftovers(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("Level_") || !name.ends_with(std::string(".json") += kTempSuffix))
            continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace

bool LevelFiles::Write(eng::Engine& engine, std::int32_t worldIndex, std::int32_t levelIndex,
                       const Level& level, std::string& error) {
    if (auto broken = CheckNumbers(level)) {
        error = "the level cannot be written: " + *broken;
        return false;
    }
    const std::string path = LevelResource(kelvor::Utils::LevelPath(worldIndex, levelIndex));
    if (!engine.resources().writable(path)) {
        error = "the installed levels are read only; start the game with --levels-dir DIR";
        return false;
    }
    const std::string text = WriteLevel(level);
    const std::filesystem::path file = engine.resources().file(path);
    removeLeftovers(file.parent_path());
    // Synced before the rename and the folder after it: a crash or a power cut leaves the old
    // level or the new one, never an empty or half-written file.
    const fileio::ReplaceResult written =
        fileio::ReplaceFile(file, {text, "\n"}, {std::string(kTempSuffix), true});
    if (!written.ok) error = written.error;
    // An unfinished level (say, a Star level short of stars) is written but not playable.
    if (written.replaced) engine.resources().store<Level>(path, ReadLevel(text).level);
    return written.ok;
}

}  // namespace ball
