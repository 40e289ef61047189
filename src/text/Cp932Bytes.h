// Byte routines over CP932 (Shift-JIS) texts. Every text of a record or a file is a
// std::string of CP932 bytes; lengths, cuts and positions here count bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zurozi::text {

// True for the first byte of a double-byte CP932 character (81-9F, E0-FC).
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Length in bytes of the character that starts at pos: 2 for a lead byte with a byte after
// it, else 1. Half-width katakana (A1-DF) are single bytes.
// Inline: the text readers call it once per character.
inline std::size_t CharLength(std::string_view s, std::size_t pos) {
  return pos + 1 < s.size() && IsLeadByte(static_cast<unsigned char>(s[pos])) ? 2 : 1;
}

// True when a character starts at pos, counting characters from `from`, a place where one
// starts: the bytes just before pos that could be first bytes pair up from the front, so pos
// starts a character exactly when their number is even.
inline bool StartsCharacter(std::string_view s, std::size_t from, std::size_t pos) {
  std::size_t run = 0;
  while (pos - run > from && IsLeadByte(static_cast<unsigned char>(s[pos - run - 1]))) ++run;
  return run % 2 == 0;
}

// True when s ends in the first byte of a double-byte character with nothing after it (a
// damaged text). Written between double quotes, that byte would take the closing quote for
// its second byte, so the writers of quoted texts leave it out.
inline bool EndsInHalfCharacter(std::string_view s) {
  return !s.empty() && IsLeadByte(static_cast<unsigned char>(s.back())) &&
         StartsCharacter(s, 0, s.size() - 1);
}

// The first at most maxBytes bytes of s, shortened by one more byte when the cut would keep
// only the first half of a double-byte character.
std::string CutBytes(std::string_view s, std::size_t maxBytes);

// The first place, at or after `from` (where a character starts), at which a character of s
// starts and the text `needle` follows; npos when there is none. Unlike a byte search it never
// finds the needle inside a double-byte character. An empty needle is found at `from`.
std::size_t FindText(std::string_view s, std::string_view needle, std::size_t from = 0);
inline bool ContainsText(std::string_view s, std::string_view needle) {
  return FindText(s, needle) != std::string_view::npos;
}

// Removes half-width (20) and full-width (81 40) spaces from the front and the end.
std::string TrimSpaces(std::string_view s);
void TrimSpacesInPlace(std::string& s);

// Turns half-width katakana typed with the kana lock on back into the ASCII character of the
// same key of the JIS kana keyboard. Double-byte characters are passed over whole.
std::string KanaKeyFix(std::string_view s);
void KanaKeyFixInPlace(std::string& s);

// ASCII letters to upper case; the second bytes of double-byte characters are left alone.
std::string UpperAscii(std::string_view s);
void UpperAsciiInPlace(std::string& s);
// An ASCII name compared with its upper-case form: the letters of text folded to upper case,
// every other byte as it is (for names of other formats' fields and codes, which are ASCII).
bool SameUpperAscii(std::string_view text, std::string_view upper);

// ASCII letters to lower case, double-byte characters left alone.
std::string LowerAscii(std::string_view s);

}  // namespace zurozi::text
