// Civil dates to day counts and back (the proleptic Gregorian calendar), and the puzzle rotation.
#include "common/daily/calendar.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace common::daily {

namespace {

// Turns dates into day counts from 1970-01-01 and back, so adding days, finding weekdays and
// choosing a puzzle become integer arithmetic. DaysOf and DateOfDays both start the year in March,
// which puts the leap day last. Numbers and ISO text are checked in DateOfNumber; the other
// functions take a Date as given. FloorDiv rounds down rather than toward zero, so earlier days
// fall in the right era or week: -1 over 7 gives -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Valid(const Date& d) {
    // The month is tested before DaysInMonth uses it as an array index.
    return d.year >= kFirstDate.year && d.year <= kLastDate.year && d.month >= 1 && d.month <= 12 &&
           d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

// The Monday the rotation counts weeks from.
constexpr Date kRotationStart{2026, 12, 28};

}  // namespace

int64_t DaysOf(const Date& date) {
    const int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = (date.month + 9) % 12;
    // Days before the month, counted from March: April has mp 1 and gives 155 / 5 = 31.
    const int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date DateOfDays(int64_t days) {
    // Out-of-range counts stop at the first or last date, so AddDays does too.
    days = std::clamp(days, DaysOf(kFirstDate), DaysOf(kLastDate));
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections keep a leap day in its own year: doe 1460 gives 1459 / 365 = 3, not 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

Date AddDays(const Date& date, int days) { return DateOfDays(DaysOf(date) + days); }

// Monday is 0. Adding 7 keeps days before 1970 from going negative: day -1 gives 9 % 7 = 2, a
// Wednesday.
int Weekday(const Date& date) {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((DaysOf(date) % 7) + 7 + 3) % 7);
}

int NumberOf(const Date& date) { return date.year * 10000 + date.month * 100 + date.day; }

std::optional<Date> DateOfNumber(int64_t number) {
    // Checked before the parts are narrowed to int.
    if (number < 0 || number > 99991231) return std::nullopt;
    const Date d{static_cast<int>(number / 10000), static_cast<int>(number / 100 % 100),
                 static_cast<int>(number % 100)};
    if (!Valid(d)) return std::nullopt;
    return d;
}

std::string IsoText(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<Date> ParseIso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int64_t number = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 4 || i == 7) continue;
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        number = number * 10 + (text[i] - '0');
    }
    return DateOfNumber(number);
}

std::string WeekdayName(const Date& date) {
    static constexpr const char* kNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                             "Friday", "Saturday", "Sunday"};
    return kNames[Weekday(date)];
}

std::string WeekdayShort(const Date& date) { return WeekdayName(date).substr(0, 3); }

std::string MonthDay(const Date& date) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return std::string(kMonths[date.month - 1]) + " " + std::to_string(date.day);
}

// All days of a Monday-based week share one puzzle. With count 10 the step starts at 6, shares a
// factor with 10 and becomes 7, so weeks 0, 1, 2 give 0, 7, 4; week -1 takes slot 9 and gives 3.
int PuzzleIndex(const Date& date, int count) {
    if (count < 1) return 0;
    const int64_t week = FloorDiv(DaysOf(date) - DaysOf(kRotationStart), 7);
    const int64_t slot = ((week % count) + count) % count;
    // A step about 0.62 of the list, sharing no factor with its length, visits every puzzle once
    // per round while neighbouring weeks land far apart.
    int64_t step = std::max<int64_t>(1, count * 62 / 100);
    while (std::gcd(step, static_cast<int64_t>(count)) != 1) ++step;
    return static_cast<int>(slot * step % count);
}

}  // namespace common::daily
