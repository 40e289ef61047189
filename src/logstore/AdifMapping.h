// How a record of the log becomes an ADIF record and back.
//
// Export (the station worked, in UTC):
//   CALL          Cross/Call/Stroke as worked (JA1ABC/3, KH6/JA1ABC)
//   QSO_DATE, TIME_ON, QSO_DATE_OFF, TIME_OFF
//                 in UTC: a JST record is moved back 9 hours, across midnight and year ends;
//                 an end time earlier than the start time is on the next day
//   FREQ, BAND    a frequency inside an ADIF band goes out as written with its band; a text
//                 the log's band slots read as a band ("18", "1200") gives the band alone
//   MODE, SUBMODE from the mode text by ADIF's enumeration (LSB is SSB/LSB); others reported
//   RST_SENT      HisRst (the report given)        RST_RCVD  MyRst
//   TX_PWR        OutPut, when it is a number
//   GRIDSQUARE    Grid                             MY_GRIDSQUARE  MyGrid (locators only)
//   NAME, QTH, RIG, QSLMSG, COMMENT, NOTES
//                 HisName, HisQTH, HisRig, CardRmks, Rmks, Memo
//   MY_CITY, MY_RIG, MY_ANTENNA   MyQTH, MyRig, MyAnt
//   QSL_SENT      Y when the card is sent, N for the route NoQSL, else Q (queued)
//   QSL_RCVD      Y when the card is received, else N
//   QSL_SENT_VIA  B for JARL (bureau), D for Direct; none for Manager (ADIF reads M only on
//                 import) and NoQSL
//   QSL_VIA       Manager
//   DXCC, STATE, CNTY   339 and the place of JCCG, for a station worked in Japan
//   MY_DXCC, MY_STATE, MY_CNTY   339 and the place of MyJCCG, when it is a Japanese place
// Import is the reverse, in UTC (JstUtc "U"), the international value of a field preferred.
// The route comes from QSL_SENT_VIA (B, D, M), else Manager when QSL_VIA is given, else
// NoQSL when QSL_SENT is N or I (do not send), else JARL. JCCG comes from CNTY, else STATE,
// for a station in Japan (DXCC 339, or no DXCC and a Japanese call).
// Not carried: HisHome, HisAnt, MyStroke, CalledBy, QrpFlags, the exclusion from Wkd/Cfm,
// the place of a DX station and the card images.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "logstore/AdifFields.h"
#include "logstore/TLogItem.h"

namespace zurozi {

// What an export left out, counted over the whole run and reported once.
struct AdifExportTally {
  std::size_t written = 0;         // QSOs written
  std::size_t deleted = 0;         // deleted records, not written
  std::size_t unreadable = 0;      // no call, or a date or start time that is not one: not written
  std::size_t unknownModes = 0;    // records written without a mode: it is not ADIF's
  std::vector<std::string> unknownModeTexts;  // the first few of those modes, each once (CP932)
  std::size_t badValues = 0;       // a frequency, power or locator not in ADIF's form, or a
                                   // text holding control characters: left out
  std::size_t nonAsciiFields = 0;  // texts an ADI file cannot hold: left out
};

// The ADIF record of a log record; false, with nothing filled, when the record has no call
// or its date or start time cannot be read (counted as unreadable).
bool RecordToAdif(const TLogItem& item, AdifRecord& out, AdifExportTally& tally);

// Fills a fresh log record from an ADIF record and normalises it as every import does. A
// record without a call, or whose date or start time is not one, is refused: the reason
// (CP932) is returned, and the empty text on success.
std::string AdifToRecord(const AdifRecord& in, TLogItem& out);

// The record's start in UTC, in minutes since 0001-01-01 (a JST record moved back 9 hours);
// nothing when its date or start time cannot be read.
std::optional<long> UtcStartMinute(const TLogItem& item);

// CALL as worked: the reciprocal prefix, the call and the portable area joined with "/".
std::string WorkedCall(const TLogItem& item);

// CALL split back at its "/": the longest part (the first of equals) is the call, the parts
// before it the prefix, the parts after it the portable area.
void SplitWorkedCall(std::string_view worked, TLogItem& item);

}  // namespace zurozi
