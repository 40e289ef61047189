#include "text/Cp932Bytes.h"

#include <array>
#include <utility>

namespace zurozi::text {

std::string CutBytes(std::string_view s, std::size_t maxBytes) {
  if (s.size() <= maxBytes) return std::string(s);
  std::size_t pos = 0;
  while (pos < maxBytes) {
    std::size_t len = CharLength(s, pos);
    if (pos + len > maxBytes) break;
    pos += len;
  }
  return std::string(s.substr(0, pos));
}

std::size_t FindText(std::string_view s, std::string_view needle, std::size_t from) {
  for (std::size_t i = from; i + needle.size() <= s.size(); i += CharLength(s, i))
    if (s.compare(i, needle.size(), needle) == 0) return i;
  return std::string_view::npos;
}

namespace {
bool SpaceAt(std::string_view s, std::size_t pos, std::size_t& len) {
  if (pos < s.size() && s[pos] == ' ') {
    len = 1;
    return true;
  }
  if (pos + 1 < s.size() && static_cast<unsigned char>(s[pos]) == 0x81 &&
      static_cast<unsigned char>(s[pos + 1]) == 0x40) {
    len = 2;
    return true;
  }
  return false;
}
}  // namespace

namespace {
// Where the text without its leading and trailing spaces begins and ends.
std::pair<std::size_t, std::size_t> TrimmedBounds(std::string_view s) {
  std::size_t begin = 0, len = 0;
  while (SpaceAt(s, begin, len)) begin += len;
  // From the end, a space counts only where a character starts, so that a trailing 20 or 40
  // that is the second byte of a double-byte character is never taken for a space.
  std::size_t end = s.size();
  while (end > begin) {
    if (s[end - 1] == ' ' && StartsCharacter(s, begin, end - 1)) {
      end -= 1;
    } else if (end - begin >= 2 && static_cast<unsigned char>(s[end - 2]) == 0x81 &&
               static_cast<unsigned char>(s[end - 1]) == 0x40 &&
               StartsCharacter(s, begin, end - 2)) {
      end -= 2;
    } else {
      break;
    }
  }
  return {begin, end};
}
}  // namespace

std::string TrimSpaces(std::string_view s) {
  auto [begin, end] = TrimmedBounds(s);
  return std::string(s.substr(begin, end - begin));
}

void TrimSpacesInPlace(std::string& s) {
  auto [begin, end] = TrimmedBounds(s);
  s.erase(end);
  s.erase(0, begin);
}

namespace {
// The kana table and the key table, position by position: the kana on a key of the JIS
// keyboard and the character that key gives without the kana lock.
constexpr std::string_view kKana =
    "\xC7\xCC\xB1\xB3\xB4\xB5\xD4\xD5\xD6\xDC\xCE\xCD\xB0\xC0\xC3\xB2\xBD\xB6\xDD\xC5"
    "\xC6\xD7\xBE\xDE\xDF\xC1\xC4\xBC\xCA\xB7\xB8\xCF\xC9\xD8\xDA\xB9\xD1\xC2\xBB\xBF"
    "\xCB\xBA\xD0\xD3\xC8\xD9\xD2\xDB\xA7\xA9\xAA\xAB\xAC\xAD\xAE\xA2\xA3\xA4\xA1\xA5";
constexpr std::string_view kKeys =
    "1234567890-^\\qwertyuiop@[asdfghjkl+:]zxcvbnm,./_#$%&'(){}<>?";
static_assert(kKana.size() == 60 && kKeys.size() == 60);

constexpr std::array<char, 256> MakeKanaMap() {
  std::array<char, 256> map{};
  for (std::size_t i = 0; i < 256; ++i) map[i] = static_cast<char>(i);
  for (std::size_t i = 0; i < kKana.size(); ++i)
    map[static_cast<unsigned char>(kKana[i])] = kKeys[i];
  return map;
}
constexpr std::array<char, 256> kKanaMap = MakeKanaMap();
}  // namespace

std::string KanaKeyFix(std::string_view s) {
  std::string out(s);
  KanaKeyFixInPlace(out);
  return out;
}

void KanaKeyFixInPlace(std::string& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(out[i]);
    // This routine's own idea of a lead byte (81-9F, E0-EA), as the keyboard fix always had.
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA)) {
      ++i;
      continue;
    }
    out[i] = kKanaMap[b];
  }
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  UpperAsciiInPlace(out);
  return out;
}

void UpperAsciiInPlace(std::string& out) {
  for (std::size_t i = 0; i < out.size(); i += CharLength(out, i))
    if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
}

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); i += CharLength(out, i))
    if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
  return out;
}

bool SameUpperAscii(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

}  // namespace zurozi::text
