/*
 * Builds one log record as a one-line JSON object by hand. RecNo comes first, then each text of a
 * fixed table read through a member pointer. The QSL card list, the three numeric flag fields and
 * Memo follow last. Texts go through JsonText, and numbers are written as unquoted decimals.
 */
#include "cli/RecordJson.h"

#include "cli/CliSupport.h"

namespace zurozi::cli {

namespace {
// Pairs a JSON key with the record member it reads, so one loop writes every text in table order.
struct NamedText {
  const char* name;
  TLogItem::TextMember member;
};
// The texts in the record's declared order, Memo last after the words.
const NamedText kTexts[] = {
    {"Cross", &TLogItem::Cross},       {"Call", &TLogItem::Call},
    {"Stroke", &TLogItem::Stroke},     {"Manager", &TLogItem::Manager},
    {"Date", &TLogItem::Date},         {"StaTime", &TLogItem::StaTime},
    {"EndTime", &TLogItem::EndTime},   {"JstUtc", &TLogItem::JstUtc},
    {"HisRst", &TLogItem::HisRst},     {"MyRst", &TLogItem::MyRst},
    {"Freq", &TLogItem::Freq},         {"EmType", &TLogItem::EmType},
    {"OutPut", &TLogItem::OutPut},     {"JCCG", &TLogItem::JCCG},
    {"Grid", &TLogItem::Grid},         {"HisName", &TLogItem::HisName},
    {"HisQTH", &TLogItem::HisQTH},     {"HisHome", &TLogItem::HisHome},
    {"HisRig", &TLogItem::HisRig},     {"HisAnt", &TLogItem::HisAnt},
    {"MyQTH", &TLogItem::MyQTH},       {"MyStroke", &TLogItem::MyStroke},
    {"MyJCCG", &TLogItem::MyJCCG},     {"MyGrid", &TLogItem::MyGrid},
    {"MyRig", &TLogItem::MyRig},       {"MyAnt", &TLogItem::MyAnt},
    {"CalledBy", &TLogItem::CalledBy}, {"Rmks", &TLogItem::Rmks},
    {"CardRmks", &TLogItem::CardRmks},
};
}  // namespace

std::string RecordJson(const TLogItem& item) {
  std::string out = "{\"RecNo\":" + std::to_string(item.RecNo);
  for (const auto& t : kTexts) out += ",\"" + std::string(t.name) + "\":" + JsonText(item.*t.member);
  out += ",\"QslCards\":{\"SelIndex\":" + std::to_string(item.QslCards.SelIndex) + ",\"cards\":[";
  bool first = true;
  // The first flag keeps the comma off the first card. An entry without a card still gets FileName
  // and CardMemo, written as empty texts.
  for (const auto& e : item.QslCards.Entries()) {
    if (!first) out += ',';
    first = false;
    out += "{\"Name\":" + JsonText(e.Name) +
           ",\"FileName\":" + JsonText(e.Card ? e.Card->FileName : std::string()) +
           ",\"CardMemo\":" + JsonText(e.Card ? e.Card->CardMemo : std::string()) + "}";
  }
  // Closes the cards array and the QslCards object together.
  out += "]}";
  out += ",\"QslRoute\":" + std::to_string(item.QslRoute);
  out += ",\"QslFlags\":" + std::to_string(item.QslFlags);
  out += ",\"QrpFlags\":" + std::to_string(item.QrpFlags);
  out += ",\"Memo\":" + JsonText(item.Memo) + "}";
  return out;
}

}  // namespace zurozi::cli
