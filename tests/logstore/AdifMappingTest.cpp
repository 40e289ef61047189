// How a record becomes ADIF fields and back: one table of cases that go both ways, and the
// cases only other loggers' files bring.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "logstore/AdifMapping.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using Fields = std::map<std::string, std::string>;

// The fields the export gives a record, by name.
Fields Exported(const TLogItem& item, AdifExportTally* tallyOut = nullptr) {
  // A fresh tally is made for each call and copied out at the end whether or not the export takes
  // the record, so its counts describe this one record only.
  AdifExportTally tally;
  AdifRecord record;
  Fields out;
  // Fields are gathered only when RecordToAdif accepts the record, so a refused record gives an
  // empty map. Each of the kAdifFieldCount fields is tested with HasPlain and stored under the
  // name InfoOf gives it, so the map holds present fields only.
  if (RecordToAdif(item, record, tally))
    for (int i = 0; i < kAdifFieldCount; ++i)
      if (record.HasPlain(static_cast<AdifField>(i)))
        out[std::string(InfoOf(static_cast<AdifField>(i)).name)] = record.Plain(static_cast<AdifField>(i));
  if (tallyOut) *tallyOut = tally;
  return out;
}

// A record read from fields given by name ("NAME_INTL" sets the international value).
TLogItem Imported(const Fields& fields, std::string* refused = nullptr) {
  AdifRecord record;
  for (const auto& [name, value] : fields) {
    // FieldNamed resolves a name such as NAME_INTL to its field plus an intl flag. An unknown name
    // fails the test and is then passed over rather than dereferenced.
    const auto field = FieldNamed(name);
    EXPECT_TRUE(field) << name;
    if (field) record.Set(field->field, value, field->intl);
  }
  TLogItem item;
  // AdifToRecord gives its reason in CP932, empty when it takes the record. Without a refused
  // pointer, any reason fails the test; with one, the reason is handed back in UTF-8 so it can be
  // compared with the literal messages.
  const std::string why = AdifToRecord(record, item);
  if (refused) *refused = text::Cp932ToUtf8(why);
  else EXPECT_EQ(why, "") << text::Cp932ToUtf8(why);
  return item;
}

// A Japanese contact in UTC with nothing else to it.
TLogItem Contact() {
  // Zone U means the export applies no shift, so the cases that set J show the nine-hour move on
  // their own.
  TLogItem r;
  r.Call = "JA1ABC";
  r.Date = "2024-03-12";
  r.StaTime = "12:30";
  r.JstUtc = "U";
  return r;
}

// Each case changes the contact, lists fields the export must give (a value of "" means the
// field must be absent), and changes the contact as it comes back.
struct BothWays {
  const char* what;
  std::function<void(TLogItem&)> record;
  // Only the listed fields are checked; an unlisted field may be present or absent.
  Fields fields;
  std::function<void(TLogItem&)> back;  // nullptr: comes back as it went
};

// From the first case: 08:30 JST on 2024-01-01 less nine hours is 23:30 on 2023-12-31, and the
// 09:10 end becomes 00:10 on 2024-01-01, so QSO_DATE_OFF is written. The times come back in UTC,
// so back rewrites the date, the times and the zone.
const BothWays kCases[] = {
    {"JST across midnight and the year's end",
     [](TLogItem& r) { r.Date = "2024-01-01"; r.StaTime = "08:30"; r.EndTime = "09:10"; r.JstUtc = "J"; },
     {{"QSO_DATE", "20231231"}, {"TIME_ON", "2330"}, {"QSO_DATE_OFF", "20240101"}, {"TIME_OFF", "0010"}},
     [](TLogItem& r) { r.Date = "2023-12-31"; r.StaTime = "23:30"; r.EndTime = "00:10"; r.JstUtc = "U"; }},
    {"JST in the day",
     [](TLogItem& r) { r.StaTime = "21:05"; r.EndTime = "21:15"; r.JstUtc = "J"; },
     {{"QSO_DATE", "20240312"}, {"TIME_ON", "1205"}, {"TIME_OFF", "1215"}},
     [](TLogItem& r) { r.StaTime = "12:05"; r.EndTime = "12:15"; r.JstUtc = "U"; }},
    {"an end before the start is on the next day",
     [](TLogItem& r) { r.StaTime = "23:50"; r.EndTime = "00:05"; },
     {{"QSO_DATE", "20240312"}, {"QSO_DATE_OFF", "20240313"}, {"TIME_OFF", "0005"}}, nullptr},
    {"portable area and reciprocal prefix",
     [](TLogItem& r) { r.Stroke = "3"; },
     {{"CALL", "JA1ABC/3"}, {"DXCC", "339"}}, nullptr},
    {"operating abroad", [](TLogItem& r) { r.Cross = "KH6"; r.JCCG = "1101"; },
     {{"CALL", "KH6/JA1ABC"}, {"DXCC", ""}, {"STATE", ""}},
     [](TLogItem& r) { r.JCCG = ""; }},
    {"Ogasawara is not Japan", [](TLogItem& r) { r.Stroke = "JD1"; r.JCCG = "1001"; },
     {{"CALL", "JA1ABC/JD1"}, {"DXCC", ""}, {"CNTY", ""}},
     [](TLogItem& r) { r.JCCG = ""; }},
    {"route JARL, card not sent", [](TLogItem& r) { r.QslRoute = RouteJarl; },
     {{"QSL_SENT", "Q"}, {"QSL_RCVD", "N"}, {"QSL_SENT_VIA", "B"}, {"QSL_VIA", ""}}, nullptr},
    {"route Direct, card sent and received",
     [](TLogItem& r) { r.QslRoute = RouteDirect; r.QslFlags = QslSent | QslReceived; },
     {{"QSL_SENT", "Y"}, {"QSL_RCVD", "Y"}, {"QSL_SENT_VIA", "D"}}, nullptr},
    {"route Manager", [](TLogItem& r) { r.QslRoute = RouteManager; r.Manager = "W1XYZ"; },
     {{"QSL_SENT_VIA", ""}, {"QSL_VIA", "W1XYZ"}}, nullptr},
    {"route NoQSL", [](TLogItem& r) { r.QslRoute = RouteNoQsl; },
     {{"QSL_SENT", "N"}, {"QSL_SENT_VIA", ""}}, nullptr},
    {"CW", [](TLogItem& r) { r.EmType = "CW"; }, {{"MODE", "CW"}, {"SUBMODE", ""}}, nullptr},
    {"LSB", [](TLogItem& r) { r.EmType = "LSB"; }, {{"MODE", "SSB"}, {"SUBMODE", "LSB"}}, nullptr},
    {"SSB", [](TLogItem& r) { r.EmType = "SSB"; }, {{"MODE", "SSB"}, {"SUBMODE", ""}}, nullptr},
    {"AM", [](TLogItem& r) { r.EmType = "AM"; }, {{"MODE", "AM"}}, nullptr},
    {"FM", [](TLogItem& r) { r.EmType = "FM"; }, {{"MODE", "FM"}}, nullptr},
    {"RTTY", [](TLogItem& r) { r.EmType = "RTTY"; }, {{"MODE", "RTTY"}}, nullptr},
    {"SSTV", [](TLogItem& r) { r.EmType = "SSTV"; }, {{"MODE", "SSTV"}}, nullptr},
    {"FT8", [](TLogItem& r) { r.EmType = "FT8"; }, {{"MODE", "FT8"}}, nullptr},
    {"FT4", [](TLogItem& r) { r.EmType = "FT4"; }, {{"MODE", "MFSK"}, {"SUBMODE", "FT4"}}, nullptr},
    {"PSK31", [](TLogItem& r) { r.EmType = "PSK31"; }, {{"MODE", "PSK"}, {"SUBMODE", "PSK31"}}, nullptr},
    {"D-STAR", [](TLogItem& r) { r.EmType = "DSTAR"; },
     {{"MODE", "DIGITALVOICE"}, {"SUBMODE", "DSTAR"}}, nullptr},
    {"the old name A3J", [](TLogItem& r) { r.EmType = "A3J"; }, {{"MODE", "SSB"}},
     [](TLogItem& r) { r.EmType = "SSB"; }},
    {"a ward", [](TLogItem& r) { r.JCCG = "100101"; },
     {{"DXCC", "339"}, {"STATE", "10"}, {"CNTY", "100101"}}, nullptr},
    {"a city", [](TLogItem& r) { r.JCCG = "1101"; }, {{"STATE", "11"}, {"CNTY", "1101"}}, nullptr},
    {"a gun", [](TLogItem& r) { r.JCCG = "01006"; }, {{"STATE", "01"}, {"CNTY", "01006"}}, nullptr},
    {"a town", [](TLogItem& r) { r.JCCG = "01006A"; }, {{"STATE", "01"}, {"CNTY", "01006A"}}, nullptr},
    {"a prefecture", [](TLogItem& r) { r.JCCG = "47"; }, {{"STATE", "47"}, {"CNTY", ""}}, nullptr},
    {"a DX entity",
     [](TLogItem& r) { r.Call = "W1AW"; r.JCCG = "K"; r.HisQTH = "Newington"; },
     {{"CALL", "W1AW"}, {"DXCC", ""}, {"STATE", ""}, {"CNTY", ""}, {"QTH", "Newington"}},
     [](TLogItem& r) { r.JCCG = ""; }},
    {"own place", [](TLogItem& r) { r.MyJCCG = "0901"; r.MyGrid = "PM86UO"; },
     {{"MY_DXCC", "339"}, {"MY_STATE", "09"}, {"MY_CNTY", "0901"}, {"MY_GRIDSQUARE", "PM86UO"}},
     nullptr},
    {"a frequency inside its band", [](TLogItem& r) { r.Freq = "7.025"; },
     {{"FREQ", "7.025"}, {"BAND", "40m"}}, nullptr},
    {"6 m above 52 MHz", [](TLogItem& r) { r.Freq = "52.525"; }, {{"FREQ", "52.525"}, {"BAND", "6m"}}, nullptr},
    {"80 m at 3.805 MHz", [](TLogItem& r) { r.Freq = "3.805"; }, {{"FREQ", "3.805"}, {"BAND", "80m"}}, nullptr},
    {"an FT8 frequency to the Hz", [](TLogItem& r) { r.Freq = "14.074123"; },
     {{"FREQ", "14.074123"}, {"BAND", "20m"}}, nullptr},
    {"the log's name of the 17 m band", [](TLogItem& r) { r.Freq = "18"; },
     {{"FREQ", ""}, {"BAND", "17m"}}, nullptr},
    {"the log's name of the 23 cm band", [](TLogItem& r) { r.Freq = "1200"; },
     {{"FREQ", ""}, {"BAND", "23cm"}}, nullptr},
    {"reports, power, locator and texts",
     [](TLogItem& r) {
       r.HisRst = "599"; r.MyRst = "579"; r.OutPut = "50"; r.Grid = "PM95VQ";
       r.HisName = "Taro"; r.HisQTH = "Chiyoda"; r.HisRig = "IC-7300"; r.CardRmks = "TNX";
       // The memo's CR LF goes out unchanged in NOTES and comes back unchanged.
       r.Rmks = "QRP"; r.Memo = "line 1\r\nline 2"; r.MyQTH = "Nagano"; r.MyRig = "FT-991A";
       r.MyAnt = "GP";
     },
     {{"RST_SENT", "599"}, {"RST_RCVD", "579"}, {"TX_PWR", "50"}, {"GRIDSQUARE", "PM95VQ"},
      {"NAME", "Taro"}, {"QTH", "Chiyoda"}, {"RIG", "IC-7300"}, {"QSLMSG", "TNX"},
      {"COMMENT", "QRP"}, {"NOTES", "line 1\r\nline 2"}, {"MY_CITY", "Nagano"},
      {"MY_RIG", "FT-991A"}, {"MY_ANTENNA", "GP"}},
     nullptr},
    {"Japanese texts", [](TLogItem& r) { r.HisName = SJ("山田"); r.Memo = SJ("晴れ\r\n風強し"); },
     {{"NAME", SJ("山田")}, {"NOTES", SJ("晴れ\r\n風強し")}}, nullptr},
};

TEST(AdifMappingTest, EachCaseGoesOutAndComesBack) {
  for (const BothWays& c : kCases) {
    // All cases run inside one test, so the trace names the case behind any failure.
    SCOPED_TRACE(c.what);
    TLogItem record = Contact();
    c.record(record);
    const Fields fields = Exported(record);
    for (const auto& [name, value] : c.fields) {
      // An empty expected value means the field must be absent. gtest evaluates the streamed
      // fields.at only on failure, which is when the field exists. For the other branch,
      // "(absent)" stands in so that a missing field shows as a mismatch instead of throwing from
      // at.
      if (value.empty())
        EXPECT_EQ(fields.count(name), 0u) << name << " = " << fields.at(name);
      else
        EXPECT_EQ(fields.count(name) ? fields.at(name) : "(absent)", value) << name;
    }
    // The expectation starts as the record that went out, and back applies what the trip changes,
    // such as the move to UTC or a dropped JCCG.
    TLogItem expected = record;
    if (c.back) c.back(expected);
    // The import reads the whole exported map, so fields a case did not list make the trip too.
    const TLogItem back = Imported(fields);
    EXPECT_TRUE(back.SameData(expected));
    // Each text member is compared on its own, so a failure shows the differing value. The route
    // and flags are checked separately as well.
    for (auto m : TLogItem::TextMembers())
      EXPECT_EQ(back.*m, expected.*m);
    EXPECT_EQ(back.QslRoute, expected.QslRoute);
    EXPECT_EQ(back.QslFlags, expected.QslFlags);
  }
}

TEST(AdifMappingTest, WhatTheExportCannotCarryIsCountedNotGuessed) {
  TLogItem record = Contact();
  // Four values the export cannot write: an unknown mode, a frequency that is not a number, a
  // power with a unit and a five-character locator.
  record.EmType = "V3";
  record.Freq = "seven";
  record.OutPut = "100W";
  record.Grid = "PM95V";
  AdifExportTally tally;
  const Fields fields = Exported(record, &tally);
  EXPECT_EQ(fields.count("MODE") + fields.count("FREQ") + fields.count("BAND") +
                fields.count("TX_PWR") + fields.count("GRIDSQUARE"),
            0u);
  // The mode is counted apart from the other three values and its text is kept. The record itself
  // is still written, so written is 1.
  EXPECT_EQ(tally.unknownModes, 1u);
  EXPECT_EQ(tally.unknownModeTexts, std::vector<std::string>{"V3"});
  EXPECT_EQ(tally.badValues, 3u);
  EXPECT_EQ(tally.written, 1u);

  // Each spoiler breaks something the record cannot go out without: no call, a day February lacks,
  // no start time, a date before 1930, or a call in full-width letters. Each one makes the whole
  // record unreadable, and nothing is written.
  for (auto spoil : std::initializer_list<std::function<void(TLogItem&)>>{
           [](TLogItem& r) { r.Call = ""; }, [](TLogItem& r) { r.Date = "2024-02-30"; },
           [](TLogItem& r) { r.StaTime = ""; }, [](TLogItem& r) { r.Date = "1929-12-31"; },
           [](TLogItem& r) { r.Call = SJ("ＪＡ１"); }}) {
    TLogItem bad = Contact();
    spoil(bad);
    AdifExportTally t;
    EXPECT_TRUE(Exported(bad, &t).empty());
    EXPECT_EQ(t.unreadable, 1u);
    EXPECT_EQ(t.written, 0u);
  }
}

TEST(AdifMappingTest, WhatOtherLoggersWrite) {
  // On frequencies, a numeric FREQ is kept even when it fits no band (14074). A FREQ that is not a
  // number (14,074) gives way to the band's value, 14 for 20m.
  struct Case {
    const char* what;
    // On places, with STATE 13 a CNTY of 1301 is kept while 1101 falls back to 13. A STATE in ISO
    // form such as JP-13, or a US county, gives no place at all.
    Fields fields;
    std::function<void(const TLogItem&)> check;
  } cases[] = {
      {"seconds are dropped, lower case is raised",
       {{"TIME_ON", "123456"}, {"MODE", "ft8"}, {"CALL", "ja1abc"}},
       [](const TLogItem& r) { EXPECT_EQ(r.StaTime, "12:34"); EXPECT_EQ(r.EmType, "FT8"); EXPECT_EQ(r.Call, "JA1ABC"); }},
      {"the submode is the log's mode", {{"MODE", "SSB"}, {"SUBMODE", "USB"}},
       [](const TLogItem& r) { EXPECT_EQ(r.EmType, "USB"); }},
      {"a band without a frequency", {{"BAND", "20M"}},
       [](const TLogItem& r) { EXPECT_EQ(r.Freq, "14"); }},
      {"a frequency outside every band is kept", {{"FREQ", "14074"}, {"BAND", "20m"}},
       [](const TLogItem& r) { EXPECT_EQ(r.Freq, "14074"); }},
      {"a frequency that is not a number gives way to the band", {{"FREQ", "14,074"}, {"BAND", "20m"}},
       [](const TLogItem& r) { EXPECT_EQ(r.Freq, "14"); }},
      {"TIME_OFF without QSO_DATE_OFF", {{"TIME_ON", "2350"}, {"TIME_OFF", "0010"}},
       [](const TLogItem& r) { EXPECT_EQ(r.EndTime, "00:10"); }},
      {"M is taken on import", {{"QSL_SENT_VIA", "m"}},
       [](const TLogItem& r) { EXPECT_EQ(r.QslRoute, RouteManager); }},
      {"I means do not send", {{"QSL_SENT", "I"}},
       [](const TLogItem& r) { EXPECT_EQ(r.QslRoute, RouteNoQsl); }},
      {"nothing said is the bureau", {},
       [](const TLogItem& r) { EXPECT_EQ(r.QslRoute, RouteJarl); EXPECT_EQ(r.QslFlags, 0); }},
      {"V is received", {{"QSL_RCVD", "V"}},
       [](const TLogItem& r) { EXPECT_EQ(r.QslFlags, QslReceived); }},
      {"the international text wins", {{"NAME", "Yamada"}, {"NAME_INTL", SJ("山田")}},
       [](const TLogItem& r) { EXPECT_EQ(r.HisName, SJ("山田")); }},
      {"line breaks of a memo become CR LF", {{"NOTES", "a\nb\rc\r\nd"}},
       [](const TLogItem& r) { EXPECT_EQ(r.Memo, "a\r\nb\r\nc\r\nd"); }},
      {"a prefecture alone", {{"DXCC", "339"}, {"STATE", "10"}},
       [](const TLogItem& r) { EXPECT_EQ(r.JCCG, "10"); }},
      {"no DXCC, but a Japanese call", {{"STATE", "13"}, {"CNTY", "1301"}},
       [](const TLogItem& r) { EXPECT_EQ(r.JCCG, "1301"); }},
      {"a CNTY of another prefecture gives way to the STATE", {{"STATE", "13"}, {"CNTY", "1101"}},
       [](const TLogItem& r) { EXPECT_EQ(r.JCCG, "13"); }},
      {"a US county is no Japanese place",
       {{"CALL", "W1AW"}, {"DXCC", "291"}, {"STATE", "CT"}, {"CNTY", "CT,Hartford"}},
       [](const TLogItem& r) { EXPECT_EQ(r.JCCG, ""); }},
      {"the ISO order is not JARL's", {{"DXCC", "339"}, {"STATE", "JP-13"}},
       [](const TLogItem& r) { EXPECT_EQ(r.JCCG, ""); }},
      {"own place from MY_CNTY", {{"MY_STATE", "10"}, {"MY_CNTY", "100101"}},
       [](const TLogItem& r) { EXPECT_EQ(r.MyJCCG, "100101"); }},
      {"a call with both prefix and portable area", {{"CALL", "KH6/JA1ABC/P"}},
       [](const TLogItem& r) { EXPECT_EQ(r.Cross, "KH6"); EXPECT_EQ(r.Call, "JA1ABC"); EXPECT_EQ(r.Stroke, "P"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the minimum AdifToRecord takes: call, date and start time. A case's
    // fields override these by name, so the first case's lower-case call replaces JA1ABC.
    Fields fields = {{"CALL", "JA1ABC"}, {"QSO_DATE", "20240312"}, {"TIME_ON", "1230"}};
    for (const auto& [name, value] : c.fields) fields[name] = value;
    const TLogItem r = Imported(fields);
    // Whatever a case supplies, the import marks the record as UTC.
    EXPECT_EQ(r.JstUtc, "U");
    c.check(r);
  }
}

TEST(AdifMappingTest, RecordsThatCannotBeTakenSayWhy) {
  // A blank CALL counts as missing. A dashed date is refused just as an impossible month or a year
  // before 1930 is, and 2460 is refused because its minutes pass 59.
  const std::pair<Fields, const char*> cases[] = {
      {{{"QSO_DATE", "20240312"}}, "CALL がありません"},
      {{{"CALL", "  "}, {"QSO_DATE", "20240312"}}, "CALL がありません"},
      {{{"CALL", "JA1ABC"}}, "QSO_DATE がありません"},
      {{{"CALL", "JA1ABC"}, {"QSO_DATE", "20241301"}}, "QSO_DATE '20241301' は正しい日付ではありません"},
      {{{"CALL", "JA1ABC"}, {"QSO_DATE", "19291231"}}, "QSO_DATE '19291231' は正しい日付ではありません"},
      {{{"CALL", "JA1ABC"}, {"QSO_DATE", "2024-03-12"}}, "QSO_DATE '2024-03-12' は正しい日付ではありません"},
      {{{"CALL", "JA1ABC"}, {"QSO_DATE", "20240312"}, {"TIME_ON", "2460"}},
       "TIME_ON '2460' は正しい時刻ではありません"},
  };
  for (const auto& [fields, reason] : cases) {
    // Passing why makes Imported hand back the reason instead of failing on it; the returned
    // record is not examined.
    std::string why;
    Imported(fields, &why);
    EXPECT_EQ(why, reason);
  }
}

}  // namespace
}  // namespace zurozi
