// Atomic level writes and the cache refresh that follows them.
#include "ball/level_files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "ball/kelvor_utils.h"
#include "engine/core/engine.h"

namespace ball {

namespace {

bool writeWhole(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text << '\n';
        out.flush();
        out.close();
        if (!out) {
            error = "cannot write " + temp.string();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool LevelFiles::Write(eng::Engine& engine, std::int32_t worldIndex, std::int32_t levelIndex,
                       const Level& level, std::string& error) {
    const std::string path =
        "levels/ball/" + kelvor::Utils::LevelPath(worldIndex, levelIndex) + ".json";
    if (!engine.resources().writable(path)) {
        error = "the installed levels are read only; start the game with --levels-dir DIR";
        return false;
    }
    const std::string text = WriteLevel(level);
    if (!writeWhole(engine.resources().file(path), text, error)) return false;
    // An unfinished level (say, a Star level short of stars) is written but not playable.
    engine.resources().store<Level>(path, ReadLevel(text).level);
    return true;
}

}  // namespace ball
