// The daily streak: days in a row whose puzzle was solved on its own date.
#pragma once

#include "common/daily/calendar.h"

namespace common::daily {

struct Streak {
    int last = 0;     // yyyymmdd of the last date whose daily was solved on that date; 0 none
    int current = 0;  // the run that ended on `last`
    int best = 0;
};

// The streak as it stands on `today`: the run goes on while yesterday's or today's daily was
// solved; one missed date (or a clock set back before `last`) shows it as 0.
int CurrentStreak(const Streak& streak, const Date& today);

// After solving the daily of `puzzle` on `today`: only a daily solved on its own date counts;
// once per date; after a missed date the run starts again at 1.
Streak AfterSolve(Streak streak, const Date& puzzle, const Date& today);

}  // namespace common::daily
