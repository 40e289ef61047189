// The time of day as the core sees it. Nothing reads the system clock directly, so that tests
// can fix the time.
#pragma once

namespace zurozi {

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The local wall-clock time of the station (JST in Japan).
  virtual DateTime now() const = 0;
  // The same moment in UTC.
  virtual DateTime nowUtc() const = 0;
};

// The machine's clock.
class SystemClock : public Clock {
 public:
  DateTime now() const override;
  DateTime nowUtc() const override;
};

}  // namespace zurozi
