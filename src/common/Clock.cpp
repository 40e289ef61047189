/*
 * Reads the system time once and splits it with localtime_r or gmtime_r into a DateTime, adding
 * 1900 to the year and 1 to the month.
 */
#include "common/Clock.h"

#include <ctime>

namespace zurozi {

namespace {
DateTime FromTm(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}
}  // namespace

DateTime SystemClock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return FromTm(local);
}

DateTime SystemClock::nowUtc() const {
  std::time_t t = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return FromTm(utc);
}

}  // namespace zurozi
