#include "logstore/AdifWriter.h"

#include "logstore/AdiWriter.h"
#include "logstore/AdxWriter.h"

namespace zurozi {

AdifFormat AdifFormatOfFile(const std::string& path) {
  if (path.size() < 4) return AdifFormat::Adi;
  std::string extension = path.substr(path.size() - 4);
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension == ".adx" ? AdifFormat::Adx : AdifFormat::Adi;
}

std::unique_ptr<AdifWriter> MakeAdifWriter(AdifFormat format) {
  if (format == AdifFormat::Adx) return std::make_unique<AdxWriter>();
  return std::make_unique<AdiWriter>();
}

}  // namespace zurozi
