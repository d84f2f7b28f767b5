// The block game's daily puzzles: a pack per weekday, each weekday's optimal lengths in a band
// of its own (Monday shortest), all within the lengths of the shipped packs.
#pragma once

#include <array>
#include <string>

#include "puzzles/daily_week.h"

namespace block {

struct DailyBand {
    int shortest = 0;  // optimal lengths, inclusive
    int longest = 0;
};

// Monday first; tools/blocktool/daily_packs.sh generates them with these bands.
inline constexpr std::array<DailyBand, 7> kDailyBands{
    {{3, 7}, {8, 12}, {13, 17}, {18, 22}, {23, 27}, {28, 32}, {33, 38}}};

using puzzles::kDailyDayNames;
using puzzles::kDailyPerWeekday;

// The weekday's pack file, below the assets folder.
inline std::string DailyResource(int weekday) {
    return puzzles::DailyResource("block", weekday, ".json");
}

}  // namespace block
