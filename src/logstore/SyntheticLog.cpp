/*
 * Makes made-up log records one at a time, drawing every choice through Below, with the splitmix64
 * stream in state_. Each Next advances a running minute count for the date and times. It then
 * builds either a DX record from kDx or a domestic one from kPlaces, and adds band, mode, reports
 * and QSL state from the fixed tables. Japanese texts are converted from UTF-8 to CP932 through
 * Sj. My rig and antenna come from serial_; my QTH, JCCG and grid are fixed values.
 */
#include "logstore/SyntheticLog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "logstore/DateTimeText.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// One domestic location: its name, JCCG number, grid locator and the call-area digit its calls
// get.
struct Place {
  const char* name;   // UTF-8
  const char* jccg;
  const char* grid;
  int area;
};

const Place kPlaces[] = {
    {"東京都千代田区", "100101", "PM95VQ", 1}, {"東京都世田谷区", "100112", "PM95TP", 1},
    {"神奈川県横浜市", "1101", "PM95SK", 1},   {"埼玉県さいたま市", "1308", "PM95RV", 1},
    {"千葉県千葉市", "1201", "PM95XO", 1},     {"群馬県前橋市", "1601", "PM96MJ", 1},
    {"静岡県静岡市", "1801", "PM84VX", 2},     {"愛知県名古屋市", "2001", "PM85KE", 2},
    {"大阪府大阪市", "2501", "PM74RQ", 3},     {"京都府京都市", "2201", "PM75RA", 3},
    {"兵庫県神戸市", "2701", "PM74OQ", 3},     {"広島県広島市", "3401", "PM64RJ", 4},
    {"岡山県岡山市", "3301", "PM64XP", 4},     {"香川県高松市", "3601", "PM74AH", 5},
    {"愛媛県松山市", "3801", "PM63KT", 5},     {"福岡県福岡市", "4001", "PM53FO", 6},
    {"熊本県熊本市", "4301", "PM52OT", 6},     {"沖縄県那覇市", "4701", "PL36TF", 6},
    {"宮城県仙台市", "0301", "QM08KG", 7},     {"青森県青森市", "0201", "QN00TT", 7},
    {"北海道札幌市", "0101", "QN02TX", 8},     {"北海道旭川市", "0102", "QN03XS", 8},
    {"石川県金沢市", "2901", "PM86DN", 9},     {"富山県富山市", "2801", "PM86LQ", 9},
    {"長野県長野市", "0901", "PM86UO", 0},     {"新潟県新潟市", "0801", "PM97FV", 0},
    {"北海道虻田郡", "01006", "QN02QM", 8},    {"長野県北佐久郡", "09003", "PM96BH", 0},
};

const char* const kSurnames[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村",
                                 "小林", "加藤", "吉田", "山田", "佐々木", "山口", "松本", "井上",
                                 "ｻﾄｳ", "ﾀﾅｶ"};
const char* const kGiven[] = {"太郎", "一郎", "健", "誠", "博", "茂", "清", "明美", "洋子", "学"};

struct DxStation {
  const char* prefix;
  const char* qth;
};
// Each DX prefix comes with the QTH text used for it.
const DxStation kDx[] = {{"W", "USA"},      {"K", "USA"},         {"VK", "Australia"},
                         {"DL", "Germany"}, {"BV", "Taiwan"},     {"HL", "Korea"},
                         {"UA", "Russia"},  {"ZL", "New Zealand"}, {"F", "France"},
                         {"G", "England"},  {"VE", "Canada"},     {"BY", "China"}};

// One of the three modes is picked per record, so a mode listed more than once is weighted.
struct Band {
  const char* freq;
  const char* modes[3];
};
const Band kBands[] = {
    {"1.9", {"CW", "CW", "CW"}},      {"3.5", {"SSB", "CW", "LSB"}},
    {"7", {"SSB", "CW", "LSB"}},      {"10", {"CW", "CW", "RTTY"}},
    {"14", {"SSB", "CW", "USB"}},     {"18", {"SSB", "CW", "USB"}},
    {"21", {"SSB", "CW", "RTTY"}},    {"24", {"SSB", "CW", "USB"}},
    {"28", {"SSB", "FM", "CW"}},      {"50", {"SSB", "AM", "FM"}},
    {"144", {"FM", "SSB", "CW"}},     {"430", {"FM", "FM", "SSB"}},
    {"1200", {"FM", "FM", "SSTV"}},
};

const char* const kRigs[] = {"IC-7300", "FT-991A", "TS-590SG", "IC-9700", "FT-DX10", "TS-890S"};
const char* const kAnts[] = {"ﾀﾞｲﾎﾟｰﾙ", "3エレ八木", "GP", "ﾓｰﾋﾞﾙﾎｲｯﾌﾟ", "ﾃﾞﾙﾀﾙｰﾌﾟ"};
// The empty entries leave many records without remarks.
const char* const kRemarks[] = {"", "", "", "QRP", "移動運用", "コンテスト", "お久しぶり",
                                "初交信", "ｴｸｽﾍﾟﾃﾞｨｼｮﾝ"};
const char* const kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Every Japanese text goes through here, so the record holds CP932 bytes.
std::string Sj(const char* utf8) { return text::Utf8ToCp932(utf8); }

}  // namespace

std::uint64_t SyntheticLog::Random() {
  // splitmix64: small, fast and the same on every machine.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::unique_ptr<TLogItem> SyntheticLog::Next() {
  auto item = std::make_unique<TLogItem>();
  ++serial_;
  // The count only grows, by at least one minute each time, so dates and start times never go
  // backwards from one record to the next.
  minutes_ += 1 + Below(240);
  const bool dx = Below(100) < 15;

  // Date and time: from 1990-01-01 on.
  long day = DaysFromCivil(1990, 1, 1) + minutes_ / 1440;
  int y, mo, d;
  CivilFromDays(day, y, mo, d);
  item->Date = FormatDate(y, mo, d);
  char t[8];
  int start = static_cast<int>(minutes_ % 1440);
  std::snprintf(t, sizeof t, "%02d:%02d", start / 60, start % 60);
  item->StaTime = t;
  // The end time wraps at midnight without moving the date: start 1439 plus 2 gives 1441 % 1440 =
  // 1, so it ends at 00:01.
  int end = (start + 1 + static_cast<int>(Below(15))) % 1440;
  std::snprintf(t, sizeof t, "%02d:%02d", end / 60, end % 60);
  item->EndTime = t;
  // Only DX records can be in UTC; domestic ones are always J.
  item->JstUtc = (dx && Below(2)) ? "U" : "J";

  const Band& band = kBands[Below(sizeof kBands / sizeof kBands[0])];
  item->Freq = band.freq;
  item->EmType = band.modes[Below(3)];
  item->OutPut = std::to_string(std::vector<int>{5, 10, 20, 50, 100, 200}[Below(6)]);
  const bool cw = item->EmType == "CW";
  item->HisRst = cw ? "599" : "59";
  // CW reports are three characters, as in "579", and the others two, as in "57".
  item->MyRst = cw ? std::string("5") + char('5' + Below(5)) + "9" : std::string("5") + char('5' + Below(5));

  std::string suffix;
  // The suffix is two letters plus Below(2) more.
  for (int i = 0, n = 2 + static_cast<int>(Below(2)); i < n; ++i) suffix += kLetters[Below(26)];
  if (dx) {
    const DxStation& s = kDx[Below(sizeof kDx / sizeof kDx[0])];
    item->Call = std::string(s.prefix) + char('0' + Below(10)) + suffix;
    item->HisQTH = s.qth;
    item->JCCG = "";
    item->HisName = std::string(1, kLetters[Below(26)]) + "ob";
    // A manager call is set only for the manager route.
    item->QslRoute = Below(3) == 0 ? RouteManager : RouteDirect;
    if (item->QslRoute == RouteManager) item->Manager = "W" + std::to_string(Below(10)) + "XYZ";
  } else {
    const Place& p = kPlaces[Below(sizeof kPlaces / sizeof kPlaces[0])];
    static const char* const heads[] = {"JA", "JH", "JR", "JE", "JF", "JG", "JI", "JJ", "JK",
                                        "JL", "JM", "JN", "JO", "JP", "JQ", "7K", "7L", "7M", "7N"};
    // The call-area digit comes from the chosen place, so the call agrees with its QTH and grid.
    item->Call = std::string(heads[Below(sizeof heads / sizeof heads[0])]) + char('0' + p.area) + suffix;
    if (Below(10) == 0) item->Stroke = std::to_string(Below(10));
    item->HisQTH = Sj(p.name);
    item->JCCG = p.jccg;
    item->Grid = p.grid;
    item->HisName = Sj(kSurnames[Below(sizeof kSurnames / sizeof kSurnames[0])]);
    if (Below(3) == 0) item->HisName += Sj(kGiven[Below(sizeof kGiven / sizeof kGiven[0])]);
    item->QslRoute = Below(20) == 0 ? RouteNoQsl : RouteJarl;
    if (Below(4) == 0) item->HisHome = Sj(kPlaces[Below(sizeof kPlaces / sizeof kPlaces[0])].name);
  }
  if (Below(30) == 0) item->Cross = "KH6";
  item->HisRig = Below(3) == 0 ? kRigs[Below(6)] : "";
  item->HisAnt = Below(3) == 0 ? Sj(kAnts[Below(5)]) : "";
  // My rig and antenna cycle with serial_ over the first three rigs and first two antennas instead
  // of being drawn.
  item->MyRig = kRigs[serial_ % 3];
  item->MyAnt = Sj(kAnts[serial_ % 2]);
  item->MyQTH = Sj("東京都千代田区");
  item->MyJCCG = "100101";
  item->MyGrid = "PM95VQ";
  item->CalledBy = Below(2) ? Sj("呼出") : Sj("応答");
  item->Rmks = Sj(kRemarks[Below(sizeof kRemarks / sizeof kRemarks[0])]);
  if (Below(5) == 0) item->CardRmks = Sj("またよろしく");
  if (Below(8) == 0) item->Memo = Sj("天気は晴れ。\r\n") + Sj("アンテナを調整した。");

  std::uint16_t flags = 0;
  // No sent mark is given to a record whose route is no-QSL.
  if (item->QslRoute != RouteNoQsl && Below(10) < 7) flags |= QslSent;
  if (Below(10) < 4) flags |= QslReceived;
  if (Below(100) < 5) flags |= QslDeleted;
  item->QslFlags = flags;
  if (Below(20) == 0) item->QrpFlags = 1u << Below(4);
  // A card image is attached only to a record with a received card; SelIndex is 0 then and -1
  // otherwise.
  if ((flags & QslReceived) && Below(20) == 0) {
    item->QslCards.Add(Sj("新しいカード1"), {"cards/" + item->Call + ".jpg", Sj("表面")});
    item->QslCards.SelIndex = 0;
  } else {
    item->QslCards.SelIndex = -1;
  }
  return item;
}

}  // namespace zurozi
