// What the place searches of the entry form recognise: the prefecture codes of each call
// area, the hiragana that start a search by reading, and the texts that mean a DX station.
#pragma once

#include <string>
#include <string_view>

namespace zurozi {

// The comma list of two-digit prefecture prefixes of the JCC/JCG numbers in call area 0-9
// ("" for any other area). Area 1 is "10,11,12,13,14,15,16,17".
const std::string& AreaPrefectureCodes(int area);

// True when the first two characters of the place number are one of the area's codes.
bool PlaceInArea(std::string_view number, int area);

// True when the text is exactly one of the 71 hiragana initials (あ to ん with the voiced
// and half-voiced ones, no small kana).
bool IsHiraganaInitial(std::string_view text);

// "DX" in any letter case, "しさ" (the D and X keys typed with kana input on), "ｄｘ", "ＤＸ".
bool IsDxKeyword(std::string_view text);

// Whether a place's reading matches the searched hiragana: the reading contains it, or, with
// townOnly, its last character does. Matched character by character, never inside a
// double-byte character.
bool ReadingMatches(std::string_view reading, std::string_view kana, bool townOnly);

}  // namespace zurozi
