// The names of a station's files, made from the operator's call sign.
#pragma once

#include <string>

namespace zurozi {

// The call sign (CP932) with the extension, as a UTF-8 file name: "JA1ZZZ" + ".RVK".
std::string StationFileName(const std::string& ownCall, const char* extension);

// A call sign names the station's files, so it must be usable as one file name in the start
// folder: no folder separators, no control characters, not "." or "..".
bool IsUsableCallSign(const std::string& ownCall);
// The message telling the operator why a call sign is refused (CP932).
std::string CallSignRefused(const std::string& ownCall);

}  // namespace zurozi
