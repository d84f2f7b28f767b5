// The streak rule, shared by both games.
#include "common/daily/streak.h"

#include <algorithm>

namespace common::daily {

// Decides whether a run of days still stands; AfterSolve builds on CurrentStreak, so both follow
// one rule.
int CurrentStreak(const Streak& streak, const Date& today) {
    const int t = NumberOf(today);
    if (streak.last == t || streak.last == NumberOf(AddDays(today, -1))) return streak.current;
    return 0;
}

Streak AfterSolve(Streak streak, const Date& puzzle, const Date& today) {
    if (!(puzzle == today) || streak.last == NumberOf(today)) return streak;
    // A run of 4 ending on 20260228 becomes 5 on 20260301; after a gap CurrentStreak gives 0, so
    // the run becomes 1.
    streak.current = CurrentStreak(streak, today) + 1;
    streak.last = NumberOf(today);
    streak.best = std::max(streak.best, streak.current);
    return streak;
}

}  // namespace common::daily
