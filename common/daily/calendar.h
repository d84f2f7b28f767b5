// Calendar dates for the daily puzzles: whole days, weekdays, yyyymmdd numbers, and which of a
// weekday's puzzles a date plays. Pure: the clock is the caller's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common::daily {

struct Date {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length
    bool operator==(const Date&) const = default;
};

// The dates the game takes: a clock outside them (set far back or forward) is held at the edge.
inline constexpr Date kFirstDate{1970, 1, 1};
inline constexpr Date kLastDate{9999, 12, 31};

// Days since 1970-01-01 (negative before it).
int64_t DaysOf(const Date& date);
// The date of a day count, held within kFirstDate..kLastDate.
Date DateOfDays(int64_t days);
Date AddDays(const Date& date, int days);
// 0 Monday to 6 Sunday.
int Weekday(const Date& date);

// yyyymmdd, the form dates are stored in.
int NumberOf(const Date& date);
// A stored yyyymmdd; nothing unless it names a real date within the range.
std::optional<Date> DateOfNumber(int64_t number);
// "2026-12-31" and back; the text must be exactly that shape and a real date.
std::string IsoText(const Date& date);
std::optional<Date> ParseIso(std::string_view text);
// The weekday's name: "Monday" to "Sunday"; and its first three letters.
std::string WeekdayName(const Date& date);
std::string WeekdayShort(const Date& date);
// "Dec 31": the month's first three letters and the day.
std::string MonthDay(const Date& date);

// Which of a weekday's `count` puzzles the date plays: each week of the calendar takes the next
// one in a fixed shuffle of the list, so consecutive weeks differ in length within the band; the
// list repeats after `count` weeks and every date, however far off, has one. 0 when count < 1.
int PuzzleIndex(const Date& date, int count);

}  // namespace common::daily
