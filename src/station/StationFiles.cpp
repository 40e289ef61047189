#include "station/StationFiles.h"

#include "text/Cp932Convert.h"

namespace zurozi {

std::string StationFileName(const std::string& ownCall, const char* extension) {
  return text::Cp932ToUtf8(ownCall) + extension;
}

bool IsUsableCallSign(const std::string& ownCall) {
  // Judged on the file name as it is written (UTF-8), where a second byte 5C of a
  // double-byte character is no longer a backslash.
  const std::string name = text::Cp932ToUtf8(ownCall);
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  return true;
}

std::string CallSignRefused(const std::string& ownCall) {
  return ownCall + SJ(" はファイル名に使えない文字を含むため、ｺｰﾙｻｲﾝとして使えません。");
}
}  // namespace zurozi
