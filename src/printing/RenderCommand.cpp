/*
 * Turns one placed layout item into the text it prints for one QSO record. RenderCommand picks the
 * raw value by the item's command number from the record, the PrintStation in the context and
 * small formatting rules. PostProcess then applies the item's full-width, slashed-zero and length
 * options in a fixed order. PrintedValue chains the two steps.
 */
#include "printing/RenderCommand.h"

#include <cstdio>

#include "common/ZError.h"
#include "entry/CallSign.h"
#include "logstore/DateTimeText.h"
#include "logstore/RecordText.h"
#include "places/BandIndex.h"
#include "printing/CommandCatalogue.h"
#include "printing/DateMask.h"
#include "printing/PrintText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

// fmt must take exactly one %s; the 64-byte buffer holds every result for texts under 40 bytes.
std::string Format(const char* fmt, const std::string& s) {
  char buf[64];
  if (s.size() >= 40) return s;  // longer texts need no padding in any of the formats used
  std::snprintf(buf, sizeof buf, fmt, s.c_str());
  return buf;
}

// With "%6ld", record number 42 prints as "    42".
std::string FormatNumber(const char* fmt, long n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, n);
  return buf;
}

std::string CharAt(const std::string& s, std::size_t pos) {
  return pos < s.size() ? s.substr(pos, 1) : std::string();
}

// Rule A: the partner's portable area, "%-4s" padded.
std::string PartnerArea(const TLogItem& r) {
  // The "/" is added even when only one side is set: a Stroke of "13" with no Cross gives "/13 ".
  if (r.Cross.empty() && r.Stroke.empty()) return "    ";
  return Format("%-4s", r.Cross + "/" + r.Stroke);
}

// Rule B: the own portable area.
std::string OwnArea(const TLogItem& r) { return r.MyStroke.empty() ? "" : "/" + r.MyStroke; }

// Rule C: the call the card is routed to.
std::string TransferCall(const TLogItem& r) {
  if (r.QslRoute == RouteDirect) return "";
  if (r.QslRoute == RouteManager) return r.Manager;
  // Every route that is neither direct nor via a manager is sent to the partner's own call, padded
  // to 7 bytes.
  return Format("%-7s", r.Call);
}

// Rule D: bit `qrp` for QRP, the next bit for QRPp.
std::string QrpText(std::uint16_t flags, int qrp) {
  // The higher bit is tested first, so a record with both bits set prints "QRPp". Command 10 reads
  // bits 2 and 3.
  if (flags & (1u << (qrp + 1))) return "QRPp";
  if (flags & (1u << qrp)) return "QRP ";
  return "    ";
}

// Rule E: the mode occurs in the list text.
bool InModeList(const TLogItem& r, const std::string& list) {
  // This is a plain substring search in the list text: "CW" matches a list "CW SSB".
  return !r.EmType.empty() && list.find(r.EmType) != std::string::npos;
}

// Rule G: the own rig or antenna of the record's band, unless the record names its own.
std::string OwnEquipment(const TLogItem& r, const std::string& recordValue,
                         const std::vector<std::string>& home, const std::vector<std::string>& out) {
  if (!recordValue.empty()) return recordValue;
  const auto band = BandIndex(r.Freq);
  if (!band) return "";
  // The home lists are used when the record has no MyQTH and the portable lists otherwise. A band
  // slot past the end of the list prints nothing.
  const auto& list = r.MyQTH.empty() ? home : out;
  return static_cast<std::size_t>(*band) < list.size() ? list[*band] : "";
}

// Rule H. A stored date or time that is not one prints as it is stored.
std::string MaskedDate(const std::string& date, const std::string& mask) {
  if (date.empty()) return "";
  try {
    const std::string d = NormalizeDate(date);
    // The normalized date is read at the fixed offsets 0, 5 and 8. A conversion error from either
    // step falls back to the stored text.
    const DateTime v{ParseDecimal(d.substr(0, 4)), ParseDecimal(d.substr(5, 2)),
                     ParseDecimal(d.substr(8, 2)), 0, 0, 0};
    return FormatMask(mask, v);
  } catch (const EConvertError&) {
    return date;
  }
}

std::string MaskedTime(const std::string& time, const std::string& mask) {
  if (time.empty()) return "";
  // Appending ":00" supplies a seconds field for "hh:mm": "12:34" reads as 12, 34 and 0.
  // "12:34:56" reads its seconds up to the added colon, giving 56.
  const std::string t = time + ":00";
  const std::size_t c1 = t.find(':');
  const std::size_t c2 = t.find(':', c1 + 1);
  DateTime v = kZeroDate;
  v.hour = ParseDecimal(t.substr(0, c1));
  v.minute = ParseDecimal(t.substr(c1 + 1, c2 - c1 - 1));
  v.second = ParseDecimal(t.substr(c2 + 1, t.find(':', c2 + 1) - c2 - 1));
  for (char ch : time)
    if (!((ch >= '0' && ch <= '9') || ch == ':' || ch == ' ')) return time;
  if (v.hour < 0 || v.hour > 23 || v.minute < 0 || v.minute > 59 || v.second < 0 || v.second > 59)
    return time;
  return FormatMask(mask, v);
}

}  // namespace

bool ConditionHolds(int condition, const TLogItem& r) {
  switch (condition) {
    case 1: return !text::TrimSpaces(PartnerArea(r)).empty();
    case 2: return !text::TrimSpaces(r.MyQTH + r.MyStroke + r.MyJCCG + r.MyGrid).empty();
    case 3: return ClubStation(r.Call);
    case 4: return r.QslRoute == RouteManager;
    default: return true;
  }
}

// Commands 0 and 11 to 22 print the item's own HalfText when their flag or condition holds.
// hasCall makes the QSL and time-zone commands print nothing for a record without a call.
std::string RenderCommand(const TLogItem& r, const TPrnCommand& item, const RenderContext& ctx) {
  const PrintStation& st = ctx.station;
  const bool hasCall = !r.Call.empty();
  const bool received = (r.QslFlags & QslReceived) != 0;
  const int n = item.Command();
  const std::string& own = item.HalfText;
  switch (n) {
    case 0: return ConditionHolds(item.Condition, r) ? own : "";
    case 1: return FormatNumber("%6ld", r.RecNo);
    case 2: return Format("%-7s", r.Call);
    case 3: {
      const std::string call = Format("%-7s", r.Call);
      // With no Cross, the call comes before the area; otherwise the area comes first.
      return r.Cross.empty() ? call + PartnerArea(r) : PartnerArea(r) + call;
    }
    case 4: return Format("%-7s", st.OwnCall);
    case 5: return Format("%-7s", st.OwnCall) + OwnArea(r);
    case 6: return TransferCall(r);
    case 7: return PartnerArea(r);
    case 8: return OwnArea(r);
    case 9: return QrpText(r.QrpFlags, 0);
    case 10: return QrpText(r.QrpFlags, 2);
    case 11: case 12: case 13: case 14: case 15: case 16:
      // Commands 11 to 16 test mode lists 0 to 5 in turn.
      return InModeList(r, ModeListAt(st.ModeLists, n - 11)) ? own : "";
    case 17: return hasCall && !r.IsUtc() ? own : "";
    case 18: return hasCall && r.IsUtc() ? own : "";
    case 19: return hasCall && !received ? own : "";
    case 20: case 22: return hasCall && received ? own : "";
    case 21: return hasCall && (r.QslFlags & QslSent) ? own : "";
    case 23: return hasCall ? ZoneName(r.JstUtc) : "";
    case 24: return r.HisName;
    case 25:
      // A log layout always prints HisQTH; a card prints it only when the item's condition holds.
      return ctx.use == LayoutUse::Log || ConditionHolds(item.Condition, r) ? r.HisQTH : "";
    case 26: return r.HisHome;
    case 27: return r.MyQTH;
    case 28: return r.HisRig;
    case 29: return r.HisAnt;
    case 30: return OwnEquipment(r, r.MyRig, st.Rig, st.OutRig);
    case 31: return OwnEquipment(r, r.MyAnt, st.Ant, st.OutAnt);
    case 32: return r.Rmks;
    case 33: return MaskedDate(r.Date, item.Mask());
    case 34: return MaskedTime(r.StaTime, item.Mask());
    case 35: return MaskedTime(r.EndTime, item.Mask());
    case 36: return r.HisRst;
    case 37: return r.MyRst;
    case 38: return Format("%7s", r.Freq);
    case 39: return r.EmType;
    case 40: return r.MyJCCG;
    case 41: return r.MyGrid;
    case 42: return hasCall ? (received ? "Tnx" : "Pse") : "";
    case 43: return r.JCCG;
    case 46: return std::string(1, QslRouteLetter(r.QslRoute, 0));
    case 47: return Format("%4s", r.OutPut);
    case 48: return r.Grid;
    case 49: case 50: case 51: case 52: case 53: case 54:
      // Commands 49 to 54 give characters 0 to 5 of the transfer call and command 60 gives
      // character 6. The %-7s padding makes a short call yield spaces rather than nothing.
      return CharAt(TransferCall(r), static_cast<std::size_t>(n - 49));
    // A HisRst of "599" gives '5', '9' and '9' for commands 57 to 59.
    case 57: case 58: case 59: return CharAt(r.HisRst, static_cast<std::size_t>(n - 57));
    case 60: return CharAt(TransferCall(r), 6);
    case 61: return r.Manager;
    case 65: return r.CardRmks;
    case 66: return r.CalledBy;
    case 68: return ClubStation(r.Call) ? r.HisName : "";
    case 74: return st.MyName;
    case 75: return st.MyAddress;
    case 76: return st.MyHomeJCCG;
    case 77: return st.MyHomeGrid;
    default: return "";
  }
}

std::string PostProcess(std::string value, const TPrnCommand& item, const RenderContext& ctx) {
  const int n = item.Command();
  if (item.Zen) value = ToFullWidth(value);
  // SlashZero replaces only full-width zeros, so in practice it changes a value only after Zen has
  // converted it.
  if (ctx.use == LayoutUse::Card && ctx.printZero && n >= 2 && n <= 8) value = SlashZero(value);
  // The cut comes last, so it counts the bytes of the full-width form: MaxLength 4 on a Zen "ABC"
  // (6 bytes) keeps two characters.
  if (IsLengthCut(n) && item.MaxLength() > 0) value = text::CutBytes(value, item.MaxLength());
  return value;
}

std::string PrintedValue(const TLogItem& r, const TPrnCommand& item, const RenderContext& ctx) {
  return PostProcess(RenderCommand(r, item, ctx), item, ctx);
}

}  // namespace zurozi::printing
