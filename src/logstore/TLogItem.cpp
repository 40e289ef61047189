#include "logstore/TLogItem.h"

#include <algorithm>

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/RecordText.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"
#include "logstore/WildMatch.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

void TQSL_List::Assign(const TQSL_List& other) {
  SelIndex = other.SelIndex;
  entries_.clear();
  entries_.reserve(other.entries_.size());
  for (const auto& e : other.entries_)
    entries_.push_back({e.Name, e.Card ? std::make_unique<TQSL_Card>(*e.Card) : nullptr});
}

void TQSL_List::Add(std::string name, TQSL_Card card) {
  entries_.push_back({std::move(name), std::make_unique<TQSL_Card>(std::move(card))});
}

bool TQSL_List::operator==(const TQSL_List& other) const {
  if (SelIndex != other.SelIndex || entries_.size() != other.entries_.size()) return false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const auto& a = entries_[i];
    const auto& b = other.entries_[i];
    if (a.Name != b.Name || !a.Card != !b.Card || (a.Card && !(*a.Card == *b.Card))) return false;
  }
  return true;
}

const std::array<TLogItem::TextMember, TLogItem::kTextCount>& TLogItem::TextMembers() {
  static const std::array<TextMember, kTextCount> members = {
      &TLogItem::Cross,   &TLogItem::Call,     &TLogItem::Stroke,   &TLogItem::Manager,
      &TLogItem::Date,    &TLogItem::StaTime,  &TLogItem::EndTime,  &TLogItem::JstUtc,
      &TLogItem::HisRst,  &TLogItem::MyRst,    &TLogItem::Freq,     &TLogItem::EmType,
      &TLogItem::OutPut,  &TLogItem::JCCG,     &TLogItem::Grid,     &TLogItem::HisName,
      &TLogItem::HisQTH,  &TLogItem::HisHome,  &TLogItem::HisRig,   &TLogItem::HisAnt,
      &TLogItem::MyQTH,   &TLogItem::MyStroke, &TLogItem::MyJCCG,   &TLogItem::MyGrid,
      &TLogItem::MyRig,   &TLogItem::MyAnt,    &TLogItem::CalledBy, &TLogItem::Rmks,
      &TLogItem::CardRmks, &TLogItem::Memo};
  return members;
}

namespace {
// The 25 raw short strings of the base record, in their stored order.
using TextMember = TLogItem::TextMember;
constexpr TextMember kBaseTexts[25] = {
    &TLogItem::Cross,  &TLogItem::Call,    &TLogItem::Stroke,  &TLogItem::JCCG,
    &TLogItem::HisQTH, &TLogItem::Grid,    &TLogItem::HisHome, &TLogItem::HisName,
    &TLogItem::HisRst, &TLogItem::MyRst,   &TLogItem::Freq,    &TLogItem::EmType,
    &TLogItem::OutPut, &TLogItem::Date,    &TLogItem::StaTime, &TLogItem::EndTime,
    &TLogItem::JstUtc, &TLogItem::Manager, &TLogItem::HisRig,  &TLogItem::HisAnt,
    &TLogItem::MyRig,  &TLogItem::MyAnt,   &TLogItem::MyQTH,   &TLogItem::MyGrid,
    &TLogItem::Rmks};

// No text of a record holds a NUL byte: no typed or imported character has one, and CP932
// never uses it inside a character. The reader takes one for a sign that it has lost its
// track (a changed length byte made a text take in the fields and records after it), so
// the writer never writes one: a NUL that got into a text in memory is written as a blank.
constexpr char kNul = '\0';

std::string WithoutNul(std::string_view s) {
  std::string out(s);
  std::replace(out.begin(), out.end(), kNul, ' ');
  return out;
}

// A raw short string holds at most 255 bytes; the cut never keeps half a character.
void WriteShortText(TWriter& w, const std::string& s) {
  const std::string cut = s.size() <= 255 ? std::string() : text::CutBytes(s, 255);
  const std::string_view text = s.size() <= 255 ? std::string_view(s) : std::string_view(cut);
  if (text.find(kNul) == std::string_view::npos)
    w.WriteStr(text);
  else
    w.WriteStr(WithoutNul(text));
}

void WriteText(TWriter& w, const std::string& s) {
  if (s.find(kNul) == std::string::npos)
    w.WriteString(s);
  else
    w.WriteString(WithoutNul(s));
}

void CheckText(const std::string& s) {
  // Most texts are a few bytes long: a plain loop costs less than a call to memchr.
  for (char c : s)
    if (c == kNul) throw ZError(msg::InvalidProperty());
}
void ReadShortText(TReader& r, std::string& into) {
  into = r.ReadStr();
  CheckText(into);
}
void ReadText(TReader& r, std::string& into) {
  into = r.ReadString();
  CheckText(into);
}
}  // namespace

void TLogItem::CopyFrom(const TLogItem& other) {
  if (this == &other) return;
  IsNew = other.IsNew;
  RecNo = other.RecNo;
  QslRoute = other.QslRoute;
  QslFlags = other.QslFlags;
  QrpFlags = other.QrpFlags;
  for (TextMember m : TextMembers()) this->*m = other.*m;
  QslCards.Assign(other.QslCards);
}

void TLogItem::ReadFrom(TReader& r, int version) {
  char mark[2];
  r.Read(mark, 2);
  // A record that does not start with its mark is not where the reading thinks it is (a
  // changed length byte before it, say): reading on would take texts for other fields.
  if (std::string_view(mark, 2) != kRecordMark) throw ZError(msg::InvalidStreamFormat());
  for (TextMember m : kBaseTexts) ReadShortText(r, this->*m);
  QslRoute = r.ReadWord();
  QslFlags = r.ReadWord();
  QrpFlags = r.ReadWord();
  ReadShortText(r, MyJCCG);
  ReadShortText(r, MyStroke);
  if (version >= 5) {
    ReadText(r, CardRmks);
    ReadText(r, Memo);
  }
  if (version >= 6) ReadText(r, CalledBy);
  if (version >= 7) {
    QslCards.Clear();
    QslCards.SelIndex = r.ReadInteger();
    r.ReadListBegin();
    while (!r.EndOfList()) {
      TQSL_Card card;
      ReadText(r, card.FileName);
      ReadText(r, card.CardMemo);
      std::string name;
      ReadText(r, name);
      QslCards.Add(std::move(name), std::move(card));
    }
    r.ReadListEnd();
  }
}

void TLogItem::WriteBaseTo(TWriter& w) const {
  w.Write(kRecordMark.data(), kRecordMark.size());
  for (TextMember m : kBaseTexts) WriteShortText(w, this->*m);
  w.WriteWord(QslRoute);
  w.WriteWord(QslFlags);
  w.WriteWord(QrpFlags);
  WriteShortText(w, MyJCCG);
  WriteShortText(w, MyStroke);
}

void TLogItem::WriteTo(TWriter& w) const {
  WriteBaseTo(w);
  WriteText(w, CardRmks);
  WriteText(w, Memo);
  WriteText(w, CalledBy);
  w.WriteInteger(QslCards.SelIndex);
  w.WriteListBegin();
  for (const auto& e : QslCards.Entries()) {
    WriteText(w, e.Card ? e.Card->FileName : std::string());
    WriteText(w, e.Card ? e.Card->CardMemo : std::string());
    WriteText(w, e.Name);
  }
  w.WriteListEnd();
}

bool TLogItem::IsUtc() const { return IsUtcText(JstUtc); }

bool TLogItem::Matches(const TLogItem& record) const {
  for (TextMember m : TextMembers()) {
    if (m == &TLogItem::Memo) continue;
    const std::string& want = this->*m;
    if (!want.empty() && !WildMatch(want, record.*m)) return false;
  }
  const std::uint16_t qslBits = QslFlags & 0x0007;
  if ((record.QslFlags & qslBits) != qslBits) return false;
  const std::uint16_t qrpBits = QrpFlags & 0x000F;
  if ((record.QrpFlags & qrpBits) != qrpBits) return false;
  return true;
}

void TLogItem::Normalize() {
  for (TextMember m : {&TLogItem::Cross, &TLogItem::Call, &TLogItem::Stroke, &TLogItem::JCCG,
                       &TLogItem::Grid, &TLogItem::HisRst, &TLogItem::MyRst, &TLogItem::Freq,
                       &TLogItem::EmType, &TLogItem::OutPut, &TLogItem::Date, &TLogItem::StaTime,
                       &TLogItem::EndTime, &TLogItem::JstUtc, &TLogItem::Manager,
                       &TLogItem::MyStroke, &TLogItem::MyJCCG, &TLogItem::MyGrid})
  {
    text::TrimSpacesInPlace(this->*m);
    text::KanaKeyFixInPlace(this->*m);
    // The keyboard fix knows fewer lead bytes than Shift-JIS has: in a text holding one of
    // the others (EB-FC) it can turn a last half-width kana into the second byte of a
    // full-width blank. That blank goes too, or the record would read back different from
    // its own export.
    text::TrimSpacesInPlace(this->*m);
  }
  for (TextMember m : {&TLogItem::Cross, &TLogItem::Call, &TLogItem::Stroke, &TLogItem::JCCG,
                       &TLogItem::Grid, &TLogItem::EmType, &TLogItem::JstUtc, &TLogItem::Manager,
                       &TLogItem::MyStroke, &TLogItem::MyJCCG, &TLogItem::MyGrid})
    text::UpperAsciiInPlace(this->*m);
  if (!Date.empty() && Date.find_first_of("*?") == std::string::npos) Date = NormalizeDate(Date);
  StaTime = NormalizeTime(StaTime);
  EndTime = NormalizeTime(EndTime);
}

bool TLogItem::ToggleFlag(std::uint16_t bit) {
  if (bit == QslSent && QslRoute == RouteNoQsl) return false;
  if (IsDeleted() && bit != QslDeleted) return false;
  QslFlags ^= bit;
  return true;
}

bool TLogItem::SameData(const TLogItem& other) const {
  if (QslRoute != other.QslRoute || QslFlags != other.QslFlags || QrpFlags != other.QrpFlags)
    return false;
  for (TextMember m : TextMembers())
    if (this->*m != other.*m) return false;
  return QslCards == other.QslCards;
}

}  // namespace zurozi
