// The two forms of an ADIF file: ADI (tagged ASCII) and ADX (XML, UTF-8).
#pragma once

#include <string>

namespace zurozi {

enum class AdifFormat { Adi, Adx };

// The form of a file by its name: ".adx" (either case) is ADX, anything else ADI.
AdifFormat AdifFormatOfFile(const std::string& path);

// "ADIFファイル" (ADI) or "ADXファイル", as the progress captions and messages name the file.
std::string AdifFileName(AdifFormat format);

}  // namespace zurozi
