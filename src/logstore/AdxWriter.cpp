#include "logstore/AdxWriter.h"

#include "common/Version.h"
#include "logstore/AdifDataTypes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// Plain runs are appended whole; only the four characters XML needs escaped are looked at.
void AppendEscaped(std::string& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* entity;
    switch (text[i]) {
      case '&': entity = "&amp;"; break;
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      case '\r': entity = "&#13;"; break;
      default: continue;
    }
    out.append(text.data() + start, i - start);
    out += entity;
    start = i + 1;
  }
  out.append(text.data() + start, text.size() - start);
}

void AppendElement(std::string& out, std::string_view name, std::string_view text) {
  out += '<';
  out += name;
  out += '>';
  AppendEscaped(out, text);
  out += "</";
  out += name;
  out += '>';
}

// A text an _INTL field can hold: no control characters, except CR and LF in a multiline
// field. (A CP932 second byte is never below 0x40, so a byte scan finds them.)
bool IsIntlText(std::string_view text, bool multiline) {
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7F) continue;
    if (multiline && (c == '\r' || c == '\n')) continue;
    return false;
  }
  return true;
}

}  // namespace

void AdxWriter::AppendHeader(std::string& out, const DateTime& createdUtc) const {
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ADX>\r\n<HEADER>";
  AppendElement(out, "ADIF_VER", kAdifVersion);
  AppendElement(out, "PROGRAMID", kProgramName);
  AppendElement(out, "PROGRAMVERSION", kVersionNumber);
  AppendElement(out, "CREATED_TIMESTAMP", CreatedTimestamp(createdUtc));
  out += "</HEADER>\r\n<RECORDS>\r\n";
}

void AdxWriter::AppendRecord(std::string& out, const AdifRecord& record,
                             AdifExportTally& tally) const {
  out += "<RECORD>";
  for (int i = 0; i < kAdifFieldCount; ++i) {
    const auto field = static_cast<AdifField>(i);
    if (!record.HasPlain(field)) continue;
    const AdifFieldInfo& info = InfoOf(field);
    const std::string& value = record.Plain(field);
    if (IsAdifString(value, info.multiline)) {
      AppendElement(out, info.name, value);
    } else if (!info.intlName.empty() && IsIntlText(value, info.multiline)) {
      AppendElement(out, info.intlName, text::Cp932ToUtf8(value));
    } else {
      ++(IsAscii(value) || !info.intlName.empty() ? tally.badValues : tally.nonAsciiFields);
    }
  }
  out += "</RECORD>\r\n";
}

void AdxWriter::AppendEnd(std::string& out) const { out += "</RECORDS>\r\n</ADX>\r\n"; }

}  // namespace zurozi
