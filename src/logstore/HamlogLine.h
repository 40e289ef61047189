// One record as a line of the HAMLOG text format (HAMLOG 3.15 and later), and back: 200
// single-byte columns, each field padded with blanks and cut at its width in bytes.
//
// Columns: 1-7 Call, 8-10 Cross and Stroke, 11-16 JCCG, 17-22 Grid, 23-29 Freq, 30-32
// EmType, 33-44 HisName, 45 QSL route letter (P when excluded from Wkd/Cfm), 46 card sent,
// 47 card received, 48-53 date yymmdd, 54-57 start time hhmm, 58 zone U or J, 59-61 HisRst,
// 62-64 MyRst, 65-92 HisQTH, 93-146 remarks 1 ("%" MyQTH "%" then Rmks), 147-200 remarks 2
// ("@" Manager).
#pragma once

#include <string>
#include <string_view>

#include "logstore/TLogItem.h"

namespace zurozi {

constexpr std::size_t kHamlogLineWidth = 200;

// Appends the record's 200 columns and CR LF. A double-byte character at a cut is split.
void AppendHamlogLine(std::string& out, const TLogItem& item);

// Fills a fresh record from one line (without its line end); a short line reads as if
// padded with blanks. The two-digit year becomes the latest such year not after
// currentYear (in 2026: 00-26 are 2000-2026, 27-99 are 1927-1999). The record is not yet
// normalised.
void ReadHamlogLine(std::string_view line, TLogItem& item, int currentYear);

// True when the line has the shape of a HAMLOG record: six digits in the date columns 48-53.
bool IsHamlogShapedLine(std::string_view line);

// The four-digit year of a two-digit one, the latest not after currentYear.
int FullYearOf(int twoDigitYear, int currentYear);

}  // namespace zurozi
