// The week both games' daily puzzles follow: a file per weekday, Monday first, each holding the
// same number of levels, below the assets' levels/daily/<game>/.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace puzzles {

// Levels per weekday: one a week for more than three years.
inline constexpr int kDailyPerWeekday = 160;

inline constexpr std::array<const char*, 7> kDailyDayNames{
    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

// The weekday's file below the assets folder, such as levels/daily/ball/monday.jsonl.
inline std::string DailyResource(const char* game, int weekday, const char* extension) {
    return std::string("levels/daily/") + game + "/" +
           kDailyDayNames[static_cast<std::size_t>(weekday)] + extension;
}

}  // namespace puzzles
