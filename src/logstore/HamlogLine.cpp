/*
 * Writes and reads the fixed-column HAMLOG line. On writing, each field is cut or padded with
 * blanks to its byte width in the Column table; on reading, the same columns are cut out and
 * trimmed. The date shrinks to yymmdd and the time to hhmm on writing, and both widen again on
 * reading, with the century taken from the current year. Remarks 1 carries my location between %
 * signs ahead of the remarks, and remarks 2 carries the manager after @; reading splits both back
 * out.
 */
#include "logstore/HamlogLine.h"

#include <cstdio>

#include "logstore/ExchangeCodes.h"
#include "logstore/RecordText.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {

struct Column {
  std::size_t at, width;  // 0-based
};
// Each column starts where the previous one ends, so a written line is exactly 200 bytes before
// its CR LF.
constexpr Column kCall{0, 7}, kStroke{7, 3}, kJccg{10, 6}, kGrid{16, 6}, kFreq{22, 7},
    kEmType{29, 3}, kHisName{32, 12}, kRoute{44, 1}, kSent{45, 1}, kReceived{46, 1},
    kDate{47, 6}, kTime{53, 4}, kZone{57, 1}, kHisRst{58, 3}, kMyRst{61, 3}, kHisQth{64, 28},
    kRemarks1{92, 54}, kRemarks2{146, 54};

// The text cut at the width in bytes and padded with blanks ("%-w.ws").
void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
  // The cut counts bytes: "JA1ABCDE" at width 7 becomes "JA1ABCD".
  if (text.size() >= width) {
    out.append(text.substr(0, width));
  } else {
    out.append(text);
    out.append(width - text.size(), ' ');
  }
}

// "yyyy-mm-dd" without its 5th and 8th characters, then characters 3 to 8: "yymmdd".
std::string ShortDate(std::string date) {
  // Erasing at 7 before 4 keeps the first index valid. "2024-05-06" becomes "2024-0506", then
  // "20240506", and the result is "240506".
  if (date.size() > 7) date.erase(7, 1);
  if (date.size() > 4) date.erase(4, 1);
  return date.size() > 2 ? date.substr(2, 6) : std::string();
}

// "hh:mm" without its 3rd character: "hhmm".
std::string ShortTime(std::string time) {
  // "12:34" becomes "1234".
  if (time.size() > 2) time.erase(2, 1);
  return time;
}

std::string_view Cut(std::string_view line, Column c) {
  // A column lying wholly past the end of a short line reads as empty, and substr shortens a
  // column that is only partly present.
  if (c.at >= line.size()) return {};
  return line.substr(c.at, c.width);
}

std::string Field(std::string_view line, Column c) { return text::TrimSpaces(Cut(line, c)); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "yyyy-mm-dd" of yymmdd, the year taken as the latest one not after currentYear. A year
// that is not two digits gets the century 19, as before, and the date check of the import
// then refuses the line.
std::string LongDate(std::string_view yymmdd, int currentYear) {
  const std::string_view yy = yymmdd.substr(0, 2);
  std::string out;
  if (yy.size() == 2 && IsDigit(yy[0]) && IsDigit(yy[1])) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", FullYearOf((yy[0] - '0') * 10 + (yy[1] - '0'), currentYear));
    out = year;
  } else {
    out = "19";
    out.append(yy);
  }
  out += '-';
  if (yymmdd.size() > 2) out.append(yymmdd.substr(2, 2));
  out += '-';
  if (yymmdd.size() > 4) out.append(yymmdd.substr(4, 2));
  return out;
}

}  // namespace

int FullYearOf(int twoDigitYear, int currentYear) {
  // With currentYear 2024, 24 gives 2024 and 99 gives 2099, which is later, so 1999.
  int year = currentYear - currentYear % 100 + twoDigitYear;
  return year > currentYear ? year - 100 : year;
}

void AppendHamlogLine(std::string& out, const TLogItem& item) {
  AppendPadded(out, item.Call, kCall.width);
  // Cross and Stroke share one 3-byte column, and reading puts the whole column into Stroke.
  AppendPadded(out, item.Cross + item.Stroke, kStroke.width);
  AppendPadded(out, item.JCCG, kJccg.width);
  AppendPadded(out, item.Grid, kGrid.width);
  AppendPadded(out, item.Freq, kFreq.width);
  AppendPadded(out, item.EmType, kEmType.width);
  AppendPadded(out, item.HisName, kHisName.width);
  out += QslRouteLetter(item.QslRoute, item.QslFlags);
  out += item.QslFlags & QslSent ? '*' : ' ';
  out += item.QslFlags & QslReceived ? '*' : ' ';
  AppendPadded(out, ShortDate(item.Date), kDate.width);
  AppendPadded(out, ShortTime(item.StaTime), kTime.width);
  out += ZoneName(item.JstUtc).front();
  AppendPadded(out, item.HisRst, kHisRst.width);
  AppendPadded(out, item.MyRst, kMyRst.width);
  AppendPadded(out, item.HisQTH, kHisQth.width);
  // The % marks let ReadHamlogLine take my location out of remarks 1 again.
  AppendPadded(out, item.MyQTH.empty() ? item.Rmks : "%" + item.MyQTH + "%" + item.Rmks,
               kRemarks1.width);
  AppendPadded(out, item.Manager.empty() ? std::string() : "@" + item.Manager, kRemarks2.width);
  out += "\r\n";
}

void ReadHamlogLine(std::string_view line, TLogItem& item, int currentYear) {
  item.Call = Field(line, kCall);
  item.Stroke = Field(line, kStroke);
  item.JCCG = Field(line, kJccg);
  item.Grid = Field(line, kGrid);
  item.Freq = Field(line, kFreq);
  item.EmType = Field(line, kEmType);
  item.HisName = Field(line, kHisName);
  // Route and zone come from the untrimmed cut, so only their single byte counts, and a blank
  // reads as JARL and J.
  ApplyRouteLetter(Cut(line, kRoute), item);
  if (!Field(line, kSent).empty()) item.QslFlags |= QslSent;
  if (!Field(line, kReceived).empty()) item.QslFlags |= QslReceived;
  item.Date = LongDate(Field(line, kDate), currentYear);
  item.StaTime = Field(line, kTime);
  item.JstUtc = ZoneLetterOf(Cut(line, kZone));
  item.HisRst = Field(line, kHisRst);
  item.MyRst = Field(line, kMyRst);
  item.HisQTH = Field(line, kHisQth);

  // Remarks 2: "@" and the letters and digits after it are the manager.
  std::string rest2 = Field(line, kRemarks2);
  // Remarks 2 is trimmed first, so "@JA1XYZ via" gives manager "JA1XYZ" and leaves " via", with
  // its blank, to join the remarks.
  if (!rest2.empty() && rest2.front() == '@') {
    std::size_t end = 1;
    while (end < rest2.size() && IsAlnum(rest2[end])) ++end;
    item.Manager = rest2.substr(1, end - 1);
    rest2.erase(0, end);
  }
  // Remarks 1: the text between "%" and the next "%" (or the end) is my location.
  std::string rest1 = Field(line, kRemarks1);
  const auto open = rest1.find('%');
  if (open != std::string::npos) {
    const auto close = rest1.find('%', open + 1);
    // Without a closing %, everything after the opening one is my location: "ab%Tokyo" gives
    // "Tokyo" and leaves "ab".
    if (close == std::string::npos) {
      item.MyQTH = rest1.substr(open + 1);
      rest1.erase(open);
    } else {
      item.MyQTH = rest1.substr(open + 1, close - open - 1);
      rest1.erase(open, close - open + 1);
    }
  }
  // The two remarks columns are joined with no separator, so a remarks 2 text without a manager is
  // simply appended to remarks 1.
  item.Rmks = rest1 + rest2;
}

bool IsHamlogShapedLine(std::string_view line) {
  const std::string_view date = Cut(line, kDate);
  // A line shorter than 53 bytes, or one with a blank or non-digit in bytes 47 to 52, is not
  // HAMLOG-shaped.
  if (date.size() != kDate.width) return false;
  for (char c : date)
    if (!IsDigit(c)) return false;
  return true;
}

}  // namespace zurozi
