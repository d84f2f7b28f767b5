// The dailies' and statistics' stored values: read back only within what the game writes.
#include "common/daily/daily_record.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace common::daily {

namespace {
// Keeps one game's daily results, streak and counters as separate integers in the preference
// store; the class holds no copy, so each getter reads the store anew. Reads are checked, and a
// value out of range counts as 0, which also stands for unsolved or none. RecordSolve compares
// with what is stored before it writes and leaves the streak rule to AfterSolve.
constexpr int kMostCount = 1'000'000'000;
}

Date Today(const eng::Engine& engine) {
    const int number = engine.localDate();
    if (auto date = DateOfNumber(number)) return *date;
    // A number that is no real date but not past the last one also lands on the first: 20260231
    // gives 1970-01-01.
    return number > NumberOf(kLastDate) ? kLastDate : kFirstDate;
}

bool Offered(const Date& date, const Date& today) {
    // Day counts let the window cross month and year ends; a future date gives a negative number
    // and is not offered.
    const int64_t back = DaysOf(today) - DaysOf(date);
    return back >= 0 && back < kDaysOffered;
}

DailyRecord::DailyRecord(eng::PreferenceStore& prefs, std::string game)
    : prefs_(prefs), game_(std::move(game)) {}

std::string DailyRecord::StarsKey(const std::string& game, int yyyymmdd) {
    return "daily_" + game + "_stars_" + std::to_string(yyyymmdd);
}

std::string DailyRecord::MovesKey(const std::string& game, int yyyymmdd) {
    return "daily_" + game + "_moves_" + std::to_string(yyyymmdd);
}

// Out of range reads as 0, not as the nearest bound: a stored 4 for stars counts as unsolved.
int DailyRecord::Read(const std::string& key, int most) const {
    const int v = prefs_.getInt(key, 0);
    return v >= 0 && v <= most ? v : 0;
}

int DailyRecord::Stars(const Date& date) const { return Read(StarsKey(game_, NumberOf(date)), 3); }
int DailyRecord::Moves(const Date& date) const {
    return Read(MovesKey(game_, NumberOf(date)), kMostCount);
}

Streak DailyRecord::StoredStreak() const {
    Streak s;
    const int last = prefs_.getInt("daily_" + game_ + "_streak_last", 0);
    // A last date of 0 matches no day, so the current streak then shows as 0.
    s.last = DateOfNumber(last) ? last : 0;
    s.current = Read("daily_" + game_ + "_streak", kMostCount);
    s.best = std::max(s.current, Read("daily_" + game_ + "_best_streak", kMostCount));
    return s;
}

int DailyRecord::CurrentStreak(const Date& today) const {
    return daily::CurrentStreak(StoredStreak(), today);
}
int DailyRecord::BestStreak() const { return StoredStreak().best; }
int DailyRecord::DailiesSolved() const {
    return Read("stats_" + game_ + "_dailies_solved", kMostCount);
}
int DailyRecord::HintsUsed() const { return Read("stats_" + game_ + "_hints_used", kMostCount); }

void DailyRecord::RecordSolve(const Date& puzzle, const Date& today, int moves, int stars) {
    // At least 1, since 0 would leave the date unsolved and count it again at the next solve.
    stars = std::clamp(stars, 1, 3);
    // Must come before the stars are written: after that the date no longer reads as unsolved.
    if (Stars(puzzle) == 0) {
        prefs_.setInt("stats_" + game_ + "_dailies_solved",
                      std::min(kMostCount, DailiesSolved() + 1));
    }
    if (stars > Stars(puzzle)) prefs_.setInt(StarsKey(game_, NumberOf(puzzle)), stars);
    if (moves > 0 && (Moves(puzzle) == 0 || moves < Moves(puzzle)))
        prefs_.setInt(MovesKey(game_, NumberOf(puzzle)), std::min(moves, kMostCount));
    const Streak before = StoredStreak();
    const Streak after = AfterSolve(before, puzzle, today);
    // AfterSolve moves the last date whenever it counts a solve, so an unchanged one leaves
    // nothing to write.
    if (after.last != before.last) {
        prefs_.setInt("daily_" + game_ + "_streak_last", after.last);
        prefs_.setInt("daily_" + game_ + "_streak", after.current);
        prefs_.setInt("daily_" + game_ + "_best_streak", after.best);
    }
}

void DailyRecord::CountHint() {
    prefs_.setInt("stats_" + game_ + "_hints_used", std::min(kMostCount, HintsUsed() + 1));
}

std::string ShareText(const std::string& game, const Date& date, int moves, int optimal, int stars,
                      int streak) {
    return "Puzzle Pair " + game + " daily " + IsoText(date) + ": " + std::to_string(moves) +
           " moves (optimal " + std::to_string(optimal) + "), " + std::to_string(stars) +
           (stars == 1 ? " star" : " stars") + ", streak " + std::to_string(streak);
}

}  // namespace common::daily
