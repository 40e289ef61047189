// Rules over call-sign texts: Japanese or not, the call area, the letter prefix used to look
// up DX entities, and club stations.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zurozi {

// At least 2 characters, starting with "J" and "A" to "S", or "7"/"8" and "J" to "N".
bool IsJapaneseCall(std::string_view call);

// The call area 0-9 of a call sign, prefix or portable area text (trimmed first):
// - a text of 3 or more characters that is not Japanese has no area; one that occurs anywhere
//   in exceptPreFix (the setting "ExceptPreFix") is area 1 whatever its digit;
// - otherwise, after dropping a leading "7" or "8" from a text longer than one character, the
//   first decimal digit is the area (none without a digit).
// JA3 gives 3, 7K3 gives 1 (excepted), 8J1 gives 1, W1A gives none, 1 gives 1.
std::optional<int> CallArea(std::string_view text, std::string_view exceptPreFix);

// The text up to, not including, its first decimal digit at the second character or later;
// the whole text when there is none. JA1ABC gives JA, KH6XX gives KH, 3D2AA gives 3D.
std::string LetterPrefix(std::string_view text);

// A Japanese club station: a Japanese call of exactly 6 characters whose 4th is "Y" or "Z".
bool ClubStation(std::string_view call);

}  // namespace zurozi
