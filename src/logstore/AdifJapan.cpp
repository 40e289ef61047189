/*
 * Decides whether a contact is in the entity Japan, and converts between the log's place numbers
 * and ADIF STATE and CNTY, using PlaceCategory to tell DX, prefecture and lower places apart.
 */
#include "logstore/AdifJapan.h"

#include "entry/CallSign.h"
#include "places/PlaceCategory.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "01" to "47".
bool IsPrefectureNumber(std::string_view text) {
  // Exactly two digits in 1..47: "13" passes, "00", "48" and "1" do not.
  if (text.size() != 2 || !IsDigit(text[0]) || !IsDigit(text[1])) return false;
  const int n = (text[0] - '0') * 10 + (text[1] - '0');
  return n >= 1 && n <= 47;
}

// A portable area that names an entity of its own ("KH6", "JD1", "W1") rather than a call
// area ("3") or a kind of operation ("P", "QRP").
bool IsPrefix(std::string_view text) {
  // Needs both a letter and a digit: "KH6" is a prefix, "3" and "QRP" are not.
  bool letter = false, digit = false;
  for (char c : text) {
    if (IsDigit(c)) digit = true;
    else if (IsAsciiLetter(c)) letter = true;
  }
  return letter && digit;
}

}  // namespace

bool WorkedInJapan(std::string_view cross, std::string_view call, std::string_view stroke) {
  if (text::SameUpperAscii(stroke, "MM") || text::SameUpperAscii(stroke, "AM")) return false;
  // Chooses the cross prefix first, then a portable area that is itself a prefix, then the call.
  std::string_view prefix = !cross.empty() ? cross : IsPrefix(stroke) ? stroke : call;
  // Only the first three characters, raised, are checked, e.g. "jd1abc" becomes "JD1" and is
  // refused.
  std::string upper(prefix.substr(0, 3));
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return IsJapaneseCall(upper) && upper != "JD1";
}

std::optional<JapanSubdivision> SubdivisionOfPlace(std::string_view number) {
  const int category = PlaceCategory(number);
  // A DX place, or one whose first two digits are no prefecture, has no subdivision.
  if (category == CategoryDx || !IsPrefectureNumber(number.substr(0, 2))) return std::nullopt;
  JapanSubdivision out;
  out.state = std::string(number.substr(0, 2));
  // A prefecture-level place gives STATE alone and leaves CNTY empty.
  if (category != CategoryPrefecture) out.cnty = std::string(number);
  return out;
}

std::optional<std::string> PlaceOfSubdivision(std::string_view state, std::string_view cnty) {
  const int category = PlaceCategory(cnty);
  // CNTY is taken only below prefecture level and only when its first two digits match STATE or
  // STATE is empty; e.g. STATE "10" with CNTY "1101" falls back to "10".
  if (category != CategoryDx && category != CategoryPrefecture &&
      IsPrefectureNumber(cnty.substr(0, 2)) && (state.empty() || cnty.substr(0, 2) == state))
    return std::string(cnty);
  if (IsPrefectureNumber(state)) return std::string(state);
  return std::nullopt;
}

}  // namespace zurozi
