/*
 * Builds, on first use, a lookup from mode text in any ASCII case to an ADIF mode and submode
 * pair. The table's constructor walks the mode rows. It enters each mode under its own name with
 * no submode, then splits the row's comma list into owned strings and enters each submode pointing
 * back to its row's mode. The old Japanese emission keys are entered last. AdifModeOf upper-cases
 * the text and looks it up in that table.
 */
#include "logstore/AdifModes.h"

#include <deque>
#include <iterator>
#include <string>
#include <unordered_map>

namespace zurozi {

namespace {

struct ModeRow {
  const char* mode;
  const char* submodes;  // separated by commas (some submodes hold blanks)
};

// The modes of ADIF 3.1 that are not import-only, each with its submodes. The import-only
// modes (PSK31, C4FM, DSTAR ...) are all submodes now and map through them.
const ModeRow kModes[] = {
    {"AM", ""},
    {"ARDOP", ""},
    {"ATV", ""},
    {"CHIP", "CHIP64,CHIP128"},
    {"CLO", ""},
    {"CONTESTI", ""},
    {"CW", "PCW"},
    {"DIGITALVOICE", "C4FM,DMR,DSTAR,FREEDV,M17"},
    {"DOMINO", "DOM-M,DOM4,DOM5,DOM8,DOM11,DOM16,DOM22,DOM44,DOM88,DOMINOEX,DOMINOF"},
    {"DYNAMIC", "VARA HF,VARA SATELLITE,VARA FM 1200,VARA FM 9600"},
    {"FAX", ""},
    {"FM", ""},
    {"FSK441", ""},
    {"FT8", ""},
    {"HELL", "FMHELL,FSKH105,FSKH245,FSKHELL,HELL80,HELLX5,HELLX9,HFSK,PSKHELL,SLOWHELL"},
    {"ISCAT", "ISCAT-A,ISCAT-B"},
    {"JT4", "JT4A,JT4B,JT4C,JT4D,JT4E,JT4F,JT4G"},
    {"JT44", ""},
    {"JT65", "JT65A,JT65B,JT65B2,JT65C,JT65C2"},
    {"JT6M", ""},
    {"JT9", "JT9-1,JT9-2,JT9-5,JT9-10,JT9-30,JT9A,JT9B,JT9C,JT9D,JT9E,JT9E FAST,JT9F,"
            "JT9F FAST,JT9G,JT9G FAST,JT9H,JT9H FAST"},
    {"MFSK", "FSQCALL,FST4,FST4W,FT4,JS8,JTMS,MFSK4,MFSK8,MFSK11,MFSK16,MFSK22,MFSK31,MFSK32,"
             "MFSK64,MFSK64L,MFSK128,MFSK128L,Q65"},
    {"MSK144", ""},
    {"MT63", ""},
    {"OLIVIA", "OLIVIA 4/125,OLIVIA 4/250,OLIVIA 8/250,OLIVIA 8/500,OLIVIA 16/500,"
               "OLIVIA 16/1000,OLIVIA 32/1000"},
    {"OPERA", "OPERA-BEACON,OPERA-QSO"},
    {"PAC", "PAC2,PAC3,PAC4"},
    {"PAX", "PAX2"},
    {"PKT", ""},
    {"PSK", "8PSK125,8PSK125F,8PSK125FL,8PSK250,8PSK250F,8PSK250FL,8PSK500,8PSK500F,8PSK1000,"
            "8PSK1000F,8PSK1200F,FSK31,PSK10,PSK31,PSK63,PSK63F,PSK63RC4,PSK63RC5,PSK63RC10,"
            "PSK63RC20,PSK63RC32,PSK125,PSK125C12,PSK125R,PSK125RC10,PSK125RC12,PSK125RC16,"
            "PSK125RC4,PSK125RC5,PSK250,PSK250C6,PSK250R,PSK250RC2,PSK250RC3,PSK250RC5,"
            "PSK250RC6,PSK250RC7,PSK500,PSK500C2,PSK500C4,PSK500R,PSK500RC2,PSK500RC3,"
            "PSK500RC4,PSK800C2,PSK800RC2,PSK1000,PSK1000C2,PSK1000R,PSK1000RC2,PSKAM10,"
            "PSKAM31,PSKAM50,PSKFEC31,QPSK31,QPSK63,QPSK125,QPSK250,QPSK500,SIM31"},
    {"PSK2K", ""},
    {"Q15", ""},
    {"QRA64", "QRA64A,QRA64B,QRA64C,QRA64D,QRA64E"},
    {"ROS", "ROS-EME,ROS-HF,ROS-MF"},
    {"RTTY", "ASCI"},
    {"RTTYM", ""},
    {"SSB", "LSB,USB"},
    {"SSTV", ""},
    {"T10", ""},
    {"THOR", "THOR-M,THOR4,THOR5,THOR8,THOR11,THOR16,THOR22,THOR25X4,THOR50X1,THOR50X2,THOR100"},
    {"THRB", "THRBX,THRBX1,THRBX2,THRBX4,THROB1,THROB2,THROB4"},
    {"TOR", "AMTORFEC,GTOR,NAVTEX,SITORB"},
    {"V4", ""},
    {"VOI", ""},
    {"WINMOR", ""},
    {"WSPR", ""},
};

// The old emission names the settings' default mode lists put beside CW, SSB, AM and FM.
const AdifMode kJapaneseEmissionNames[] = {
    {"CW", nullptr}, {"SSB", nullptr}, {"AM", nullptr}, {"AM", nullptr}, {"FM", nullptr}};
// Paired by index with kJapaneseEmissionNames, so A3 and A3H both map to AM.
const char* const kJapaneseEmissionKeys[] = {"A1", "A3J", "A3", "A3H", "F3"};

class ModeTable {
 public:
  ModeTable() {
    for (const ModeRow& row : kModes) {
      // emplace never replaces an existing key, so a name entered earlier wins over a later row or
      // an emission key with the same text.
      map_.emplace(row.mode, AdifMode{row.mode, nullptr});
      const std::string_view subs = row.submodes;
      // An empty submode list adds nothing. A trailing comma ends the loop without adding an empty
      // name.
      for (std::size_t begin = 0; begin < subs.size();) {
        std::size_t end = subs.find(',', begin);
        if (end == std::string_view::npos) end = subs.size();
        // The strings live as long as the table; each submode points into its row.
        names_.emplace_back(subs.substr(begin, end - begin));
        begin = end + 1;
      }
      // Only the names added for this row are entered; firstName_ marks where they begin in
      // names_.
      for (std::size_t i = firstName_; i < names_.size(); ++i)
        map_.emplace(names_[i], AdifMode{row.mode, names_[i].c_str()});
      firstName_ = names_.size();
    }
    for (std::size_t i = 0; i < std::size(kJapaneseEmissionKeys); ++i)
      map_.emplace(kJapaneseEmissionKeys[i], kJapaneseEmissionNames[i]);
  }

  std::optional<AdifMode> Find(std::string_view text) const {
    // Texts longer than 20 characters are turned down before any copy is made; every name in the
    // table is shorter than that.
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::string key(text);
    // Only ASCII a-z are upper-cased, so "usb" finds USB; every other byte is compared as it is.
    for (char& c : key)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto it = map_.find(key);
    if (it == map_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::deque<std::string> names_;
  std::size_t firstName_ = 0;
  std::unordered_map<std::string, AdifMode> map_;
};

}  // namespace

std::optional<AdifMode> AdifModeOf(std::string_view logMode) {
  // A function-local static, built on the first call; the language makes its initialisation run
  // once even when first calls happen at the same time.
  static const ModeTable table;
  return table.Find(logMode);
}

}  // namespace zurozi
