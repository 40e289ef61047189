/*
 * Builds the shared records for the exchange tests: one contact with every field set, bare records
 * holding only a call, date and start time, and a blank-joined list of a log's calls for checking
 * record order.
 */
#include "ExchangeFixtures.h"

#include "text/Cp932Convert.h"

namespace zurozi::testing {

TLogItem FilledContact() {
  TLogItem r;
  r.Cross = "KH6";
  r.Call = "JA1ABC";
  r.Stroke = "2";
  r.Manager = "JA1XYZ";
  r.Date = "2024-03-12";
  r.StaTime = "12:30";
  r.EndTime = "12:45";
  r.JstUtc = "U";
  r.HisRst = "599";
  r.MyRst = "579";
  r.Freq = "7.025";
  r.EmType = "CW";
  r.OutPut = "100";
  r.JCCG = "100101";
  r.Grid = "PM95VQ";
  r.HisName = SJ("山田太郎");
  r.HisQTH = SJ("東京都千代田区");
  r.HisHome = SJ("東京都世田谷区");
  r.HisRig = "IC-7300";
  r.HisAnt = SJ("3エレ八木");
  r.MyQTH = SJ("長野県長野市");
  r.MyStroke = "0";
  r.MyJCCG = "0901";
  r.MyGrid = "PM86UO";
  r.MyRig = "FT-991A";
  r.MyAnt = SJ("ﾃﾞﾙﾀﾙｰﾌﾟ");
  r.CalledBy = SJ("呼出");
  r.Rmks = SJ("移動運用, \"QRP\" にて");
  r.CardRmks = SJ("ありがとうございました");
  // A CR LF pair inside one field.
  r.Memo = "first line\r\nsecond line";
  r.QslRoute = RouteDirect;
  r.QslFlags = QslSent | QslReceived;
  r.QrpFlags = 0x2 | 0x4;
  r.QslCards.Add(SJ("新しいカード1"), {"/cards/ja1abc.jpg", "front"});
  return r;
}

std::unique_ptr<TLogItem> Contact(const std::string& call, const std::string& date,
                                  const std::string& time) {
  // Returned as a unique_ptr so it can go straight into TLog::Append.
  auto r = std::make_unique<TLogItem>();
  r->Call = call;
  r->Date = date;
  r->StaTime = time;
  return r;
}

std::string CallsOf(const TLog& log) {
  std::string out;
  for (std::size_t i = 0; i < log.Count(); ++i) {
    // A blank goes before every call but the first, so an empty log gives an empty string.
    if (i) out += ' ';
    out += log.Get(i)->Call;
  }
  return out;
}

}  // namespace zurozi::testing
