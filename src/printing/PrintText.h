// Text routines of printed values: the full-width form, the slashed zero, and the split of a
// value into printed lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zurozi::printing {

// ASCII digits and letters to their full-width forms, and the symbols space * + - . / : to
// theirs; double-byte characters, half-width katakana and the other ASCII symbols stay.
std::string ToFullWidth(std::string_view text);

// Every full-width zero "０" becomes "φ".
std::string SlashZero(std::string_view text);

// The value split at the markers "^M" and "^m" (the markers are not printed). A marker is
// found only at a character boundary, never inside a double-byte character.
std::vector<std::string> SplitPrintLines(std::string_view text);

}  // namespace zurozi::printing
