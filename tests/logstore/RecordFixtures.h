// Records and stored-record bytes built by hand for the record and log tests.
#pragma once

#include <memory>
#include <string>

#include "logstore/TLogItem.h"
#include "text/Cp932Convert.h"

namespace zurozi::testing {

// A record with every field filled, Japanese texts included.
inline std::unique_ptr<TLogItem> FullRecord(const std::string& call = "JA1ZZZ") {
  auto r = std::make_unique<TLogItem>();
  int n = 0;
  for (auto m : TLogItem::TextMembers()) (*r).*m = "t" + std::to_string(n++);
  r->Call = call;
  r->Date = "2024-01-05";
  r->StaTime = "09:30";
  r->JstUtc = "J";
  r->HisName = SJ("山田太郎");
  r->HisQTH = SJ("東京都千代田区");
  r->Memo = SJ("一行目\r\n二行目");
  r->CardRmks = SJ("ありがとう");
  r->CalledBy = SJ("呼出");
  r->QslRoute = 2;
  r->QslFlags = 0x0003;
  r->QrpFlags = 0x0005;
  r->QslCards.Add(SJ("新しいカード1"), {"/cards/a.jpg", SJ("表")});
  r->QslCards.Add(SJ("新しいカード2"), {"/cards/b.bmp", ""});
  r->QslCards.SelIndex = 1;
  return r;
}

// The stored form of a record of the given version, byte by byte: the base record with the
// given call and flags, then what the version adds.
inline std::string StoredRecord(int version, const std::string& call, std::uint16_t flags,
                                const std::string& cardRmks = "", const std::string& memo = "",
                                const std::string& calledBy = "") {
  auto raw = [](const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; };
  auto tagged = [&](const std::string& s) { return "\x06" + raw(s); };
  std::string b = "\x02\x04";
  for (int i = 0; i < 25; ++i) b += raw(i == 1 ? call : i == 13 ? "2024-01-05" : "");
  b += std::string("\x00\x00", 2);  // route
  b += static_cast<char>(flags & 0xFF);
  b += static_cast<char>(flags >> 8);
  b += std::string("\x00\x00", 2);  // QRP
  b += raw("") + raw("");           // MyJCCG, MyStroke
  if (version >= 5) b += tagged(cardRmks) + tagged(memo);
  if (version >= 6) b += tagged(calledBy);
  if (version >= 7) b += std::string("\x02\xFF\x01\x00", 4);  // SelIndex -1, empty list
  return b;
}

inline std::string VersionWord(int v) { return std::string(1, static_cast<char>(v)) + '\0'; }

}  // namespace zurozi::testing
