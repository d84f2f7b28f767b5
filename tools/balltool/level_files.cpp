// Level file paths, generated records and whole-file reading and writing.
#include "tools/balltool/level_files.h"

#include <fstream>
#include <sstream>

#include "ball/format/puzzle_view.h"

namespace balltool {

std::filesystem::path LevelFile(const std::filesystem::path& dir, int world, int level) {
    return dir / ("World_" + std::to_string(world)) / ("Level_" + std::to_string(level) + ".json");
}

ball::Level RecordOf(const puzzles::ball::GeneratedLevel& level) {
    ball::Level record;
    record.mode = level.star ? ball::Level::LevelMode::Star : ball::Level::LevelMode::NoStar;
    record.size = level.position.size();
    record.targetMove = level.moves();
    record.maps = ball::MapsOf(level.position);
    for (int cell : level.stars) record.maps[static_cast<size_t>(cell)].hasStar = true;
    record.hintPath = ball::HintPathOf(level.position, level.solution.track.cells);
    return record;
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace balltool
