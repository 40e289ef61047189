/*
 * Writes ADI text. The header is a free-text first line followed by fields for the ADIF version,
 * the program ID, the version and the creation time, ending in <EOH>. Each record writes its plain
 * fields in enum order, separated by blanks and ended by <EOR>. A value that is not a valid ADIF
 * string is skipped and counted in the tally.
 */
#include "logstore/AdiWriter.h"

#include <charconv>
#include <cstring>

#include "common/Version.h"
#include "logstore/AdifDataTypes.h"

namespace zurozi {

namespace {

void AppendField(std::string& out, std::string_view name, std::string_view value) {
  out += '<';
  out += name;
  out += ':';
  char digits[24];
  // The length is the byte count of the value, so "JA1ABC" gives "<CALL:6>JA1ABC". Twenty-four
  // characters hold any size_t in decimal.
  const auto result = std::to_chars(digits, digits + sizeof digits, value.size());
  out.append(digits, result.ptr);
  out += '>';
  out += value;
}

}  // namespace

void AdiWriter::AppendHeader(std::string& out, const DateTime& createdUtc) const {
  // The free-text line before the first tag holds no "<", so a reader takes it as ignorable header
  // text.
  out += kProgramName;
  out += " ADIF export\r\n";
  AppendField(out, "ADIF_VER", kAdifVersion);
  out += ' ';
  AppendField(out, "PROGRAMID", kProgramName);
  out += ' ';
  AppendField(out, "PROGRAMVERSION", kVersionNumber);
  out += ' ';
  AppendField(out, "CREATED_TIMESTAMP", CreatedTimestamp(createdUtc));
  out += " <EOH>\r\n";
}

void AdiWriter::AppendRecord(std::string& out, const AdifRecord& record,
                             AdifExportTally& tally) const {
  bool first = true;
  for (int i = 0; i < kAdifFieldCount; ++i) {
    const auto field = static_cast<AdifField>(i);
    if (!record.HasPlain(field)) continue;
    const AdifFieldInfo& info = InfoOf(field);
    const std::string& value = record.Plain(field);
    if (!IsAdifString(value, info.multiline)) {
      // A value that is all ASCII but still fails, such as one with a tab or a line break in a
      // single-line field, counts as bad. A value with any byte of 0x80 or above counts as
      // non-ASCII.
      ++(IsAscii(value) ? tally.badValues : tally.nonAsciiFields);
      continue;
    }
    if (!first) out += ' ';
    first = false;
    AppendField(out, info.name, value);
  }
  // A record with no writable field still ends in "<EOR>", without the leading blank.
  out += first ? "<EOR>\r\n" : " <EOR>\r\n";
}

}  // namespace zurozi
