#include "logstore/CsvLine.h"

#include <array>

#include "logstore/ExchangeCodes.h"
#include "logstore/RecordText.h"
#include "text/CommaText.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {

using TextMember = TLogItem::TextMember;

// The plain text fields in their places (0-based); nullptr marks a coded field.
constexpr std::array<TextMember, kCsvFieldCount> kFields = {
    &TLogItem::Cross,   &TLogItem::Call,    &TLogItem::Stroke,   &TLogItem::JCCG,
    &TLogItem::HisQTH,  &TLogItem::Grid,    &TLogItem::HisHome,  &TLogItem::HisName,
    &TLogItem::HisRst,  &TLogItem::MyRst,   &TLogItem::Freq,     &TLogItem::EmType,
    &TLogItem::OutPut,  &TLogItem::Date,    &TLogItem::StaTime,  &TLogItem::EndTime,
    &TLogItem::JstUtc,  &TLogItem::Manager, &TLogItem::HisRig,   &TLogItem::HisAnt,
    &TLogItem::Rmks,    &TLogItem::MyQTH,   &TLogItem::MyStroke, &TLogItem::MyJCCG,
    &TLogItem::MyGrid,  &TLogItem::MyRig,   &TLogItem::MyAnt,    nullptr,
    nullptr,            nullptr,            nullptr,             nullptr,
    nullptr,            &TLogItem::CardRmks, &TLogItem::CalledBy};
constexpr std::size_t kJstUtcField = 16;
constexpr std::size_t kHisQrpField = 27;  // then my QRP, route, sent, received, excluded

// A field between double quotes, inner quotes doubled. A first byte of a double-byte
// character left alone at the end (a damaged text) is not written: the closing quote would
// become its second byte, and the line would no longer read back.
void AppendField(std::string& out, std::string_view field) {
  if (text::EndsInHalfCharacter(field)) field.remove_suffix(1);
  if (field.empty()) return;
  out += '"';
  for (std::size_t i = 0; i < field.size();) {
    const std::size_t len = text::CharLength(field, i);
    if (field[i] == '"') out += '"';
    out.append(field, i, len);
    i += len;
  }
  out += '"';
}

// "QRP " for the lower bit, "QRPp" for the upper one (which wins), else four blanks.
std::string_view QrpText(std::uint16_t qrpFlags, int lowBit) {
  if (qrpFlags & (2u << lowBit)) return "QRPp";
  if (qrpFlags & (1u << lowBit)) return "QRP ";
  return "    ";
}

// False when TrimSpaces would give the text back unchanged: it neither starts with a blank
// or the first byte of a full-width blank nor ends with a blank or a second byte of one.
// Most fields of an import are so, and are then not copied again.
bool MayNeedTrim(const std::string& f) {
  if (f.empty()) return false;
  const auto first = static_cast<unsigned char>(f.front());
  const auto last = static_cast<unsigned char>(f.back());
  return first == ' ' || first == 0x81 || last == ' ' || last == 0x40;
}

std::uint16_t QrpBits(const std::string& field, int lowBit) {
  const std::string upper = text::UpperAscii(field);
  if (upper == "QRP") return static_cast<std::uint16_t>(1u << lowBit);
  if (upper == "QRPP") return static_cast<std::uint16_t>(2u << lowBit);
  return 0;
}

}  // namespace

void AppendCsvLine(std::string& out, const TLogItem& item) {
  const char route = QslRouteLetter(item.QslRoute, 0);
  const std::string_view coded[6] = {QrpText(item.QrpFlags, 0),
                                     QrpText(item.QrpFlags, 2),
                                     std::string_view(&route, 1),
                                     item.QslFlags & QslSent ? "*" : " ",
                                     item.QslFlags & QslReceived ? "*" : " ",
                                     item.QslFlags & QslExcluded ? "*" : " "};
  for (std::size_t f = 0; f < kFields.size(); ++f) {
    if (f) out += ',';
    AppendField(out, kFields[f] ? std::string_view(item.*kFields[f]) : coded[f - kHisQrpField]);
  }
  out += "\r\n";
}

void ReadCsvLine(std::string_view line, TLogItem& item) {
  // The plain fields go straight into the record; the coded ones into their own strings.
  std::string coded[7];  // JstUtc, then fields 28 to 33
  text::SplitCommaTextInto(line, [&](std::size_t f) -> std::string* {
    if (f >= kFields.size()) return nullptr;
    if (f == kJstUtcField) return &coded[0];
    if (!kFields[f]) return &coded[f - kHisQrpField + 1];
    return &(item.*kFields[f]);
  });
  // A field that ends in half a character (a damaged line) loses that byte when read, as
  // it would when written, so that what is read writes back and reads back the same.
  auto clean = [](std::string& f) {
    if (text::EndsInHalfCharacter(f)) f.pop_back();
    if (MayNeedTrim(f)) text::TrimSpacesInPlace(f);
  };
  for (TextMember m : kFields)
    if (m) clean(item.*m);
  for (std::string& c : coded) clean(c);
  item.JstUtc = ZoneLetterOf(coded[0]);
  item.QrpFlags = QrpBits(coded[1], 0) | QrpBits(coded[2], 2);
  ApplyRouteLetter(coded[3], item);
  const std::uint16_t marks[3] = {QslSent, QslReceived, QslExcluded};
  for (int m = 0; m < 3; ++m)
    if (!coded[4 + m].empty()) item.QslFlags |= marks[m];
}

bool IsCsvShapedLine(std::string_view line) {
  // Neither a comma nor a double quote is ever the second byte of a double-byte character,
  // so the bytes can be looked at one by one.
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) return true;
  }
  return false;
}

}  // namespace zurozi
