/*
 * Checks and parses the ADIF field types: dates, times, numbers, grid squares, printable strings
 * and plain ASCII, and formats the creation timestamp as eight digits, a blank and six digits.
 * Each parser checks the length and the digits first, so Number only ever sees a few digits and
 * cannot overflow.
 */
#include "logstore/AdifDataTypes.h"

#include <cstdio>

#include "logstore/DateTimeText.h"

namespace zurozi {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Digits(std::string_view text) {
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool InRange(char c, char low, char high) {
  // Lower-case letters are raised first, so a grid square like "pm95ab" passes the same as
  // "PM95AB".
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return c >= low && c <= high;
}

}  // namespace

std::string CreatedTimestamp(const DateTime& utc) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d %02d%02d%02d", utc.year, utc.month, utc.day,
                utc.hour, utc.minute, utc.second);
  return text;
}

bool ParseAdifDate(std::string_view text, int& year, int& month, int& day) {
  if (text.size() != 8 || !Digits(text)) return false;
  const int y = Number(text.substr(0, 4)), m = Number(text.substr(4, 2)),
            d = Number(text.substr(6, 2));
  // Years before 1930 are rejected even when the date itself is valid.
  if (y < 1930 || !IsValidDate(y, m, d)) return false;
  year = y;
  month = m;
  day = d;
  return true;
}

bool ParseAdifTime(std::string_view text, int& hour, int& minute) {
  if ((text.size() != 4 && text.size() != 6) || !Digits(text)) return false;
  const int h = Number(text.substr(0, 2)), m = Number(text.substr(2, 2));
  // Seconds are checked when present but not returned, so "1230" and "123045" both give 12:30,
  // while "2400" fails.
  if (h > 23 || m > 59 || (text.size() == 6 && Number(text.substr(4, 2)) > 59)) return false;
  hour = h;
  minute = m;
  return true;
}

bool IsAdifNumber(std::string_view text) {
  // An optional minus is followed by digits with at most one point, and at least one digit is
  // required. So ".5" and "5." pass, while ".", "-" and "1e3" fail.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  bool digit = false, point = false;
  for (char c : text) {
    if (IsDigit(c)) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

bool IsGridSquare(std::string_view text) {
  // Pairs alternate: letters A–R, then digits, then letters A–X, then digits. For example, "PM95"
  // passes, and so does "PM95ab", whose a and b lie in A–X.
  if (text.size() != 2 && text.size() != 4 && text.size() != 6 && text.size() != 8) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    bool ok = false;
    switch (i) {
      case 0: case 1: ok = InRange(c, 'A', 'R'); break;
      case 4: case 5: ok = InRange(c, 'A', 'X'); break;
      default: ok = IsDigit(c); break;
    }
    if (!ok) return false;
  }
  return true;
}

bool IsAdifString(std::string_view text, bool multiline) {
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Only printable ASCII passes; a tab fails, and CR or LF pass only when multiline is set.
    if (c >= 32 && c <= 126) continue;
    if (multiline && (c == '\r' || c == '\n')) continue;
    return false;
  }
  return true;
}

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace zurozi
