/*
 * Converts between a log record (TLogItem) and an AdifRecord in both directions. Export reads the
 * record's date and start time and turns them into UTC minutes, moving a JST record back nine
 * hours. It renders QSO_DATE, TIME_ON and the off date and time from that count, and leaves out
 * any value that fails its form check, counting it in the AdifExportTally. Import parses QSO_DATE
 * and TIME_ON, rebuilds "yyyy-mm-dd" and "hh:mm" texts marked UTC, splits CALL back into its parts
 * and maps the QSL fields to a route and flags. It ends with Normalize.
 */
#include "logstore/AdifMapping.h"

#include "common/ZError.h"
#include "logstore/AdifBands.h"
#include "logstore/AdifDataTypes.h"
#include "logstore/AdifJapan.h"
#include "logstore/AdifModes.h"
#include "logstore/DateTimeText.h"
#include "logstore/RecordText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// Caps how many distinct unknown mode texts the tally lists; the unknownModes count keeps rising
// past it.
constexpr std::size_t kUnknownModesListed = 5;
// JST is UTC plus nine hours, so 540 minutes are taken off a JST record's start.
constexpr int kJstOffsetMinutes = 9 * 60;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The record's date: "yyyy-mm-dd" read directly, any other form through NormalizeDate.
bool ReadRecordDate(const std::string& date, int& y, int& m, int& d) {
  // A date of any other shape goes through NormalizeDate and is read again by this function. An
  // EConvertError, or a normal form that is not ten characters long, means there is no date.
  std::string_view t = date;
  if (!(t.size() == 10 && t[4] == '-' && t[7] == '-')) {
    try {
      const std::string normal = NormalizeDate(date);
      if (normal.size() != 10) return false;
      return ReadRecordDate(normal, y, m, d);
    } catch (const EConvertError&) {
      return false;
    }
  }
  // Only the eight digit positions are checked here, because the dashes were checked above.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!IsDigit(t[i])) return false;
  const auto digit = [&](std::size_t i) { return t[i] - '0'; };
  y = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3);
  m = digit(5) * 10 + digit(6);
  d = digit(8) * 10 + digit(9);
  // The digits alone allow a month 13 or 31 February; IsValidDate turns those down.
  return IsValidDate(y, m, d);
}

// "hh:mm" (or "h:mm") as minutes of the day.
bool ReadRecordTime(std::string_view t, int& minutes) {
  const auto colon = t.find(':');
  // The colon must be at index 1 or 2 and be followed by exactly two characters: "9:05" and
  // "09:05" pass, while "905" and "09:5" fail.
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || t.size() != colon + 3)
    return false;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i != colon && !IsDigit(t[i])) return false;
  // Reads one hour digit for "h:mm" and two for "hh:mm".
  const int h = colon == 1 ? t[0] - '0' : (t[0] - '0') * 10 + (t[1] - '0');
  const int m = (t[colon + 1] - '0') * 10 + (t[colon + 2] - '0');
  if (h > 23 || m > 59) return false;
  // Example: "13:45" gives 13*60+45 = 825.
  minutes = h * 60 + m;
  return true;
}

// Writes two decimal digits, which is correct only for values 0 to 99. A four-digit year therefore
// goes out as two calls, the century first and then the rest.
void AppendTwo(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

// A moment in minutes since 0001-01-01 as YYYYMMDD and HHMM; false before 1930, which
// ADIF's dates do not reach.
bool AdifDateTime(long minutes, std::string& date, std::string& time) {
  // Example: days*1440 + 605 gives that day and a rest of 605 minutes, which is the time "1005".
  const long days = minutes / 1440, rest = minutes % 1440;
  int y, m, d;
  CivilFromDays(days, y, m, d);
  // Besides the ADIF lower bound, the year cap keeps each half of the year within AppendTwo's two
  // digits.
  if (y < 1930 || y > 9999) return false;
  date.clear();
  AppendTwo(date, y / 100);
  AppendTwo(date, y % 100);
  AppendTwo(date, m);
  AppendTwo(date, d);
  time.clear();
  AppendTwo(time, static_cast<int>(rest / 60));
  AppendTwo(time, static_cast<int>(rest % 60));
  return true;
}

// Leaves an empty log field out of the ADIF record instead of setting an empty value.
void SetIfAny(AdifRecord& out, AdifField field, const std::string& value) {
  if (!value.empty()) out.Set(field, value);
}

// Every unknown mode is counted. Its text is remembered only while fewer than five are listed, and
// only if it is not listed already.
void NoteUnknownMode(const std::string& mode, AdifExportTally& tally) {
  ++tally.unknownModes;
  if (tally.unknownModeTexts.size() >= kUnknownModesListed) return;
  for (const std::string& m : tally.unknownModeTexts)
    if (m == mode) return;
  tally.unknownModeTexts.push_back(mode);
}

// A DXCC field as a number: "339", "0339".
bool IsJapanDxcc(const std::string& value) { return ParseDecimal(value) == 339; }

// A text field's value; in a multiline field CR LF, a lone CR and a lone LF all become CR
// LF, the line break of the log's memo.
void AssignText(std::string& target, const AdifRecord& in, AdifField field) {
  const std::string& text = in.Get(field);
  // Single-line fields, and texts with no CR or LF, are copied as they are.
  if (!InfoOf(field).multiline || text.find_first_of("\r\n") == std::string::npos) {
    target = text;
    return;
  }
  target.clear();
  // The extra room covers a few lone CR or LF characters growing to two bytes each.
  target.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      target += "\r\n";
      // A CR followed by LF is one break, so the LF is skipped: "a\r\nb" stays as it is, while
      // "a\nb" and "a\rb" both become "a\r\nb".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      target += c;
    }
  }
}

}  // namespace

// The result is the days since 0001-01-01 times 1440, plus the start minute. For a JST record 540
// is taken off, which can cross into the day before: 2024-01-01 08:00 JST becomes 2023-12-31 23:00
// UTC.
std::optional<long> UtcStartMinute(const TLogItem& item) {
  int y, m, d, start;
  if (!ReadRecordDate(item.Date, y, m, d) || !ReadRecordTime(item.StaTime, start))
    return std::nullopt;
  return DaysFromCivil(y, m, d) * 1440L + start - (item.IsUtc() ? 0 : kJstOffsetMinutes);
}

// Example: Cross "KH6" with Call "JA1ABC" gives "KH6/JA1ABC"; Call "JA1ABC" with Stroke "3" gives
// "JA1ABC/3".
std::string WorkedCall(const TLogItem& item) {
  std::string call;
  if (!item.Cross.empty()) call = item.Cross + "/";
  call += item.Call;
  if (!item.Stroke.empty()) call += "/" + item.Stroke;
  return call;
}

void SplitWorkedCall(std::string_view worked, TLogItem& item) {
  // Parts are trimmed before they are measured, as the record's fields will be.
  std::vector<std::string> parts;
  // begin may reach worked.size(), so an empty text, a trailing "/" or a "//" yields empty parts,
  // and those are dropped.
  for (std::size_t begin = 0; begin <= worked.size();) {
    std::size_t end = worked.find('/', begin);
    if (end == std::string_view::npos) end = worked.size();
    std::string part = text::TrimSpaces(worked.substr(begin, end - begin));
    if (!part.empty()) parts.push_back(std::move(part));
    begin = end + 1;
  }
  item.Cross.clear();
  item.Call.clear();
  item.Stroke.clear();
  // When no part is left, all three fields stay empty.
  if (parts.empty()) return;
  // The strict > keeps the first of equally long parts. In "KH6/JA1ABC/3" the longest part is
  // JA1ABC, giving Cross KH6, Call JA1ABC and Stroke 3.
  std::size_t longest = 0;
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (parts[i].size() > parts[longest].size()) longest = i;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string& target = i < longest ? item.Cross : i == longest ? item.Call : item.Stroke;
    // Several parts on one side are joined again with "/": "A/B/JA1ABC" gives Cross "A/B".
    if (!target.empty()) target += '/';
    target += parts[i];
  }
}

bool RecordToAdif(const TLogItem& item, AdifRecord& out, AdifExportTally& tally) {
  // Cleared first, so nothing of an earlier record survives, whether this one is written or
  // refused.
  out.Clear();
  const std::string call = WorkedCall(item);
  const std::optional<long> start = UtcStartMinute(item);
  // The record is refused for an empty Call, a CALL that is not an ADIF string, an unreadable date
  // or start, or a UTC year outside 1930-9999. AdifDateTime fills the date and time fields during
  // this test, and they are wiped again on refusal.
  if (item.Call.empty() || !IsAdifString(call, false) || !start ||
      !AdifDateTime(*start, out.Fresh(AdifField::QsoDate), out.Fresh(AdifField::TimeOn))) {
    out.Clear();
    ++tally.unreadable;
    return false;
  }
  out.Set(AdifField::Call, call);
  int startOfDay, end;
  if (ReadRecordTime(item.StaTime, startOfDay) && ReadRecordTime(item.EndTime, end)) {
    // Without an end date, an end before the start is on the next day.
    const long endMinute = *start + end - startOfDay + (end < startOfDay ? 1440 : 0);
    std::string date, time;
    // An off date out of range only leaves the off fields out; the record is still written.
    if (AdifDateTime(endMinute, date, time)) {
      out.Set(AdifField::QsoDateOff, date);
      out.Set(AdifField::TimeOff, time);
    }
  }

  // BandOfLogFrequency gives both the band and whether the text is an exact frequency. Only an
  // exact one is copied into FREQ.
  const LogBand band = BandOfLogFrequency(item.Freq);
  if (band.band) {
    out.Set(AdifField::Band, band.band->name);
    if (band.exact) out.Set(AdifField::Freq, item.Freq);
  } else if (!item.Freq.empty()) {
    // A non-empty frequency text with no band is counted and left out.
    ++tally.badValues;
  }
  if (!item.EmType.empty()) {
    // An unknown mode writes no MODE at all and is noted in the tally.
    if (const auto mode = AdifModeOf(item.EmType)) {
      out.Set(AdifField::Mode, mode->mode);
      if (mode->submode) out.Set(AdifField::Submode, mode->submode);
    } else {
      NoteUnknownMode(item.EmType, tally);
    }
  }
  SetIfAny(out, AdifField::RstSent, item.HisRst);
  SetIfAny(out, AdifField::RstRcvd, item.MyRst);
  // Only a number without a leading minus goes out as TX_PWR. An empty OutPut stops at
  // IsAdifNumber before front() is reached, and is not counted.
  if (IsAdifNumber(item.OutPut) && item.OutPut.front() != '-')
    out.Set(AdifField::TxPwr, item.OutPut);
  else if (!item.OutPut.empty())
    ++tally.badValues;
  SetIfAny(out, AdifField::Name, item.HisName);
  SetIfAny(out, AdifField::Qth, item.HisQTH);
  if (IsGridSquare(item.Grid))
    out.Set(AdifField::Gridsquare, item.Grid);
  else if (!item.Grid.empty())
    ++tally.badValues;
  // DXCC 339 follows from the call parts alone. STATE and CNTY also need JCCG to name a place that
  // SubdivisionOfPlace knows, and CNTY is written only when that place has one.
  if (WorkedInJapan(item.Cross, item.Call, item.Stroke)) {
    out.Set(AdifField::Dxcc, kJapanDxcc);
    if (const auto place = SubdivisionOfPlace(item.JCCG)) {
      out.Set(AdifField::State, place->state);
      SetIfAny(out, AdifField::Cnty, place->cnty);
    }
  }
  SetIfAny(out, AdifField::Rig, item.HisRig);

  // A card marked sent is Y even on the NoQSL route. Otherwise NoQSL gives N and every other route
  // gives Q.
  out.Set(AdifField::QslSent, (item.QslFlags & QslSent)         ? "Y"
                              : item.QslRoute == RouteNoQsl ? "N"
                                                            : "Q");
  out.Set(AdifField::QslRcvd, (item.QslFlags & QslReceived) ? "Y" : "N");
  if (item.QslRoute == RouteJarl) out.Set(AdifField::QslSentVia, "B");
  if (item.QslRoute == RouteDirect) out.Set(AdifField::QslSentVia, "D");
  SetIfAny(out, AdifField::QslVia, item.Manager);
  SetIfAny(out, AdifField::QslMsg, item.CardRmks);
  SetIfAny(out, AdifField::Comment, item.Rmks);
  SetIfAny(out, AdifField::Notes, item.Memo);

  // MY_DXCC 339 is written only together with a Japanese place from MyJCCG, never from MyQTH or
  // the grid.
  if (const auto place = SubdivisionOfPlace(item.MyJCCG)) {
    out.Set(AdifField::MyState, place->state);
    SetIfAny(out, AdifField::MyCnty, place->cnty);
    out.Set(AdifField::MyDxcc, kJapanDxcc);
  }
  SetIfAny(out, AdifField::MyCity, item.MyQTH);
  if (IsGridSquare(item.MyGrid))
    out.Set(AdifField::MyGridsquare, item.MyGrid);
  else if (!item.MyGrid.empty())
    ++tally.badValues;
  SetIfAny(out, AdifField::MyRig, item.MyRig);
  SetIfAny(out, AdifField::MyAntenna, item.MyAnt);
  // Only records that got past the refusal are counted as written.
  ++tally.written;
  return true;
}

// A call of blanks counts as missing. The checks run in order CALL, QSO_DATE, TIME_ON, and the
// first failure returns its CP932 reason before out has been touched.
std::string AdifToRecord(const AdifRecord& in, TLogItem& out) {
  const std::string& call = in.Get(AdifField::Call);
  if (call.find_first_not_of(' ') == std::string::npos) return SJ("CALL がありません");
  const std::string& qsoDate = in.Get(AdifField::QsoDate);
  int y, m, d;
  // An absent QSO_DATE gets its own reason, rather than the one for a date that cannot be parsed.
  if (!in.Has(AdifField::QsoDate)) return SJ("QSO_DATE がありません");
  if (!ParseAdifDate(qsoDate, y, m, d))
    return SJ("QSO_DATE '") + qsoDate + SJ("' は正しい日付ではありません");
  int hour = 0, minute = 0;
  const std::string& timeOn = in.Get(AdifField::TimeOn);
  // A missing TIME_ON is accepted and leaves StaTime empty; only a TIME_ON that is present but
  // malformed refuses the record.
  if (!timeOn.empty() && !ParseAdifTime(timeOn, hour, minute))
    return SJ("TIME_ON '") + timeOn + SJ("' は正しい時刻ではありません");

  // Kana typed with the kana lock on become their keys first, as Normalize would turn them,
  // so that a "/" among them splits the call as the record will hold it.
  SplitWorkedCall(text::KanaKeyFix(call), out);
  out.Date.clear();  // "yyyy-mm-dd", written directly: this runs once per imported record
  // Example: 2024, 3, 7 gives "2024-03-07".
  AppendTwo(out.Date, y / 100);
  AppendTwo(out.Date, y % 100);
  out.Date += '-';
  AppendTwo(out.Date, m);
  out.Date += '-';
  AppendTwo(out.Date, d);
  out.StaTime.clear();
  if (!timeOn.empty()) {
    AppendTwo(out.StaTime, hour);
    out.StaTime += ':';
    AppendTwo(out.StaTime, minute);
  }
  out.EndTime.clear();
  // A bad or missing TIME_OFF only leaves EndTime empty. hour and minute are reused here as
  // scratch.
  if (ParseAdifTime(in.Get(AdifField::TimeOff), hour, minute)) {
    AppendTwo(out.EndTime, hour);
    out.EndTime += ':';
    AppendTwo(out.EndTime, minute);
  }
  // ADIF times are UTC, so each imported record is marked UTC and its times are kept as read.
  out.JstUtc.assign(1, 'U');  // (not = "U": g++ 12 at -O3 warns wrongly of overlapping copies)

  const std::string& freq = in.Get(AdifField::Freq);
  const AdifBand* band = BandNamed(in.Get(AdifField::Band));
  // A numeric FREQ is kept, and so is any FREQ text when BAND names no known band. Otherwise a
  // known band supplies its designation. With neither, Freq is not assigned.
  if (IsAdifNumber(freq) || (!band && !freq.empty()))
    out.Freq = freq;
  else if (band)
    out.Freq = band->designation;
  const std::string& submode = in.Get(AdifField::Submode);
  // SUBMODE is preferred because AdifModeOf maps it back to both fields: MODE SSB with SUBMODE USB
  // is stored as "USB", which exports again as SSB/USB.
  out.EmType = !submode.empty() ? submode : in.Get(AdifField::Mode);
  out.HisRst = in.Get(AdifField::RstSent);
  out.MyRst = in.Get(AdifField::RstRcvd);
  out.OutPut = in.Get(AdifField::TxPwr);
  AssignText(out.HisName, in, AdifField::Name);
  AssignText(out.HisQTH, in, AdifField::Qth);
  out.Grid = in.Get(AdifField::Gridsquare);
  AssignText(out.HisRig, in, AdifField::Rig);

  // An explicit DXCC decides whether the station is in Japan. Only without one is the call judged,
  // using the parts SplitWorkedCall has just set.
  const bool japan = in.Has(AdifField::Dxcc) ? IsJapanDxcc(in.Get(AdifField::Dxcc))
                                             : WorkedInJapan(out.Cross, out.Call, out.Stroke);
  if (japan)
    if (auto place = PlaceOfSubdivision(in.Get(AdifField::State), in.Get(AdifField::Cnty)))
      out.JCCG = std::move(*place);
  // The own station is taken as Japanese unless MY_DXCC names another entity.
  if (!in.Has(AdifField::MyDxcc) || IsJapanDxcc(in.Get(AdifField::MyDxcc)))
    if (auto place = PlaceOfSubdivision(in.Get(AdifField::MyState), in.Get(AdifField::MyCnty)))
      out.MyJCCG = std::move(*place);

  const std::string& via = in.Get(AdifField::QslSentVia);
  const std::string& sent = in.Get(AdifField::QslSent);
  out.Manager = in.Get(AdifField::QslVia);
  // QSL_SENT_VIA B, D or M is checked first, then whether a manager is given, then QSL_SENT N or
  // I, and JARL is the fallback. Each comparison ignores ASCII case.
  if (text::SameUpperAscii(via, "B"))
    out.QslRoute = RouteJarl;
  else if (text::SameUpperAscii(via, "D"))
    out.QslRoute = RouteDirect;
  else if (text::SameUpperAscii(via, "M") || !out.Manager.empty())
    out.QslRoute = RouteManager;
  else if (text::SameUpperAscii(sent, "N") || text::SameUpperAscii(sent, "I"))
    out.QslRoute = RouteNoQsl;
  else
    out.QslRoute = RouteJarl;
  // The flags are only ORed in here, so a QSL_SENT or QSL_RCVD other than the accepted letters
  // adds nothing.
  if (text::SameUpperAscii(sent, "Y")) out.QslFlags |= QslSent;
  const std::string& received = in.Get(AdifField::QslRcvd);
  // V (verified) counts as received, as Y does.
  if (text::SameUpperAscii(received, "Y") || text::SameUpperAscii(received, "V")) out.QslFlags |= QslReceived;

  AssignText(out.CardRmks, in, AdifField::QslMsg);
  AssignText(out.Rmks, in, AdifField::Comment);
  AssignText(out.Memo, in, AdifField::Notes);
  AssignText(out.MyQTH, in, AdifField::MyCity);
  out.MyGrid = in.Get(AdifField::MyGridsquare);
  AssignText(out.MyRig, in, AdifField::MyRig);
  AssignText(out.MyAnt, in, AdifField::MyAntenna);
  // Normalize runs last, once every field is set.
  out.Normalize();
  return {};
}

}  // namespace zurozi
