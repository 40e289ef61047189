#include "logstore/AdiReader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/AdifDataTypes.h"
#include "text/Cp932Convert.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {

// The longest tag taken for one: "<", a name, ":", the length, ":", the type, ">".
constexpr std::size_t kMaxTag = 300;
constexpr std::size_t kMaxLengthDigits = 18;

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// past U+10FFFF.
bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;  // cut short
    for (std::size_t k = 1; k <= n; ++k) {
      const unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (t & 0x3F);
    }
    if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

std::string AdiTextToCp932(std::string_view bytes) {
  if (IsAscii(bytes) || !IsUtf8(bytes)) return std::string(bytes);
  return text::Utf8ToCp932(bytes);
}

AdiReader::AdiReader(ByteSource& source, std::size_t bufferSize)
    : source_(source), buffer_(std::max(bufferSize, 2 * kMaxTag), '\0') {}

std::uint64_t AdiReader::Position() const { return source_.Position() - (end_ - begin_); }

bool AdiReader::Fill() {
  if (sourceDone_) return false;
  if (begin_ > 0) {  // keep the unread bytes at the front
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  const std::size_t n = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
  if (n == 0) {
    sourceDone_ = true;
    // A source that ends before its size failed to read: not the end of the file.
    if (source_.Position() < source_.Size()) throw ZError(msg::StreamReadError());
    return false;
  }
  end_ += n;
  return true;
}

bool AdiReader::Ensure(std::size_t count) {
  while (end_ - begin_ < count)
    if (!Fill()) return false;
  return true;
}

bool AdiReader::ReadTag(Tag& tag) {
  Ensure(kMaxTag);
  const char* p = buffer_.data() + begin_;
  const std::size_t limit = std::min(end_ - begin_, kMaxTag);
  // One pass to the ">": the colons found on the way; a "<" first means no tag starts here.
  static constexpr auto kStops = [] {
    std::array<bool, 256> stops{};
    stops['>'] = stops['<'] = stops[':'] = true;
    return stops;
  }();
  std::size_t colon1 = 0, colon2 = 0, close = 0;
  for (std::size_t i = 1; i < limit; ++i) {
    if (!kStops[static_cast<unsigned char>(p[i])]) continue;
    if (p[i] == '>') {
      close = i;
      break;
    }
    if (p[i] == '<') return false;
    if (!colon1) colon1 = i;
    else if (!colon2) colon2 = i;
  }
  if (!close) return false;
  tag.name = TrimBlanks(std::string_view(p + 1, (colon1 ? colon1 : close) - 1));
  if (tag.name.empty()) return false;
  tag.hasLength = colon1 != 0;
  tag.length = 0;
  if (tag.hasLength) {
    const std::size_t digitsEnd = colon2 ? colon2 : close;
    const std::string_view digits =
        TrimBlanks(std::string_view(p + colon1 + 1, digitsEnd - colon1 - 1));
    if (digits.empty() || digits.size() > kMaxLengthDigits) return false;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      tag.length = tag.length * 10 + static_cast<std::uint64_t>(c - '0');
    }
  }
  tag.size = close + 1;
  return true;
}

void AdiReader::ReadValue(std::uint64_t length, std::string* into) {
  while (length > 0) {
    if (begin_ == end_ && !Fill()) return;  // the file ends inside the value
    const std::size_t n =
        static_cast<std::size_t>(std::min<std::uint64_t>(length, end_ - begin_));
    if (into) into->append(buffer_.data() + begin_, n);
    begin_ += n;
    length -= n;
  }
}

bool AdiReader::Next(AdifRecord& record) {
  record.Clear();
  bool any = false;
  while (true) {
    // To the next "<": mostly a blank or a line end away, so a few bytes are looked at
    // before the search is handed to memchr.
    while (true) {
      const char* data = buffer_.data();
      std::size_t i = begin_;
      const std::size_t near = std::min(end_, begin_ + 4);
      while (i < near && data[i] != '<') ++i;
      if (i == near && i < end_) {
        const void* lt = std::memchr(data + i, '<', end_ - i);
        i = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - data) : end_;
      }
      if (i < end_) {
        begin_ = i;
        break;
      }
      begin_ = end_;
      if (!Fill()) {
        record.endedEarly = any;
        return any;
      }
    }
    Tag tag;
    if (!ReadTag(tag)) {
      ++begin_;  // a plain "<"
      continue;
    }
    if (text::SameUpperAscii(tag.name, "EOR")) {
      begin_ += tag.size;
      inHeader_ = false;
      if (any) return true;
      continue;  // an <EOR> with nothing before it is no record
    }
    if (text::SameUpperAscii(tag.name, "EOH")) {
      begin_ += tag.size;
      if (inHeader_) {
        record.Clear();
              any = false;
        inHeader_ = false;
      }
      continue;
    }
    if (!tag.hasLength) {
      begin_ += tag.size;
      continue;
    }
    const auto field = FieldNamed(tag.name);  // before the buffer moves under the name
    begin_ += tag.size;
    any = true;
    if (!field) {
      ReadValue(tag.length, nullptr);
      continue;
    }
    std::string& value = record.Fresh(field->field, field->intl);
    ReadValue(tag.length, &value);
    if (!IsAscii(value)) value = AdiTextToCp932(value);
  }
}

}  // namespace zurozi
