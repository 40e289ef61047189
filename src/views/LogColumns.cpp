/*
 * Builds a fixed table of the 33 log columns once: each has a CP932 title, a width template and a
 * repeat count. It also turns a record into each column's cell text. LogCellText maps a grid row
 * and display column through the shared ColumnOrder to a logical column. It handles the title row,
 * the new-entry row and deleted records before it reaches LogColumnText. The table's entries refer
 * to function-local statics, so the references stay valid for the program's whole run.
 */
#include "views/LogColumns.h"

#include <array>
#include <cstdio>

#include "logstore/RecordText.h"
#include "logstore/TLogItem.h"
#include "text/Cp932Convert.h"
#include "views/ColumnOrder.h"

namespace zurozi {

namespace {

// ASCII titles need no conversion, because ASCII bytes are the same in CP932.
std::string Ascii(const char* text) { return text; }

// The catalogue, built once: titles and templates converted from the UTF-8 literals.
const std::array<LogColumn, ColumnOrder::kCount>& Catalogue() {
  // One full-width character, repeated to size the free-text columns: the place column is 15 of
  // them wide.
  static const std::string kKanji = SJ("漢");
  static const std::string kDigits8 = "00000000", kOneM = "M", kStar = "*", kDate = "0000-00-00",
                           kTime = "00000", kUtc = "UTC", kCall = "MMMMMMM/MMMM", kRst = "599",
                           kFreq = "0000000", kMode = "MMMM", kJcc = "00000M0", kGrid = "MM00MM",
                           kPower = "0000", kManager = "MMMMMMM", kQrp = "MMMMMM", kArea = "MMM";
  // Indexed by logical column, so the order must match the case numbers of LogColumnText.
  static const std::array<std::string, ColumnOrder::kCount> titles = {
      Ascii("No."),        Ascii("Q"),          Ascii("S"),
      Ascii("R"),          SJ("日付"),          SJ("開始"),
      Ascii("J/U"),        SJ("ｺｰﾙｻｲﾝ"),        Ascii("His"),
      Ascii("My"),         SJ("周波数"),        SJ("形式"),
      SJ("名前"),          SJ("運用場所"),      Ascii("JCC/JCG"),
      SJ("ｸﾞﾘｯﾄﾞ"),        SJ("出力"),          SJ("終了"),
      SJ("ﾏﾈｰｼﾞｬｰ"),       SJ("呼出／応答"),    Ascii("HisQRP"),
      Ascii("MyQRP"),      SJ("相手常置場所"),  SJ("相手無線機"),
      SJ("相手アンテナ"),  SJ("カードメッセージ"), SJ("備　　考"),
      SJ("当方移動地"),    Ascii("JCC/JCG"),    SJ("ｸﾞﾘｯﾄﾞ"),
      SJ("ｴﾘｱ"),           SJ("当方無線機"),    SJ("当方アンテナ")};
  // LogColumn holds references, so each title and template it names must be a static that outlives
  // the table; entry i pairs titles[i] with its template and repeat.
  static const std::array<LogColumn, ColumnOrder::kCount> columns = {{
      {titles[0], kDigits8, 1},  {titles[1], kOneM, 1},     {titles[2], kStar, 1},
      {titles[3], kStar, 1},     {titles[4], kDate, 1},     {titles[5], kTime, 1},
      {titles[6], kUtc, 1},      {titles[7], kCall, 1},     {titles[8], kRst, 1},
      {titles[9], kRst, 1},      {titles[10], kFreq, 1},    {titles[11], kMode, 1},
      {titles[12], kKanji, 6},   {titles[13], kKanji, 15},  {titles[14], kJcc, 1},
      {titles[15], kGrid, 1},    {titles[16], kPower, 1},   {titles[17], kTime, 1},
      {titles[18], kManager, 1}, {titles[19], kKanji, 6},   {titles[20], kQrp, 1},
      {titles[21], kQrp, 1},     {titles[22], kKanji, 15},  {titles[23], kKanji, 20},
      {titles[24], kKanji, 20},  {titles[25], kKanji, 60},  {titles[26], kKanji, 125},
      {titles[27], kKanji, 15},  {titles[28], kJcc, 1},     {titles[29], kGrid, 1},
      {titles[30], kArea, 1},    {titles[31], kKanji, 20},  {titles[32], kKanji, 20},
  }};
  return columns;
}

// A blank of the same one-byte width keeps unset flag columns aligned.
std::string Mark(bool set) { return set ? "*" : " "; }

// "QRPp" for the milliwatt bit, "QRP " for the QRP bit, else four blanks.
std::string QrpText(std::uint16_t flags, std::uint16_t qrpBit, std::uint16_t qrppBit) {
  // The milliwatt bit is tested first, so a record with both bits set shows "QRPp".
  if (flags & qrppBit) return "QRPp";
  if (flags & qrpBit) return "QRP ";
  return "    ";
}

}  // namespace

const LogColumn& LogColumnAt(int logical) { return Catalogue()[logical]; }

std::string LogColumnText(int logical, const TLogItem& r) {
  switch (logical) {
    case 0: {
      char buffer[16];
      // "%8d" right-aligns to eight characters, the width of kDigits8: 42 becomes six blanks then
      // "42".
      std::snprintf(buffer, sizeof buffer, "%8d", static_cast<int>(r.RecNo));
      return buffer;
    }
    case 1: return std::string(1, QslRouteLetter(r.QslRoute, 0));
    case 2: return Mark(r.QslFlags & QslSent);
    case 3: return Mark(r.QslFlags & QslReceived);
    case 4: return r.Date;
    case 5: return r.StaTime;
    case 6: return ZoneName(r.JstUtc);
    case 7: return FormatCallArea(r.Cross, r.Call, r.Stroke);
    case 8: return r.HisRst;
    case 9: return r.MyRst;
    // Left-padded to seven characters, the width of kFreq: "7050" becomes "   7050". Longer
    // strings are kept whole.
    case 10: return r.Freq.size() < 7 ? std::string(7 - r.Freq.size(), ' ') + r.Freq : r.Freq;
    case 11: return r.EmType;
    case 12: return r.HisName;
    case 13: return r.HisQTH;
    case 14: return r.JCCG;
    case 15: return r.Grid;
    case 16: return r.OutPut;
    case 17: return r.EndTime;
    case 18: return r.Manager;
    case 19: return r.CalledBy;
    // HisQRP uses bits 0 and 1 of QrpFlags; MyQRP below uses bits 2 and 3.
    case 20: return QrpText(r.QrpFlags, 1u << 0, 1u << 1);
    case 21: return QrpText(r.QrpFlags, 1u << 2, 1u << 3);
    case 22: return r.HisHome;
    case 23: return r.HisRig;
    case 24: return r.HisAnt;
    case 25: return r.CardRmks;
    case 26: return r.Rmks;
    case 27: return r.MyQTH;
    case 28: return r.MyJCCG;
    case 29: return r.MyGrid;
    case 30: return r.MyStroke;
    case 31: return r.MyRig;
    case 32: return r.MyAnt;
    // Any logical number outside 0 to 32 gives an empty cell.
    default: return {};
  }
}

std::string LogCellText(int displayColumn, std::size_t row, std::size_t recordCount,
                        const TLogItem* record, const ColumnOrder& order) {
  // This check must come before order.At, which indexes without a bounds check.
  if (displayColumn < 0 || displayColumn >= ColumnOrder::kCount) return {};
  // Titles follow the display order, so a dragged column takes its title along.
  if (row == 0) return LogColumnAt(order.At(displayColumn)).title;
  // The row after the records, or a row with no record, is the new-entry row; only display column
  // 0 shows its label.
  if (row > recordCount || record == nullptr)
    return displayColumn == 0 ? SJ("新規追加") : std::string();
  // A deleted record still takes its row but shows only the marker.
  if (record->IsDeleted()) return displayColumn == 0 ? SJ("削　　除") : std::string();
  return LogColumnText(order.At(displayColumn), *record);
}

}  // namespace zurozi
