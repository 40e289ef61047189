/*
 * Tells ADI from ADX by a file's extension, and names each form for captions and messages.
 */
#include "logstore/AdifFormat.h"

#include "text/Cp932Convert.h"

namespace zurozi {

AdifFormat AdifFormatOfFile(const std::string& path) {
  // A path this short cannot end in ".adx"; otherwise "LOG.ADX" lowers to ".adx" and is ADX.
  if (path.size() < 4) return AdifFormat::Adi;
  std::string extension = path.substr(path.size() - 4);
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension == ".adx" ? AdifFormat::Adx : AdifFormat::Adi;
}

std::string AdifFileName(AdifFormat format) {
  return format == AdifFormat::Adx ? SJ("ADXファイル") : SJ("ADIFファイル");
}

}  // namespace zurozi
