/*
 * Steps a date by days and a time by seconds, and raises EConvertError for text that is not one. A
 * date is normalized, turned into a day count, stepped, and turned back. A time is split into
 * hour, minute and second, stepped, wrapped around midnight, and given back as hours and minutes
 * only.
 */
#include "entry/DateTimeSteps.h"

#include <cstdio>
#include <vector>

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/DateTimeText.h"
#include "logstore/RecordText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
constexpr int kSecondsPerDay = 24 * 60 * 60;

[[noreturn]] void NotATime(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "'" + SJ(" は正しい時刻ではありません"));
}

// One or two decimal digits below limit; -1 otherwise.
int TimePart(std::string_view s, int limit) {
  // Both one and two digits are accepted, so "9" is taken as 9.
  if (s.empty() || s.size() > 2) return -1;
  for (char c : s)
    if (c < '0' || c > '9') return -1;
  int value = ParseDecimal(s);
  return value < limit ? value : -1;
}
}  // namespace

std::string StepDate(std::string_view date, int days) {
  std::string normal = NormalizeDate(date);  // raises for a text that is not a date
  // An empty normalized result is treated as not a date, like a raise from NormalizeDate.
  if (normal.empty()) throw EConvertError(msg::NotADate(std::string(date)));
  std::string_view n = normal;
  // This reads the normalized form's fixed places: the year from 4 characters at 0, the month from
  // 2 at 5, and the day from 2 at 8.
  long day = DaysFromCivil(ParseDecimal(n.substr(0, 4)), ParseDecimal(n.substr(5, 2)),
                           ParseDecimal(n.substr(8, 2))) + days;
  int y, m, d;
  CivilFromDays(day, y, m, d);
  // The stepped day is checked again, and a failure names the original text, not the stepped one.
  if (!IsValidDate(y, m, d)) throw EConvertError(msg::NotADate(std::string(date)));
  return FormatDate(y, m, d);
}

std::string StepTime(std::string_view time, int seconds) {
  std::string text = text::TrimSpaces(time);
  std::vector<std::string_view> parts;
  // Six characters with no colon are split in pairs: "123456" gives 12, 34 and 56.
  if (text.size() == 6 && text.find(':') == std::string::npos) {
    std::string_view t = text;
    parts = {t.substr(0, 2), t.substr(2, 2), t.substr(4, 2)};
  } else {
    // The added ":00" gives a time written as "hh:mm" its seconds: "12:34" becomes three parts.
    text += ":00";
    std::string_view rest = text;
    for (auto colon = rest.find(':'); colon != std::string_view::npos; colon = rest.find(':')) {
      parts.push_back(rest.substr(0, colon));
      rest.remove_prefix(colon + 1);
    }
    parts.push_back(rest);
  }
  if (parts.size() != 3) NotATime(time);
  int h = TimePart(parts[0], 24), m = TimePart(parts[1], 60), s = TimePart(parts[2], 60);
  if (h < 0 || m < 0 || s < 0) NotATime(time);
  // A negative step can leave a negative remainder. From 00:00:30, a step of -60 gives -30, and
  // adding a day gives 86370, which is "23:59".
  long total = (static_cast<long>(h) * 3600 + m * 60 + s + seconds) % kSecondsPerDay;
  if (total < 0) total += kSecondsPerDay;
  char buf[16];
  // Only hours and minutes are written; the seconds are dropped.
  std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>(total / 3600),
                static_cast<int>(total / 60 % 60));
  return buf;
}

}  // namespace zurozi
