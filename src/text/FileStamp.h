// A file's modification time packed as a 32-bit DOS date-time of local time (date in the
// high 16 bits); -1 when the file does not exist. Tells whether a derived file is current.
#pragma once

#include <cstdint>
#include <string>

namespace zurozi::text {

std::int32_t FileStamp(const std::string& path);

// The DOS packing of a local time: year 1980-2107, two-second resolution.
std::int32_t PackDosDateTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace zurozi::text
