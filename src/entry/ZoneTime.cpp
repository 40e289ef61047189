/*
 * Fills the date and time fields from the clock in the zone the mark names, toggles the mark, and
 * converts the date and both times when the mark switches between JST and UTC.
 */
#include "entry/ZoneTime.h"

#include <cstdio>

#include "common/Clock.h"
#include "logstore/DateTimeText.h"
#include "logstore/RecordText.h"

namespace zurozi {

namespace {
std::string FormatTime(const DateTime& t) {
  char buf[16];
  // Taking each value modulo 100 keeps it to two digits, so the text always fits the buffer.
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour % 100, t.minute % 100);
  return buf;
}

// UTC comes from the clock's own UTC, which is right even on a machine not set to JST.
DateTime Now(const Clock& clock, std::string_view jstUtc) {
  return IsUtcText(jstUtc) ? clock.nowUtc() : clock.now();
}
}  // namespace

void SetNowToStart(const Clock& clock, std::string_view jstUtc, std::string& date,
                   std::string& staTime) {
  DateTime t = Now(clock, jstUtc);
  date = FormatDate(t.year, t.month, t.day);
  staTime = FormatTime(t);
}

void SetNowToEnd(const Clock& clock, std::string_view jstUtc, std::string& endTime) {
  endTime = FormatTime(Now(clock, jstUtc));
}

std::string ToggledJstUtc(std::string_view jstUtc) { return IsUtcText(jstUtc) ? "J" : "U"; }

ZoneConversion ZoneConversionFor(std::string_view lastMark, std::string_view jstUtc) {
  // An identical mark means no switch. Two different texts that both read, or both do not read, as
  // UTC also give None below.
  if (lastMark == jstUtc) return ZoneConversion::None;
  bool now = IsUtcText(jstUtc), before = IsUtcText(lastMark);
  if (now && !before) return ZoneConversion::ToUtc;
  if (!now && before) return ZoneConversion::ToJst;
  return ZoneConversion::None;
}

ZoneConversion SwitchJstUtc(std::string_view lastMark, std::string_view jstUtc, std::string& date,
                            std::string& staTime, std::string& endTime) {
  ZoneConversion conversion = ZoneConversionFor(lastMark, jstUtc);
  if (conversion == ZoneConversion::None) return conversion;
  auto convert = conversion == ZoneConversion::ToUtc ? JstToUtc : UtcToJst;
  // Each time is converted with its own copy of the date, so converting the end time cannot shift
  // the start's date. Only the start's date is written back, for example when 08:00 JST becomes
  // 23:00 UTC of the day before.
  std::string startDate = date, endDate = date;
  convert(startDate, staTime);
  convert(endDate, endTime);
  date = startDate;
  return conversion;
}

}  // namespace zurozi
