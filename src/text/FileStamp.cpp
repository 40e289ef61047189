/*
 * Reads a file's modification time with stat, turns it into local time, and packs it into a 32-bit
 * DOS date-time with the date in the high half. A failed stat gives -1.
 */
#include "text/FileStamp.h"

#include <sys/stat.h>

#include <ctime>

namespace zurozi::text {

std::int32_t PackDosDateTime(int year, int month, int day, int hour, int minute, int second) {
  // The year counts from 1980 and sits in bits 9 and up, the month in bits 5 to 8, and the day in
  // bits 0 to 4.
  std::uint32_t date = (static_cast<std::uint32_t>(year - 1980) << 9) | (month << 5) | day;
  // Seconds are halved, so odd seconds round down: 59 is stored as 29.
  std::uint32_t time = (hour << 11) | (minute << 5) | (second / 2);
  return static_cast<std::int32_t>((date << 16) | time);
}

std::int32_t FileStamp(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  std::tm local{};
  time_t t = st.st_mtime;
  localtime_r(&t, &local);
  return PackDosDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec);
}

}  // namespace zurozi::text
