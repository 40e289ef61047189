/*
 * Builds the entry form's fixed CP932 texts, using snprintf for the numbers and byte-wise padding
 * for the memo header columns.
 */
#include "entry/EntryTexts.h"

#include <cstdio>

#include "logstore/RecordText.h"
#include "logstore/TLogItem.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
// The text padded with blanks to width bytes (a longer text is kept whole).
std::string LeftAligned(std::string_view s, std::size_t width) {
  std::string out(s);
  // Padding counts bytes, so a CP932 double-byte character takes two of the width.
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}
}  // namespace

std::string EntryTitle(const TLogItem& copy, std::size_t logCount) {
  char number[32];
  std::snprintf(number, sizeof number, "  No.%6ld ",
                copy.IsNew ? static_cast<long>(logCount) + 1 : static_cast<long>(copy.RecNo));
  return (copy.IsNew ? SJ("交信データ（新規追加）") : SJ("交信データ（修正）")) + number;
}

std::string PastQsoStripUnknown() { return SJ("前回の交信:"); }

std::string FirstQsoText() { return SJ("[初めての交信]"); }

std::string PastQsoStrip(const TLogItem& latest) {
  std::string s = PastQsoStripUnknown();
  // Each mark is one character, blank when not set, so the texts after them stay in the same
  // columns.
  s += (latest.QslFlags & QslSent) ? 'S' : ' ';
  s += (latest.QslFlags & QslReceived) ? 'R' : ' ';
  s += " " + latest.Date + " " + latest.StaTime + " " + latest.Freq + " " + latest.EmType;
  return s;
}

std::string PastQsoCountText(std::size_t count) {
  char number[32];
  std::snprintf(number, sizeof number, "%5zu", count);
  return SJ("[過去の交信記録 ") + number + SJ("件]");
}

std::string MemoHeader(std::string_view prefix, std::string_view call, std::string_view suffix,
                       std::string_view name, std::string_view qth) {
  // 11 + 1 + 12 + 1 + 30 gives a header of at least 55 bytes; longer parts push the later columns
  // right.
  return LeftAligned(FormatCallArea(prefix, call, suffix), 11) + " " + LeftAligned(name, 12) +
         " " + LeftAligned(qth, 30);
}

}  // namespace zurozi
