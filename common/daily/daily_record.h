// What the preference store keeps of one game's dailies and statistics, under keys of their own
// ("daily_<game>_…", "stats_<game>_…", integers only, dates as yyyymmdd); the levels' own keys are
// never read or written here.
#pragma once

#include <string>

#include "common/daily/calendar.h"
#include "common/daily/streak.h"

namespace eng {
class Engine;
class PreferenceStore;
}  // namespace eng

namespace common::daily {

// Today for the dailies: the engine's local date (or the one fixed with --date), held within
// the calendar's range when the clock is far off.
Date Today(const eng::Engine& engine);

// How many days back a daily can still be played (today is 0).
inline constexpr int kDaysOffered = 7;
// Whether the daily of `date` is offered on `today`: today and the six days before.
bool Offered(const Date& date, const Date& today);

class DailyRecord {
public:
    // game: "block" or "ball".
    DailyRecord(eng::PreferenceStore& prefs, std::string game);

    // "daily_<game>_stars_<yyyymmdd>" (best stars of that date's daily, 0 unsolved) and
    // "daily_<game>_moves_<yyyymmdd>" (fewest moves, 0 unsolved).
    static std::string StarsKey(const std::string& game, int yyyymmdd);
    static std::string MovesKey(const std::string& game, int yyyymmdd);

    int Stars(const Date& date) const;
    int Moves(const Date& date) const;
    Streak StoredStreak() const;
    int CurrentStreak(const Date& today) const;
    int BestStreak() const;
    int DailiesSolved() const;
    int HintsUsed() const;

    // A solve of the daily of `puzzle` on `today`: best moves and stars kept, the first solve of
    // a date counted, the streak raised when it is solved on its own date.
    void RecordSolve(const Date& puzzle, const Date& today, int moves, int stars);
    void CountHint();

private:
    int Read(const std::string& key, int most) const;

    eng::PreferenceStore& prefs_;
    std::string game_;
};

// "Puzzle Pair block daily 2026-12-31: 14 moves (optimal 12), 2 stars, streak 5"
std::string ShareText(const std::string& game, const Date& date, int moves, int optimal, int stars,
                      int streak);

}  // namespace common::daily
