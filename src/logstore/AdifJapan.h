// Japanese award places in ADIF. DXCC entity 339 is Japan; its Primary Administrative
// Subdivision (STATE) is the prefecture by JARL's numbering, 01 Hokkaido ... 10 Tokyo,
// 11 Kanagawa ... 47 Okinawa (not the ISO 3166-2 order). ADIF lists no Japanese Secondary
// Administrative Subdivisions, so CNTY carries the JARL number as Japanese loggers write it:
// a city (JCC, 4 digits), a gun (JCG, 5 digits), a ward (6 digits) or a town or village
// (the gun's 5 digits and a letter).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zurozi {

constexpr const char* kJapanDxcc = "339";

// True when a station worked as prefix/call/portable area is in the entity Japan: the
// prefix it operates under (the reciprocal prefix, else a portable area that is itself a
// prefix, else the call) is Japanese and not JD1, whose islands (Ogasawara, Minami-Torishima)
// are entities of their own; a maritime or aeronautical mobile station is in none.
bool WorkedInJapan(std::string_view cross, std::string_view call, std::string_view stroke);

struct JapanSubdivision {
  std::string state;  // "01" to "47"
  std::string cnty;   // the place number below the prefecture, or empty
};

// The STATE and CNTY of a place number of the log; nothing for a number that is not a
// Japanese place (a DX entity, or a prefecture number outside 01 to 47).
std::optional<JapanSubdivision> SubdivisionOfPlace(std::string_view number);

// The place number a STATE and CNTY stand for: the CNTY when it is a Japanese place number
// of that prefecture (or of any, without a STATE), else the STATE when it is a prefecture
// number, else nothing.
std::optional<std::string> PlaceOfSubdivision(std::string_view state, std::string_view cnty);

}  // namespace zurozi
