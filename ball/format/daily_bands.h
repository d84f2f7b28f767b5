// The ball game's daily puzzles: a file of levels per weekday, each weekday's optimal lengths in
// a band of its own (Monday shortest), all within the lengths of the shipped worlds.
#pragma once

#include <array>
#include <string>

#include "puzzles/daily_week.h"

namespace ball {

struct DailyBand {
    int shortest = 0;  // optimal lengths, inclusive
    int longest = 0;
    int size = 4;  // board size
};

// Monday first.
inline constexpr std::array<DailyBand, 7> kDailyBands{
    {{4, 7, 4}, {8, 11, 4}, {12, 15, 5}, {16, 19, 5}, {20, 24, 6}, {25, 30, 6}, {31, 38, 6}}};

using puzzles::kDailyDayNames;
using puzzles::kDailyPerWeekday;

// One level record a line, below the assets folder.
inline std::string DailyResource(int weekday) {
    return puzzles::DailyResource("ball", weekday, ".jsonl");
}

}  // namespace ball
