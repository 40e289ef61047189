/*
 * Converts text between CP932 and UTF-8 or UTF-16LE through iconv. Between CP932 and UTF-8, pure
 * ASCII is returned as it is. Other text goes first through a look-up table built once from
 * iconv's answer for each code, and falls back to a full iconv run with a replacement only when
 * the table declines the whole text. The iconv descriptors are thread_local, one per direction,
 * and the two tables are function-local statics built on first use through the calling thread's
 * converter. FitsCp932 uses the same two stages to tell whether a UTF-8 text converts without any
 * replacement.
 */
#include "text/Cp932Convert.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zurozi::text {

namespace {

// One iconv descriptor per direction and thread; iconv state is reset before each use.
class Converter {
 public:
  // iconv_open signals failure with (iconv_t)-1, not null, and the throw keeps a Converter from
  // ever holding an unusable descriptor.
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in; on a sequence that cannot be converted, appends `replacement` and skips
  // `skip` input bytes (or one character's worth as the source encoding sees it).
  template <typename Skip>
  std::string Run(std::string_view in, std::string_view replacement, Skip skip, bool* clean) {
    // The shift state is reset because the same descriptor serves every call on this thread.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    // The buffer starts at twice the input plus 16 bytes, so a 10-byte input starts at 36; E2BIG
    // below doubles it.
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t used = 0;
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      size_t dstLeft = out.size() - used;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      // used is recomputed from dstLeft after every call, whether iconv finished or stopped.
      used = out.size() - dstLeft;
      // Any result but -1 means the whole input was consumed.
      if (r != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // EILSEQ or EINVAL: a sequence the table does not hold, or one cut short at the end.
      if (clean) *clean = false;
      // The output is cut to what was written, the replacement is appended, and fresh room is made
      // for the remaining input.
      out.resize(used);
      out.append(replacement);
      used = out.size();
      out.resize(used + srcLeft * 2 + 16);
      // Each skip function returns at least one byte for a nonempty rest and never more than rest
      // holds, so the loop always advances.
      size_t n = skip(std::string_view(src, srcLeft));
      src += n;
      srcLeft -= n;
    }
    out.resize(used);
    return out;
  }

 private:
  iconv_t cd_;
};

// A lead byte with a byte after it skips 2; a lone lead at the end or any other byte skips 1.
std::size_t SkipCp932(std::string_view rest) {
  unsigned char b = static_cast<unsigned char>(rest[0]);
  bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  return (lead && rest.size() >= 2) ? 2 : 1;
}

std::size_t SkipUtf8(std::string_view rest) {
  unsigned char b = static_cast<unsigned char>(rest[0]);
  // The length comes from the first byte: E3 gives 3, F0 gives 4, and a stray continuation byte
  // 80-BF gives 1. The result is clipped to what remains.
  std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  return n <= rest.size() ? n : rest.size();
}

std::size_t SkipUtf16(std::string_view rest) {
  // Two bytes a unit; a high surrogate takes its partner with it.
  if (rest.size() >= 4) {
    // The unit is read little-endian: bytes 3D D8 give D83D, a high surrogate, so 4 bytes are
    // skipped.
    unsigned short u = static_cast<unsigned char>(rest[0]) | (static_cast<unsigned char>(rest[1]) << 8);
    if (u >= 0xD800 && u <= 0xDBFF) return 4;
  }
  return rest.size() >= 2 ? 2 : rest.size();
}

Converter& ToUtf8() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}
Converter& FromUtf8() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}
Converter& ToUtf16() {
  thread_local Converter c("UTF-16LE", "CP932");
  return c;
}
Converter& FromUtf16() {
  thread_local Converter c("CP932", "UTF-16LE");
  return c;
}

bool AllAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool IsLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Tables of iconv's own answers, asked once per code, so that a long text converts by
// look-up at a few nanoseconds a character rather than through iconv's per-character
// machinery. A text holding anything the tables lack (a byte sequence that is not CP932, a
// character CP932 has no code for, malformed UTF-8) goes through iconv itself, so every
// result, replacements included, is iconv's.
class Cp932ToUtf8Table {
 public:
  Cp932ToUtf8Table() {
    for (int b = 0x80; b <= 0xFF; ++b)
      if (!IsLead(static_cast<unsigned char>(b))) Ask(std::string(1, static_cast<char>(b)), single_[b - 0x80]);
    pairs_.resize(kLeads * 256);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLead(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0; trail <= 0xFF; ++trail)
        Ask(std::string{static_cast<char>(lead), static_cast<char>(trail)},
            pairs_[PairIndex(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))]);
    }
  }

  // Nothing when some byte sequence is not in the tables.
  std::optional<std::string> Convert(std::string_view in) const {
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    for (std::size_t i = 0; i < in.size();) {
      const unsigned char b = static_cast<unsigned char>(in[i]);
      const Utf8* code;
      if (b < 0x80) {
        out += static_cast<char>(b);
        ++i;
        continue;
      }
      if (IsLead(b)) {
        // A lead byte at the very end has no table entry, so iconv handles the text.
        if (i + 1 >= in.size()) return std::nullopt;
        code = &pairs_[PairIndex(b, static_cast<unsigned char>(in[i + 1]))];
        i += 2;
      } else {
        code = &single_[b - 0x80];
        ++i;
      }
      // size 0 marks a code iconv could not convert cleanly, and the whole text then goes to
      // iconv.
      if (code->size == 0) return std::nullopt;
      out.append(code->bytes.data(), code->size);
    }
    return out;
  }

 private:
  struct Utf8 {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;  // 0: not converted cleanly
  };
  // 31 lead rows for 81-9F plus 29 for E0-FC give 60 rows of 256 trail bytes.
  static constexpr std::size_t kLeads = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
  static std::size_t PairIndex(unsigned char lead, unsigned char trail) {
    // For example, lead E0 gives row 31, so E0 40 lies at 31*256+0x40 = 8000.
    const std::size_t row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
    return row * 256 + trail;
  }
  static void Ask(const std::string& code, Utf8& into) {
    bool clean = true;
    const std::string utf8 = ToUtf8().Run(code, "", SkipCp932, &clean);
    // Codes that iconv replaced, turned into nothing or into more than four bytes keep size 0.
    if (!clean || utf8.empty() || utf8.size() > into.bytes.size()) return;
    std::copy(utf8.begin(), utf8.end(), into.bytes.begin());
    into.size = static_cast<std::uint8_t>(utf8.size());
  }

  std::array<Utf8, 128> single_{};
  std::vector<Utf8> pairs_;
};

class Utf8ToCp932Table {
 public:
  Utf8ToCp932Table() : codes_(0x10000, 0) {
    for (std::uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
      // Surrogate code points have no valid UTF-8 form and are skipped.
      if (cp >= 0xD800 && cp <= 0xDFFF) continue;
      bool clean = true;
      const std::string cp932 = FromUtf8().Run(EncodeUtf8(cp), "", SkipUtf8, &clean);
      // Answers longer than two bytes cannot be packed into the 16-bit entry and are left at 0.
      if (!clean || cp932.empty() || cp932.size() > 2) continue;
      codes_[cp] = cp932.size() == 1
                       ? static_cast<unsigned char>(cp932[0])
                       : static_cast<std::uint16_t>((static_cast<unsigned char>(cp932[0]) << 8) |
                                                    static_cast<unsigned char>(cp932[1]));
    }
  }

  // Nothing when the text is not plain well-formed UTF-8 of characters the table holds.
  std::optional<std::string> Convert(std::string_view in) const {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
      const unsigned char b = static_cast<unsigned char>(in[i]);
      if (b < 0x80) {
        out += static_cast<char>(b);
        ++i;
        continue;
      }
      std::uint32_t cp;
      // Two-byte forms start at C2, so overlong C0/C1 forms are declined. Four-byte forms, above
      // FFFF, are always left to iconv.
      if (b >= 0xC2 && b <= 0xDF && i + 1 < in.size() && IsTrail(in[i + 1])) {
        cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(in[i + 1]) & 0x3Fu);
        i += 2;
      } else if (b >= 0xE0 && b <= 0xEF && i + 2 < in.size() && IsTrail(in[i + 1]) &&
                 IsTrail(in[i + 2])) {
        cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(in[i + 1]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(in[i + 2]) & 0x3Fu);
        // Overlong three-byte forms and encoded surrogates are declined.
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        i += 3;
      } else {
        return std::nullopt;
      }
      const std::uint16_t code = codes_[cp];
      if (code == 0) return std::nullopt;
      // A code of 0x100 or more is two bytes, lead first: 0x8140 writes 81 then 40.
      if (code >= 0x100) out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    }
    return out;
  }

 private:
  static bool IsTrail(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
  // Encodes only 0x80-0xFFFF, the range the constructor asks; for example, 0xE9 gives C3 A9.
  static std::string EncodeUtf8(std::uint32_t cp) {
    std::string s;
    if (cp < 0x800) {
      s += static_cast<char>(0xC0 | (cp >> 6));
    } else {
      s += static_cast<char>(0xE0 | (cp >> 12));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    s += static_cast<char>(0x80 | (cp & 0x3F));
    return s;
  }

  std::vector<std::uint16_t> codes_;  // by code point: CP932 code (a byte, or lead << 8 | trail); 0 none
};

const Cp932ToUtf8Table& ToUtf8Table() {
  // Built on first call by a sweep of iconv calls over every code; the language makes this static
  // initialization thread-safe.
  static const Cp932ToUtf8Table table;
  return table;
}
const Utf8ToCp932Table& FromUtf8Table() {
  static const Utf8ToCp932Table table;
  return table;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  if (AllAscii(cp932)) return std::string(cp932);
  if (std::optional<std::string> fast = ToUtf8Table().Convert(cp932)) return std::move(*fast);
  // EF BF BD is the UTF-8 form of U+FFFD, written for each sequence iconv cannot convert.
  return ToUtf8().Run(cp932, "\xEF\xBF\xBD", SkipCp932, nullptr);
}

std::string Utf8ToCp932(std::string_view utf8) {
  if (AllAscii(utf8)) return std::string(utf8);
  if (std::optional<std::string> fast = FromUtf8Table().Convert(utf8)) return std::move(*fast);
  // Characters with no CP932 code become '?'.
  return FromUtf8().Run(utf8, "?", SkipUtf8, nullptr);
}

bool FitsCp932(std::string_view utf8) {
  // A declined table look-up is not a failure in itself: four-byte characters and malformed input
  // are judged by a full iconv run.
  if (AllAscii(utf8) || FromUtf8Table().Convert(utf8)) return true;
  bool clean = true;
  FromUtf8().Run(utf8, "?", SkipUtf8, &clean);
  return clean;
}

std::u16string Cp932ToUtf16(std::string_view cp932) {
  // There is no table here; FD FF is U+FFFD in little-endian order.
  std::string bytes = ToUtf16().Run(cp932, std::string_view("\xFD\xFF", 2), SkipCp932, nullptr);
  // The output bytes are paired little-endian into units, an odd last byte being dropped by the
  // division.
  std::u16string out(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  return out;
}

std::string Utf16ToCp932(std::u16string_view utf16) {
  // The units are laid out little-endian to match the UTF-16LE descriptor.
  std::string bytes(utf16.size() * 2, '\0');
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    bytes[2 * i] = static_cast<char>(utf16[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(utf16[i] >> 8);
  }
  return FromUtf16().Run(bytes, "?", SkipUtf16, nullptr);
}

}  // namespace zurozi::text
