// Calendar arithmetic over the record's date and time texts, shared by the record routines,
// the date sort, the entry aids and printing. JST is UTC plus 9 hours, fixed.
#pragma once

#include <string>
#include <string_view>

namespace zurozi {

// A decimal number with an optional sign and blanks around it; anything else reads as 0.
int ParseDecimal(std::string_view text);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Year 1 to 9999, month 1 to 12, a day the month has.
bool IsValidDate(int year, int month, int day);
// "yyyy-mm-dd", zero-padded.
std::string FormatDate(int year, int month, int day);

// Days since 0001-01-01 (day 0) and back.
long DaysFromCivil(int year, int month, int day);
void CivilFromDays(long days, int& year, int& month, int& day);

// Moves (date "yyyy-mm-dd"-like, time "hh:mm") by a number of minutes. The date is parsed as
// NormalizeDate does and the time as "hh:mm"; false, with both left unchanged, when either
// cannot be read.
bool ShiftDateTime(std::string& date, std::string& time, int minutes);

// The record's date and start time from JST to UTC (-9 hours) and back (+9 hours).
bool JstToUtc(std::string& date, std::string& time);
bool UtcToJst(std::string& date, std::string& time);

}  // namespace zurozi
