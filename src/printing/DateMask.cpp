/*
 * Formats a date-time value through a mask. MaskWriter walks the mask once and treats each run of
 * one repeated character as a single specifier, appending its output to the buffer; two-byte CP932
 * characters and quoted text are copied unchanged. The composite specifiers c, t, tt, ddddd and
 * dddddd re-enter Append with a fixed format at a higher depth. Hour12 looks ahead in the mask to
 * choose the 12- or 24-hour clock.
 */
#include "printing/DateMask.h"

#include <cstdio>

#include "logstore/DateTimeText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

// The formats and names of the Japanese locale.
constexpr std::string_view kShortDateFormat = "yyyy/mm/dd";
constexpr std::string_view kShortTimeFormat = "h:mm";
constexpr std::string_view kLongTimeFormat = "h:mm:ss";
const std::string& LongDateFormat() { return SJ("yyyy\"年\"m\"月\"d\"日\""); }

// weekday must lie from 0 (Sunday) to 6.
const std::string& DayName(int weekday, bool longName) {
  static const std::string* const names[2][7] = {
      {&SJ("日"), &SJ("月"), &SJ("火"), &SJ("水"), &SJ("木"), &SJ("金"), &SJ("土")},
      {&SJ("日曜日"), &SJ("月曜日"), &SJ("火曜日"), &SJ("水曜日"), &SJ("木曜日"), &SJ("金曜日"),
       &SJ("土曜日")}};
  return *names[longName ? 1 : 0][weekday];
}

std::string MonthName(int month) { return std::to_string(month) + SJ("月"); }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Compares the upper-cased bytes of s with what, which must already be upper case; pos must not
// exceed s.size().
bool StartsNoCase(std::string_view s, std::size_t pos, std::string_view what) {
  if (s.size() - pos < what.size()) return false;
  for (std::size_t i = 0; i < what.size(); ++i)
    if (Upper(s[pos + i]) != what[i]) return false;
  return true;
}

class MaskWriter {
 public:
  explicit MaskWriter(const DateTime& v) : v_(v) {}

  void Append(std::string_view f, int depth) {
    if (depth > 2) return;  // the nested formats (c, t, ddddd) never nest deeper
    char last = ' ';
    std::size_t i = 0;
    while (i < f.size()) {
      const char c = f[i];
      // A lead byte is copied together with its trail byte, so the trail byte is never read as a
      // specifier. A lead byte at the very end of the mask is handled as a single character.
      if (text::IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < f.size()) {
        out_.append(f.substr(i, 2));
        i += 2;
        continue;
      }
      char token = Upper(c);
      if (IsLetter(c)) {
        // last changes only on letters. In "hh:mm" the colon leaves it at H, so mm prints minutes;
        // in "yyyy/mm" the same mm prints the month.
        if (token == 'M' && last == 'H') token = 'N';
        last = token;
      }
      std::size_t count = 1;
      while (i + count < f.size() && f[i + count] == c) ++count;
      switch (token) {
        case 'Y':
          // A single y also prints two digits, so year 2024 with y or yy gives "24".
          Number(count <= 2 ? v_.year % 100 : v_.year, count <= 2 ? 2 : 4);
          break;
        case 'M':
          if (count <= 2) Number(v_.month, static_cast<int>(count));
          else out_ += MonthName(v_.month);
          break;
        case 'D':
          if (count <= 2) Number(v_.day, static_cast<int>(count));
          else if (count <= 4) out_ += DayName(Weekday(), count == 4);
          else Append(count == 5 ? std::string_view(kShortDateFormat) : std::string_view(LongDateFormat()), depth + 1);
          break;
        case 'H':
          // (hour + 11) % 12 + 1 maps hour 0 to 12, hour 13 to 1 and hour 12 to 12.
          Number(Hour12(f, i + count) ? ((v_.hour + 11) % 12 + 1) : v_.hour, count == 1 ? 1 : 2);
          break;
        case 'N':
          Number(v_.minute, count == 1 ? 1 : 2);
          break;
        case 'S':
          Number(v_.second, count == 1 ? 1 : 2);
          break;
        case 'Z':
          // DateTime carries no milliseconds, so z and zzz print zeros.
          Number(0, count == 1 ? 1 : 3);
          break;
        case 'T':
          Append(count == 1 ? kShortTimeFormat : kLongTimeFormat, depth + 1);
          break;
        case 'C':
          General(depth);
          break;
        case 'A':
          // AmPm reports how many bytes it used, so the loop skips the usual i += count step.
          i += AmPm(f, i);
          continue;
        case '/':
          out_ += '/';
          count = 1;
          break;
        case ':':
          out_ += ':';
          count = 1;
          break;
        case '\'':
        case '"': {
          std::size_t close = f.find(c, i + 1);
          if (close == std::string_view::npos) close = f.size();
          out_.append(f.substr(i + 1, close - i - 1));
          // The closing quote is skipped. An unclosed quote takes the rest of the mask; i may then
          // pass the end, which ends the loop.
          i = close + 1;
          continue;
        }
        default:
          out_ += c;
          // Any other character, including an unrecognised letter, is copied one at a time.
          count = 1;
          break;
      }
      i += count;
    }
  }

  void General(int depth) {
    Append(kShortDateFormat, depth + 1);
    if (v_.hour || v_.minute || v_.second) {
      out_ += ' ';
      Append(kLongTimeFormat, depth + 1);
    }
  }

  std::string Take() { return std::move(out_); }

 private:
  void Number(int n, int digits) {
    char buf[16];
    // Numbers are zero-padded to at least digits places and never cut: Number(5, 2) writes "05",
    // and Number(2024, 2) writes "2024".
    std::snprintf(buf, sizeof buf, "%0*d", digits, n);
    out_ += buf;
  }

  int Weekday() const {
    // 0001-01-01 was a Monday; 0 stands for Sunday.
    return static_cast<int>((DaysFromCivil(v_.year, v_.month, v_.day) + 1) % 7);
  }

  // An hour is on the 12-hour clock when an am/pm marker follows it before the next hour
  // specifier; the first unquoted "a" decides.
  static bool Hour12(std::string_view f, std::size_t from) {
    bool quoted = false;
    for (std::size_t p = from; p < f.size(); ++p) {
      const char c = f[p];
      if (text::IsLeadByte(static_cast<unsigned char>(c))) {
        ++p;
        continue;
      }
      if (c == '\'' || c == '"') quoted = !quoted;
      if (quoted) continue;
      // Another hour specifier before any marker puts this hour on the 24-hour clock.
      if (c == 'H' || c == 'h') return false;
      if (c == 'A' || c == 'a')
        return StartsNoCase(f, p, "AM/PM") || StartsNoCase(f, p, "A/P") ||
               StartsNoCase(f, p, "AMPM");
    }
    return false;
  }

  // Writes the marker at f[i] and yields the bytes it takes.
  std::size_t AmPm(std::string_view f, std::size_t i) {
    const bool pm = v_.hour >= 12;
    if (StartsNoCase(f, i, "AM/PM")) {
      // The mask's own two letters are copied, so "am/pm" at 15:00 writes "pm" in the mask's case.
      out_.append(f.substr(pm ? i + 3 : i, 2));
      return 5;
    }
    if (StartsNoCase(f, i, "A/P")) {
      out_ += f[pm ? i + 2 : i];
      return 3;
    }
    if (StartsNoCase(f, i, "AMPM")) {
      out_ += pm ? SJ("午後") : SJ("午前");
      return 4;
    }
    // An a or A that starts no marker is copied as a literal.
    out_ += f[i];
    return 1;
  }

  const DateTime& v_;
  std::string out_;
};

}  // namespace

std::string FormatMask(std::string_view mask, const DateTime& value) {
  MaskWriter w(value);
  if (mask.empty()) w.General(0);
  else w.Append(mask, 0);
  return w.Take();
}

DateTime TodayOf(const DateTime& now) { return {now.year, now.month, now.day, 0, 0, 0}; }

DateTime TimeOf(const DateTime& now) {
  DateTime t = kZeroDate;
  t.hour = now.hour;
  t.minute = now.minute;
  t.second = now.second;
  return t;
}

}  // namespace zurozi::printing
