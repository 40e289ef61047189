/*
 * Holds the print command table, one row per command number, and answers lookups by number. The
 * rows are written in UTF-8 and converted to CP932 once, on the first call to Table, into parallel
 * vectors indexed by that number. CommandCatalogue and DesignerLabel read those vectors.
 * PlaceholderText returns a fixed sample or builds one from the own call sign or the clock,
 * depending on the row's Sample kind. Every lookup first checks the number against 0 and
 * kCommandCount.
 */
#include "printing/CommandCatalogue.h"

#include <array>
#include <cstdio>
#include <vector>

#include "printing/DateMask.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

// How a command's placeholder is made when it is not a fixed text.
enum class Sample { Text, OwnCall, OwnCallArea, OwnCallChar, Today, Now };

// A row's position in kRows is its command number; length becomes the command's DefaultLength.
struct Row {
  int length;
  const char* name;   // UTF-8
  const char* label;  // UTF-8; empty: no menu entry
  Sample sample;
  const char* text;   // UTF-8 fixed placeholder; for OwnCallChar the 1-based position
};

// FIXED fills two fields at once, the Sample kind and its text, so a fixed row reads as four
// values.
#define FIXED(t) Sample::Text, t
// A row's index is the number stored in layout files, so rows may be edited but never moved. Rows
// with an empty label get no designer menu entry. The graphic commands have length 0.
constexpr std::array<Row, kCommandCount> kRows = {{
    {12, "ﾕｰｻﾞｰﾃｷｽﾄ", "ﾕｰｻﾞｰﾃｷｽﾄ", FIXED("任意の文字列")},
    {6, "ﾚｺｰﾄﾞ番号", "番号", FIXED("123456")},
    {7, "相手ｺｰﾙｻｲﾝ", "相手ｺｰﾙｻｲﾝ", Sample::OwnCall, ""},
    {12, "相手ｺｰﾙｻｲﾝ+ｴﾘｱ", "相手ｺｰﾙｻｲﾝ+ 移動ｴﾘｱ", Sample::OwnCallArea, ""},
    {7, "当方ｺｰﾙｻｲﾝ", "当方ｺｰﾙｻｲﾝ", Sample::OwnCall, ""},
    {12, "当方ｺｰﾙｻｲﾝ+ｴﾘｱ", "当方ｺｰﾙｻｲﾝ+ 移動ｴﾘｱ", Sample::OwnCallArea, ""},
    {7, "JARL転送用", "JARL転送用(全部)", Sample::OwnCall, ""},
    {5, "相手移動ｴﾘｱ", "相手移動ｴﾘｱ", FIXED("/JA3 ")},
    {5, "当方移動ｴﾘｱ", "当方移動ｴﾘｱ", FIXED("/JA3 ")},
    {4, "相手QRP", "相手QRP", FIXED("QRP")},
    {4, "当方QRP", "当方QRP", FIXED("QRP")},
    {1, "ﾏｰｸ(CW)", "CW", FIXED("*")},
    {1, "ﾏｰｸ(SSB)", "SSB", FIXED("*")},
    {1, "ﾏｰｸ(AM)", "AM", FIXED("*")},
    {1, "ﾏｰｸ(FM)", "FM", FIXED("*")},
    {1, "ﾏｰｸ(RTTY)", "RTTY", FIXED("*")},
    {1, "ﾏｰｸ(SSTV)", "SSTV", FIXED("*")},
    {1, "ﾏｰｸ(JST)", "JST", FIXED("*")},
    {1, "ﾏｰｸ(UTC)", "UTC", FIXED("*")},
    {1, "ﾏｰｸ(PSE)", "PSE", FIXED("*")},
    {1, "ﾏｰｸ(TNX)", "TNX", FIXED("*")},
    {1, "ﾏｰｸ(ｶｰﾄﾞ発送)", "ｶｰﾄﾞ発送", FIXED("*")},
    {1, "ﾏｰｸ(ｶｰﾄﾞ受領)", "ｶｰﾄﾞ受領", FIXED("*")},
    {3, "JST/UTC", "JST/UTC", FIXED("JST")},
    {12, "相手名前", "相手名前", FIXED("相手名前")},
    {30, "相手運用場所", "相手運用場所", FIXED("相手運用場所")},
    {30, "相手常置場所", "相手常置場所", FIXED("相手常置場所")},
    {30, "当方移動地", "当方移動地", FIXED("当方移動地")},
    {40, "相手無線機", "相手無線機", FIXED("相手無線機")},
    {40, "相手ｱﾝﾃﾅ", "相手ｱﾝﾃﾅ", FIXED("相手ｱﾝﾃﾅ")},
    {40, "当方無線機", "当方無線機", FIXED("当方無線機")},
    {40, "当方ｱﾝﾃﾅ", "当方ｱﾝﾃﾅ", FIXED("当方ｱﾝﾃﾅ")},
    {40, "備考", "備考", FIXED("")},
    {10, "交信日", "交信日", Sample::Today, ""},
    {5, "交信開始時間", "交信開始時間", Sample::Now, ""},
    {5, "交信終了時間", "交信終了時間", Sample::Now, ""},
    {3, "相手RST", "相手RST", FIXED("599")},
    {3, "当方RST", "当方RST", FIXED("599")},
    {7, "周波数", "周波数", FIXED("1295.04")},
    {4, "電波形式", "電波形式", FIXED("SSB")},
    {6, "当方JCC･JCG", "当方JCC･JCG", FIXED("2517")},
    {6, "当方ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ", "当方ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ", FIXED("PM95PH")},
    {3, "ﾏｰｸ(ｶｰﾄﾞ受領)", "PSE/TNX", FIXED("PSE")},
    {6, "相手JCC･JCG", "相手JCC･JCG", FIXED("2517")},
    {10, "今日の日付", "今日の日付", Sample::Today, ""},
    {5, "現在の時刻", "現在の時刻", Sample::Now, ""},
    {1, "ｶｰﾄﾞ", "ｶｰﾄﾞ", FIXED("J")},
    {4, "出力電力", "出力", FIXED("  10")},
    {6, "相手ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ", "相手ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ", FIXED("PM95PH")},
    {1, "JARL転送用(１文字目)", "JARL転送用(１文字目)", Sample::OwnCallChar, "1"},
    {1, "JARL転送用(２文字目)", "JARL転送用(２文字目)", Sample::OwnCallChar, "2"},
    {1, "JARL転送用(３文字目)", "JARL転送用(３文字目)", Sample::OwnCallChar, "3"},
    {1, "JARL転送用(４文字目)", "JARL転送用(４文字目)", Sample::OwnCallChar, "4"},
    {1, "JARL転送用(５文字目)", "JARL転送用(５文字目)", Sample::OwnCallChar, "5"},
    {1, "JARL転送用(６文字目)", "JARL転送用(６文字目)", Sample::OwnCallChar, "6"},
    {12, "廃止されたｺﾏﾝﾄﾞ", "", FIXED("")},
    {12, "廃止されたｺﾏﾝﾄﾞ", "", FIXED("")},
    {1, "相手了解度", "相手了解度", FIXED("5")},
    {1, "相手信号強度", "相手信号強度", FIXED("9")},
    {1, "相手音調", "相手音調", FIXED("9")},
    {1, "JARL転送用(７文字目)", "JARL転送用(７文字目)", Sample::OwnCallChar, "7"},
    {7, "ﾏﾈｰｼﾞｬｰ", "QSLﾏﾈｰｼﾞｬｰ", Sample::OwnCall, ""},
    {6, "印刷データ番号", "印刷データ番号", FIXED("123456")},
    {4, "ページ (1)", "ﾍﾟｰｼﾞ ( 1 )", FIXED("123456")},
    {9, "ページ (1/?)", "ﾍﾟｰｼﾞ ( 1/? )", FIXED("1234/1234")},
    {40, "ｶｰﾄﾞﾒｯｾｰｼﾞ", "ｶｰﾄﾞﾒｯｾｰｼﾞ", FIXED("カードメッセージ")},
    {12, "呼出/応答", "呼出/応答", FIXED("相手ＣＱ")},
    {18, "印刷されないﾃｷｽﾄ", "印刷されないﾃｷｽﾄ (ｺﾒﾝﾄ)", FIXED("印刷されない文字列")},
    {12, "相手名前 (相手社団時のみ)", "相手名前 (相手社団時のみ)", FIXED("相手名前")},
    {3, "廃止されたｺﾏﾝﾄﾞ", "", FIXED("")},
    {0, "ﾋﾞｯﾄﾏｯﾌﾟ", "ﾋﾞｯﾄﾏｯﾌﾟ", FIXED("")},
    {0, "直線", "", FIXED("")},
    {0, "四角形", "", FIXED("")},
    {0, "楕円", "", FIXED("")},
    {12, "当方名前", "当方名前", FIXED("当方名前")},
    {40, "当方住所", "当方住所", FIXED("当方住所")},
    {6, "当方常置場所JCC･JCG", "当方JCC･JCG (常置場所)", FIXED("2517")},
    {6, "当方常置場所ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ", "当方ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ (常置場所)", FIXED("PM95PH")},
}};
#undef FIXED

// The rows converted to CP932 once.
struct Converted {
  std::vector<TCommandInfo> info;
  std::vector<std::string> labels;
  std::vector<std::string> samples;
  // Each vector gets one entry per row, pushed in row order, so index n in any of them belongs to
  // command n.
  Converted() {
    for (int n = 0; n < kCommandCount; ++n) {
      const Row& r = kRows[n];
      info.push_back({n, r.length, text::Utf8ToCp932(r.name)});
      labels.push_back(text::Utf8ToCp932(r.label));
      samples.push_back(text::Utf8ToCp932(r.text));
    }
  }
};

const Converted& Table() {
  // As a function-local static, the table is built on first use and kept for the rest of the run.
  // C++ runs this initialization only once, even when several threads reach it together.
  static const Converted table;
  return table;
}

// Pads on the right with spaces to 7 bytes, so "JA3ABC" becomes "JA3ABC ". Strings of 7 or more
// bytes come back unchanged, so the buffer never holds more than 7 bytes plus the terminator.
std::string Padded7(const std::string& s) {
  char buf[16];
  if (s.size() >= 7) return s;
  std::snprintf(buf, sizeof buf, "%-7s", s.c_str());
  return buf;
}

}  // namespace

const TCommandInfo& CommandCatalogue(int n) {
  if (n >= 0 && n < kCommandCount) return Table().info[n];
  // Each thread has its own placeholder row, rewritten on every out-of-range call. A reference
  // from an earlier call on that thread then shows the latest number.
  static thread_local TCommandInfo unknown;
  unknown = {n, 0, ""};
  return unknown;
}

const std::string& DesignerLabel(int n) {
  // An empty static string gives out-of-range numbers a reference that outlives the call.
  static const std::string none;
  return (n >= 0 && n < kCommandCount) ? Table().labels[n] : none;
}

std::string PlaceholderText(int n, const std::string& ownCall, const DateTime& now) {
  if (n < 0 || n >= kCommandCount) return "";
  const Row& r = kRows[n];
  switch (r.sample) {
    case Sample::Text:
      return Table().samples[n];
    case Sample::OwnCall:
      return Padded7(ownCall);
    case Sample::OwnCallArea:
      // The area suffix is fixed text added after the padding, so "JA3ABC" gives "JA3ABC /JA3".
      return Padded7(ownCall) + "/JA3";
    case Sample::OwnCallChar: {
      // The row's text is one digit, the 1-based character position. "4" gives pos 3, so the own
      // call "JA3ABC" yields "A"; "7" yields an empty string because that call has only six
      // characters.
      std::size_t pos = static_cast<std::size_t>(r.text[0] - '1');
      return pos < ownCall.size() ? ownCall.substr(pos, 1) : "";
    }
    case Sample::Today:
      // Date samples drop the time, and time samples drop the date, before formatting with these
      // fixed masks rather than the item's own mask.
      return FormatMask("yyyy-mm-dd", TodayOf(now));
    case Sample::Now:
      return FormatMask("hh:mm", TimeOf(now));
  }
  return "";
}

// Conditions 1 to 4 map to fixed CP932 captions. Anything else gets a static empty string, so the
// returned reference stays valid.
const std::string& ConditionSuffix(int condition) {
  static const std::string none;
  switch (condition) {
    case 1: return SJ("（相手が移動している時だけ印刷）");
    case 2: return SJ("（当方が移動している時だけ印刷）");
    case 3: return SJ("（相手が社団局の時だけ印刷）");
    case 4: return SJ("（ｶｰﾄﾞをﾏﾈｰｼﾞｬｰ経由で発送する時だけ印刷）");
    default: return none;
  }
}

}  // namespace zurozi::printing
