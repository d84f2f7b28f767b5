// The dailies' calendar, rotation, streak rule, stored record and share text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "common/daily/daily_record.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace {

using common::daily::Date;
namespace daily = common::daily;

Date D(int y, int m, int d) { return {y, m, d}; }

// Each date goes through its three stored forms and back: ISO text, the number written as year,
// month and day (20261231), and the count of days. 2000 and 2028 supply leap days, and 2026-12-28
// to 2027-01-03 is one Monday to Sunday week across a year end.
TEST(DailyCalendar, DatesWeekdaysAndTheirStoredForms) {
    struct Case {
        Date date;
        int weekday;  // 0 Monday
        const char* iso;
    };
    const Case cases[] = {
        {D(1970, 1, 1), 3, "1970-01-01"},   {D(2000, 2, 29), 1, "2000-02-29"},
        {D(2026, 12, 28), 0, "2026-12-28"}, {D(2026, 12, 31), 3, "2026-12-31"},
        {D(2027, 1, 3), 6, "2027-01-03"},   {D(2028, 2, 29), 1, "2028-02-29"},
        {D(9999, 12, 31), 4, "9999-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(daily::Weekday(c.date), c.weekday);
        EXPECT_EQ(daily::IsoText(c.date), c.iso);
        EXPECT_EQ(daily::ParseIso(c.iso), c.date);
        EXPECT_EQ(daily::DateOfNumber(daily::NumberOf(c.date)), c.date);
        EXPECT_EQ(daily::DateOfDays(daily::DaysOf(c.date)), c.date);
    }
    // Stepping by days has to carry over a year end and, going back from 1 March 2028, stop on the
    // leap day.
    EXPECT_EQ(daily::AddDays(D(2026, 12, 31), 1), D(2027, 1, 1));
    EXPECT_EQ(daily::AddDays(D(2028, 3, 1), -1), D(2028, 2, 29));
    EXPECT_EQ(daily::MonthDay(D(2026, 12, 31)), "Dec 31");
}

// Text must have the exact ten character form and name a day that exists from 1970 to 9999. A
// missing zero, missing dashes or one trailing space is enough to refuse it.
TEST(DailyCalendar, RefusesWhatIsNotARealDateInRange) {
    for (const char* text : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "20261231",
                             "2026-12-32", "1969-12-31", "abcd-ef-gh", "", "2026-12-31 "})
        EXPECT_FALSE(daily::ParseIso(text)) << text;
    // In order: zero, a negative number, 30 February, the year 10000, and the day before the
    // calendar begins.
    for (long long n : {0LL, -20261231LL, 20260230LL, 100000101LL, 19691231LL})
        EXPECT_FALSE(daily::DateOfNumber(n)) << n;
}

// Stored dates out of range are refused, but a day count from the clock is clamped, so the callers
// still get a usable date.
TEST(DailyCalendar, ClocksFarOffAreHeldAtTheCalendarsEdges) {
    EXPECT_EQ(daily::DateOfDays(-1'000'000), daily::kFirstDate);
    EXPECT_EQ(daily::DateOfDays(1'000'000'000), daily::kLastDate);
    EXPECT_EQ(daily::AddDays(daily::kLastDate, 7), daily::kLastDate);
    EXPECT_EQ(daily::AddDays(daily::kFirstDate, -7), daily::kFirstDate);
}

// As many weeks as there are puzzles must give as many different indices, which proves that none
// repeats before the rest have had their turn. The sizes include the smallest, 1, and 161, which
// is 7 * 23: a fixed stride sharing a factor with it would miss some puzzles.
TEST(DailyRotation, EachWeekTakesTheNextPuzzleOfAShuffleThatVisitsThemAll) {
    for (int count : {1, 7, 160, 161}) {
        SCOPED_TRACE(count);
        std::set<int> seen;
        // Count weeks of Thursdays from the rotation's first week: each puzzle once.
        for (int week = 0; week < count; ++week) {
            // Steps of seven days keep the weekday fixed, so only the week changes the index.
            const int i = daily::PuzzleIndex(daily::AddDays(D(2026, 12, 31), 7 * week), count);
            EXPECT_GE(i, 0);
            EXPECT_LT(i, count);
            seen.insert(i);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), count);
    }
    // The same week gives every weekday the same slot; the next week another.
    EXPECT_EQ(daily::PuzzleIndex(D(2026, 12, 28), 160), daily::PuzzleIndex(D(2027, 1, 3), 160));
    // 3 January 2027 is a Sunday and the 4th a Monday, so the slot changes between weeks and not
    // at the new year.
    EXPECT_NE(daily::PuzzleIndex(D(2027, 1, 3), 160), daily::PuzzleIndex(D(2027, 1, 4), 160));
    // Dates far back or far ahead have one too.
    for (const Date& d : {daily::kFirstDate, daily::kLastDate, D(2100, 6, 15)}) {
        // Dates before the first week give a negative week number. The remainder operator in C++
        // keeps that sign, so the lower bound is worth checking.
        const int i = daily::PuzzleIndex(d, 160);
        EXPECT_TRUE(i >= 0 && i < 160) << daily::IsoText(d);
    }
    // With no puzzles the result is 0 instead of a division by zero. It is not a valid index then,
    // so a caller has to check for an empty list.
    EXPECT_EQ(daily::PuzzleIndex(D(2026, 12, 31), 0), 0);
}

// The solves are fed through one streak in order, so each row depends on those above it. The
// current run can fall back to 1, while the best stays at 3 once reached.
TEST(DailyStreak, RisesOnConsecutiveDatesAndAMissedDateResetsIt) {
    struct Solve {
        Date puzzle, today;
        int current, best;  // after the solve
    };
    const Solve solves[] = {
        {D(2026, 12, 30), D(2026, 12, 31), 0, 0},  // a past daily: no streak
        {D(2026, 12, 31), D(2026, 12, 31), 1, 1},
        {D(2026, 12, 31), D(2026, 12, 31), 1, 1},  // once per date
        {D(2027, 1, 1), D(2027, 1, 1), 2, 2},
        {D(2027, 1, 2), D(2027, 1, 2), 3, 3},
        {D(2027, 1, 4), D(2027, 1, 4), 1, 3},  // the 3rd was missed
        {D(2027, 1, 5), D(2027, 1, 5), 2, 3},
        {D(2026, 6, 1), D(2026, 6, 1), 1, 3},  // a clock set back starts again
    };
    daily::Streak s;
    for (const Solve& solve : solves) {
        SCOPED_TRACE(daily::IsoText(solve.today));
        // AfterSolve returns the new streak and takes the old one as input; a result that is not
        // assigned back is lost.
        s = daily::AfterSolve(s, solve.puzzle, solve.today);
        EXPECT_EQ(s.current, solve.current);
        EXPECT_EQ(s.best, solve.best);
    }
    // Last solved on 5 January, current run 2, best 3. CurrentStreak only judges that record
    // against today: it stands on the last date and the day after, and reads 0 on other days.
    const daily::Streak two{daily::NumberOf(D(2027, 1, 5)), 2, 3};
    EXPECT_EQ(daily::CurrentStreak(two, D(2027, 1, 5)), 2);
    EXPECT_EQ(daily::CurrentStreak(two, D(2027, 1, 6)), 2);  // today's still open
    EXPECT_EQ(daily::CurrentStreak(two, D(2027, 1, 7)), 0);  // yesterday missed
    EXPECT_EQ(daily::CurrentStreak(two, D(2027, 1, 1)), 0);  // clock set back
}

// The log is declared first because members are built in order and the store is constructed with
// it.
struct DailyRecordTest : ::testing::Test {
    eng::Log log;
    eng::PreferenceStore store{log};
};

// RecordSolve takes the puzzle's date, today, the moves and the stars. Three solves of 31 December
// leave 18 moves and 3 stars, and the 29th makes it two dates solved. The streak stays at 1, since
// repeats and past dailies do not raise it.
TEST_F(DailyRecordTest, KeepsTheBestOfEachDateCountsDatesAndTheStreakUnderItsOwnKeys) {
    daily::DailyRecord record(store, "block");
    record.RecordSolve(D(2026, 12, 31), D(2026, 12, 31), 20, 2);
    record.RecordSolve(D(2026, 12, 31), D(2026, 12, 31), 25, 1);  // worse: nothing lost
    record.RecordSolve(D(2026, 12, 31), D(2026, 12, 31), 18, 3);
    record.RecordSolve(D(2026, 12, 29), D(2026, 12, 31), 9, 3);  // a past day's
    record.CountHint();
    EXPECT_EQ(record.Stars(D(2026, 12, 31)), 3);
    EXPECT_EQ(record.Moves(D(2026, 12, 31)), 18);
    EXPECT_EQ(record.Stars(D(2026, 12, 30)), 0);
    EXPECT_EQ(record.DailiesSolved(), 2);
    EXPECT_EQ(record.CurrentStreak(D(2026, 12, 31)), 1);
    EXPECT_EQ(record.HintsUsed(), 1);
    // Integers only, every key under the dailies' and statistics' prefixes.
    const nlohmann::json stored = store.toJson();
    // rfind with position 0 can only match at the start of the key, so this tests the prefix.
    for (const auto& [key, value] : stored.items()) {
        EXPECT_TRUE(key.rfind("daily_block_", 0) == 0 || key.rfind("stats_block_", 0) == 0) << key;
        EXPECT_TRUE(value.is_number_integer()) << key;
    }
    // The exact key names and the date number are checked because progress already saved depends
    // on them.
    EXPECT_EQ(store.getInt("daily_block_stars_20261231"), 3);
    EXPECT_EQ(store.getInt("daily_block_streak_last"), 20261231);
    // The other game's record is its own.
    EXPECT_EQ(daily::DailyRecord(store, "ball").DailiesSolved(), 0);
}

// Seven stars, negative moves, a last date in month 13, and text where a number belongs. The
// streak of 4 is plausible alone, but without a readable last date it counts for nothing.
TEST_F(DailyRecordTest, StoredValuesTheGameCannotHaveWrittenReadAsNone) {
    store.setInt("daily_ball_stars_20261231", 7);
    store.setInt("daily_ball_moves_20261231", -3);
    store.setInt("daily_ball_streak_last", 20261399);
    store.setInt("daily_ball_streak", 4);
    store.setString("stats_ball_hints_used", "many");
    const daily::DailyRecord record(store, "ball");
    EXPECT_EQ(record.Stars(D(2026, 12, 31)), 0);
    EXPECT_EQ(record.Moves(D(2026, 12, 31)), 0);
    EXPECT_EQ(record.CurrentStreak(D(2026, 12, 31)), 0);
    EXPECT_EQ(record.HintsUsed(), 0);
}

// The arguments after the date are moves, optimal moves, stars and streak. One star takes the
// singular, and a streak of 0 is still written out.
TEST(DailyShare, TheShortTextOfAResult) {
    EXPECT_EQ(daily::ShareText("block", D(2026, 12, 31), 14, 12, 2, 5),
              "Puzzle Pair block daily 2026-12-31: 14 moves (optimal 12), 2 stars, streak 5");
    EXPECT_EQ(daily::ShareText("ball", D(2027, 1, 4), 9, 9, 1, 0),
              "Puzzle Pair ball daily 2027-01-04: 9 moves (optimal 9), 1 star, streak 0");
}

// With today at 2 January, 27 December is six days back and still offered, the 26th is seven back
// and gone, and tomorrow is not open yet.
TEST(DailyOffer, TodayAndTheSixDaysBefore) {
    const Date today = D(2027, 1, 2);
    EXPECT_TRUE(daily::Offered(today, today));
    EXPECT_TRUE(daily::Offered(D(2026, 12, 27), today));
    EXPECT_FALSE(daily::Offered(D(2026, 12, 26), today));
    EXPECT_FALSE(daily::Offered(D(2027, 1, 3), today));
}

}  // namespace
