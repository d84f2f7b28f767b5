// The checks of the daily levels: every level as validate checks the shipped ones (reader, art,
// hint, target re-proven), its optimum in its weekday's band on the band's board size, the count
// per weekday, and no layout twice over the week.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace balltool {

// DIR/<weekday>.jsonl, one level record a line (weekday 0 is Monday).
std::filesystem::path DailyFile(const std::filesystem::path& dir, int weekday);

// The problems found, one line each; empty when everything passes.
std::vector<std::string> CheckDaily(const std::filesystem::path& dir);

}  // namespace balltool
