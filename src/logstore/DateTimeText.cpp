/*
 * Parses and formats the record's date and time texts and converts between calendar dates and day
 * counts. ShiftDateTime joins these pieces: it normalises the date, reads "hh:mm", turns both into
 * minutes since 0001-01-01, adds the shift and converts back. JstToUtc and UtcToJst are that shift
 * by a fixed 540 minutes.
 */
#include "logstore/DateTimeText.h"

#include <cstdio>

#include "common/ZError.h"
#include "logstore/RecordText.h"

namespace zurozi {

int ParseDecimal(std::string_view text) {
  std::size_t i = 0, end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // A bare sign or an all-blank text also reads as 0.
  if (i == end) return 0;
  long value = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    // The cap keeps the int from overflowing: "1000000000" passes, but "12345678901" reads as 0.
    if (value > 1000000000L) return 0;
  }
  return static_cast<int>(negative ? -value : value);
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

std::string FormatDate(int year, int month, int day) {
  // A part that does not fit its digits falls back to snprintf, so year -1 gives "-001-01-01".
  if (year < 0 || year > 9999 || month < 0 || month > 99 || day < 0 || day > 99) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
  }
  // Digit by digit: every imported record's date comes through here.
  const char text[10] = {static_cast<char>('0' + year / 1000), static_cast<char>('0' + year / 100 % 10),
                         static_cast<char>('0' + year / 10 % 10), static_cast<char>('0' + year % 10),
                         '-', static_cast<char>('0' + month / 10), static_cast<char>('0' + month % 10),
                         '-', static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)};
  return std::string(text, sizeof text);
}

long DaysFromCivil(int y, int m, int d) {
  // Howard Hinnant's days_from_civil, shifted so that 0001-01-01 is day 0.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years, as the era arithmetic
  // requires.
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // From 0000-03-01 to 0001-01-01 is 306 days. For example, 0001-01-01 gives y 0, doy 306 and doe
  // 306, so the result is 0.
  return era * 146097 + doe - 306;  // counted from 0000-03-01, moved to 0001-01-01
}

void CivilFromDays(long z, int& year, int& month, int& day) {
  // Adding 306 undoes the shift in DaysFromCivil, so z again counts from 0000-03-01.
  z += 306;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long y = yoe + era * 400;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // The year here starts in March, so a January or February date belongs to the next civil year.
  year = static_cast<int>(y + (month <= 2));
}

namespace {
bool ParseTime(std::string_view t, int& hour, int& minute) {
  auto colon = t.find(':');
  if (colon == std::string_view::npos) return false;
  std::string_view h = t.substr(0, colon), m = t.substr(colon + 1);
  auto digits = [](std::string_view s) {
    if (s.empty() || s.size() > 2) return false;
    for (char c : s)
      if (c < '0' || c > '9') return false;
    return true;
  };
  if (!digits(h) || !digits(m)) return false;
  hour = ParseDecimal(h);
  minute = ParseDecimal(m);
  // Each part must be one or two digits, so "7:5" reads as 07:05 and "24:00" is refused.
  return hour < 24 && minute < 60;
}
}  // namespace

bool ShiftDateTime(std::string& date, std::string& time, int minutes) {
  std::string normal;
  try {
    normal = NormalizeDate(date);
  } catch (const EConvertError&) {
    return false;
  }
  int hour, minute;
  if (normal.empty() || !ParseTime(time, hour, minute)) return false;
  // A date that normalises is read at fixed places as yyyy-mm-dd.
  int y = ParseDecimal(std::string_view(normal).substr(0, 4));
  int mo = ParseDecimal(std::string_view(normal).substr(5, 2));
  int d = ParseDecimal(std::string_view(normal).substr(8, 2));
  long total = DaysFromCivil(y, mo, d) * 1440L + hour * 60 + minute + minutes;
  // This is floor division, so a total before day 0 still leaves a rest from 0 to 1439. For
  // example, total -1 gives days -1 and rest 1439.
  long days = total >= 0 ? total / 1440 : (total - 1439) / 1440;
  long rest = total - days * 1440;
  CivilFromDays(days, y, mo, d);
  // Date and time are assigned only after this check, so a shift past 9999-12-31 or before year 1
  // leaves both unchanged.
  if (!IsValidDate(y, mo, d)) return false;
  date = FormatDate(y, mo, d);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(rest / 60), static_cast<int>(rest % 60));
  time = buf;
  return true;
}

// For example, 2024-01-01 05:00 JST becomes 2023-12-31 20:00 UTC.
bool JstToUtc(std::string& date, std::string& time) { return ShiftDateTime(date, time, -9 * 60); }
bool UtcToJst(std::string& date, std::string& time) { return ShiftDateTime(date, time, 9 * 60); }

}  // namespace zurozi
