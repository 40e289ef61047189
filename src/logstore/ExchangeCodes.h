// The one-letter codes the CSV and HAMLOG lines share for the time zone and the QSL route.
#pragma once

#include <string>
#include <string_view>

#include "logstore/TLogItem.h"

namespace zurozi {

// "U" when the text starts with U or Z (either case), else "J".
std::string ZoneLetterOf(std::string_view field);

// The route from the first letter in upper case: D Direct, M Manager, N NoQSL, anything
// else JARL; P also sets the excluded-from-Wkd/Cfm flag.
void ApplyRouteLetter(std::string_view field, TLogItem& item);

}  // namespace zurozi
