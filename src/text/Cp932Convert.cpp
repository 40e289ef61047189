#include "text/Cp932Convert.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace zurozi::text {

namespace {

// One iconv descriptor per direction and thread; iconv state is reset before each use.
class Converter {
 public:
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
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t used = 0;
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      size_t dstLeft = out.size() - used;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      used = out.size() - dstLeft;
      if (r != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // EILSEQ or EINVAL: a sequence the table does not hold, or one cut short at the end.
      if (clean) *clean = false;
      out.resize(used);
      out.append(replacement);
      used = out.size();
      out.resize(used + srcLeft * 2 + 16);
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

std::size_t SkipCp932(std::string_view rest) {
  unsigned char b = static_cast<unsigned char>(rest[0]);
  bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  return (lead && rest.size() >= 2) ? 2 : 1;
}

std::size_t SkipUtf8(std::string_view rest) {
  unsigned char b = static_cast<unsigned char>(rest[0]);
  std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  return n <= rest.size() ? n : rest.size();
}

std::size_t SkipUtf16(std::string_view rest) {
  // Two bytes a unit; a high surrogate takes its partner with it.
  if (rest.size() >= 4) {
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

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  if (AllAscii(cp932)) return std::string(cp932);
  return ToUtf8().Run(cp932, "\xEF\xBF\xBD", SkipCp932, nullptr);
}

std::string Utf8ToCp932(std::string_view utf8) {
  if (AllAscii(utf8)) return std::string(utf8);
  return FromUtf8().Run(utf8, "?", SkipUtf8, nullptr);
}

bool FitsCp932(std::string_view utf8) {
  bool clean = true;
  if (!AllAscii(utf8)) FromUtf8().Run(utf8, "?", SkipUtf8, &clean);
  return clean;
}

std::u16string Cp932ToUtf16(std::string_view cp932) {
  std::string bytes = ToUtf16().Run(cp932, std::string_view("\xFD\xFF", 2), SkipCp932, nullptr);
  std::u16string out(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  return out;
}

std::string Utf16ToCp932(std::u16string_view utf16) {
  std::string bytes(utf16.size() * 2, '\0');
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    bytes[2 * i] = static_cast<char>(utf16[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(utf16[i] >> 8);
  }
  return FromUtf16().Run(bytes, "?", SkipUtf16, nullptr);
}

}  // namespace zurozi::text
