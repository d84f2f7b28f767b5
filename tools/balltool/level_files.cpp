// Level file paths, generated records and whole-file reading and writing.
#include "tools/balltool/level_files.h"

#include "ball/format/level_path.h"
#include "ball/format/puzzle_view.h"

namespace balltool {

// Joins a folder with the level's file name from ball/format, and builds a record from a generated
// level's position, stars, move count and solution track.
std::filesystem::path LevelFile(const std::filesystem::path& dir, int world, int level) {
    return dir / ball::LevelFileName(world, level);
}

ball::Level RecordOf(const puzzles::ball::GeneratedLevel& level) {
    ball::Level record;
    record.mode = level.star ? ball::Level::LevelMode::Star : ball::Level::LevelMode::NoStar;
    record.size = level.position.size();
    record.targetMove = level.moves();
    record.maps = ball::MapsOf(level.position);
    // Marked after maps is filled, because that assignment replaces the whole array and would drop
    // stars set earlier.
    for (int cell : level.stars) record.maps[static_cast<size_t>(cell)].hasStar = true;
    record.hintPath = ball::HintPathOf(level.position, level.solution.track.cells);
    return record;
}

}  // namespace balltool
