/*
 * Reads the tagged value stream by pulling bytes from the ByteSource into buffer_ ahead of use. In
 * buffer_, pos_ and end_ mark the unread part, and bufferStart_ ties buffer_[0] to a file
 * position. Each typed reader takes one tag byte through ReadTag, then its payload through Expect,
 * ReadByte, ReadWord, ReadLength32 or ReadBytes, all least significant byte first. A shortage of
 * bytes raises through ReadFailed and an unexpected tag through BadValue. The Skip routines
 * recurse over lists, collections and component records with a depth count, so damaged nesting
 * ends in an error rather than in ever deeper recursion.
 */
#include "logstore/TReader.h"

#include <cmath>
#include <cstring>

#include "common/Messages.h"
#include "common/ZError.h"

namespace zurozi {

namespace {
// Nesting deeper than this in a file is taken for damage, not followed.
constexpr int kMaxDepth = 64;

// ReadFailed marks data that ends too soon and BadValue a tag that does not fit what is being
// read; both raise ZError.
[[noreturn]] void ReadFailed() { throw ZError(msg::StreamReadError()); }
[[noreturn]] void BadValue() { throw ZError(msg::InvalidProperty()); }
}  // namespace

// The buffer is never smaller than 16 bytes; bufferStart_ starts at the source's current position,
// so GetPosition gives a position in the source, not a count from where this reader began.
TReader::TReader(ByteSource& source, std::size_t bufferSize)
    : source_(source), buffer_(bufferSize < 16 ? 16 : bufferSize) {
  bufferStart_ = source_.Position();
}

TReader::~TReader() { source_.Seek(GetPosition()); }

void TReader::Fill(std::size_t need) {
  // Keep the unread part, move it to the front, and read as much as the buffer holds.
  std::size_t left = end_ - pos_;
  // A request larger than the buffer grows it, so a value longer than the buffer can still sit in
  // it whole.
  if (need > buffer_.size()) buffer_.resize(need);
  if (pos_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + pos_, left);
    bufferStart_ += pos_;
    pos_ = 0;
    end_ = left;
  }
  // The source may hand out fewer bytes than asked, so reading goes on until need bytes are
  // present or it returns 0; a short result is left for the caller to judge.
  while (end_ < need) {
    std::size_t n = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
    if (n == 0) break;
    end_ += n;
  }
}

// Guarantees need unread bytes in buffer_ or raises; Fill is called only when the buffered part
// falls short.
void TReader::Expect(std::size_t need) {
  if (end_ - pos_ >= need) return;
  Fill(need);
  if (end_ - pos_ < need) {
    // Consume what there was, as a read past the end would.
    pos_ = end_;
    ReadFailed();
  }
}

std::uint8_t TReader::ReadByte() {
  Expect(1);
  return static_cast<std::uint8_t>(buffer_[pos_++]);
}

void TReader::Read(void* data, std::size_t size) {
  char* out = static_cast<char*>(data);
  while (size > 0) {
    if (pos_ == end_) {
      Fill(1);
      if (pos_ == end_) ReadFailed();
    }
    std::size_t n = std::min(size, end_ - pos_);
    std::memcpy(out, buffer_.data() + pos_, n);
    pos_ += n;
    out += n;
    size -= n;
  }
}

std::uint16_t TReader::ReadWord() {
  Expect(2);
  // Least significant byte first: bytes 0x34 0x12 give 0x1234.
  auto b = reinterpret_cast<const unsigned char*>(buffer_.data() + pos_);
  pos_ += 2;
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::string TReader::ReadBytes(std::size_t n) {
  // The length comes from the file, so it is checked against the bytes left in the source before
  // anything is allocated: a length of 0xFFFFFFFF in a short file raises here instead of reserving
  // about 4 GiB.
  if (n > Remaining()) ReadFailed();
  std::string s;
  // A piece already buffered is copied in one step; a longer one goes through Read, which refills
  // as it goes.
  if (end_ - pos_ >= n) {
    s.assign(buffer_.data() + pos_, n);
    pos_ += n;
  } else {
    s.resize(n);
    Read(s.data(), n);
  }
  return s;
}

std::string TReader::ReadStr() {
  // The length byte caps a short string at 255 bytes; when they are not all buffered, ReadBytes
  // does the range check and the refill.
  std::uint8_t n = ReadByte();
  if (end_ - pos_ >= n) {
    std::string s(buffer_.data() + pos_, n);
    pos_ += n;
    return s;
  }
  return ReadBytes(n);
}

std::uint32_t TReader::ReadLength32() {
  Expect(4);
  auto b = reinterpret_cast<const unsigned char*>(buffer_.data() + pos_);
  pos_ += 4;
  // Bytes 10 00 00 00 give 16.
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::int32_t TReader::ReadInteger() {
  switch (static_cast<Tag>(ReadTag())) {
    // Each integer form is sign-extended from its width: an Int8 byte 0xFF gives -1, an Int16 word
    // 0xFFFE gives -2.
    case Tag::Int8: {
      return static_cast<std::int8_t>(ReadByte());
    }
    case Tag::Int16: {
      std::uint16_t w = ReadWord();
      return static_cast<std::int16_t>(w);
    }
    case Tag::Int32:
      return static_cast<std::int32_t>(ReadLength32());
    default:
      BadValue();
  }
}

std::string TReader::ReadString() {
  switch (static_cast<Tag>(ReadTag())) {
    case Tag::String:
      return ReadStr();
    case Tag::LString:
      // LString carries a four-byte length, the form the writer uses for texts of 256 bytes or
      // more.
      return ReadBytes(ReadLength32());
    default:
      BadValue();
  }
}

// Any tag other than True, False included, reads as false.
bool TReader::ReadBoolean() { return static_cast<Tag>(ReadTag()) == Tag::True; }

namespace {
// The 80-bit extended format: 64-bit significand with explicit integer bit, 15-bit exponent
// biased by 16383, sign; least significant byte first.
double ExtendedToDouble(const unsigned char* b) {
  std::uint64_t mantissa = 0;
  // b[7] is shifted in first, so b[0] ends up as the lowest byte of the significand.
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | b[i];
  int exponent = ((b[9] & 0x7F) << 8) | b[8];
  bool negative = (b[9] & 0x80) != 0;
  double value;
  if (exponent == 0 && mantissa == 0) {
    value = 0.0;
  } else if (exponent == 0x7FFF) {
    // With the top exponent, a significand holding only the explicit integer bit is infinity; any
    // other is NaN.
    value = (mantissa << 1) == 0 ? HUGE_VAL : NAN;
  } else {
    // The significand is an integer scaled by 2^-63: for 1.0 it is 2^63 with exponent 16383,
    // giving 2^63 · 2^(16383-16383-63) = 1. The cast to double rounds the 64 bits to 53.
    value = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
  }
  return negative ? -value : value;
}
}  // namespace

double TReader::ReadFloat() {
  switch (static_cast<Tag>(ReadTag())) {
    case Tag::Extended: {
      unsigned char b[10];
      Read(b, 10);
      return ExtendedToDouble(b);
    }
    // Integers are also accepted as floats, sign-extended as in ReadInteger.
    case Tag::Int8:
      return static_cast<std::int8_t>(ReadByte());
    case Tag::Int16:
      return static_cast<std::int16_t>(ReadWord());
    case Tag::Int32:
      return static_cast<std::int32_t>(ReadLength32());
    default:
      BadValue();
  }
}

void TReader::ReadListBegin() {
  if (static_cast<Tag>(ReadTag()) != Tag::List) {
    --pos_;  // the offending tag stays the next byte
    BadValue();
  }
}

void TReader::ReadListEnd() {
  if (static_cast<Tag>(ReadTag()) != Tag::Null) {
    --pos_;
    BadValue();
  }
}

Tag TReader::NextValue() {
  Expect(1);
  // Looks at the tag without consuming it; raises at the end of the data.
  return static_cast<Tag>(static_cast<std::uint8_t>(buffer_[pos_]));
}

bool TReader::NextBytesAre(std::string_view bytes) {
  // Unlike Expect, a shortage is no error here: Fill reads what it can and the size check decides.
  if (end_ - pos_ < bytes.size()) Fill(bytes.size());
  return end_ - pos_ >= bytes.size() &&
         std::memcmp(buffer_.data() + pos_, bytes.data(), bytes.size()) == 0;
}

bool TReader::EndOfList() { return NextValue() == Tag::Null; }

void TReader::ReadSignature() {
  char sig[4];
  Read(sig, 4);
  if (std::memcmp(sig, "TPF0", 4) != 0) throw ZError(msg::InvalidStreamFormat());
}

TReader::ComponentHeader TReader::ReadComponentHeader() {
  std::uint8_t first = static_cast<std::uint8_t>(NextValue());
  // A first byte of 0xF0 or above is a flags byte and is consumed; when its 0x02 bit is set an
  // integer follows and is dropped. Below 0xF0, the byte is already the class name's length.
  if (first >= 0xF0) {
    ReadByte();
    if (first & 0x02) ReadInteger();  // child position
  }
  ComponentHeader h;
  h.className = ReadStr();
  h.name = ReadStr();
  return h;
}

void TReader::ReadProperties(const std::function<bool(const std::string& name)>& onProperty) {
  while (!EndOfList()) {
    std::string name = ReadStr();
    if (!onProperty(name)) throw ZError(msg::PropertyMissing());
  }
  ReadListEnd();
}

void TReader::SkipChildren() {
  while (!EndOfList()) SkipComponentAt(1);
  ReadListEnd();
}

void TReader::SkipComponentAt(int depth) {
  if (depth > kMaxDepth) BadValue();
  ReadComponentHeader();
  SkipPropertiesAt(depth);
  while (!EndOfList()) SkipComponentAt(depth + 1);
  ReadListEnd();
}

void TReader::SkipPropertiesAt(int depth) {
  while (!EndOfList()) {
    ReadStr();
    SkipValueAt(depth + 1);
  }
  ReadListEnd();
}

std::string TReader::ReadIdent() {
  Tag t = static_cast<Tag>(ReadTag());
  if (t == Tag::Ident) return ReadStr();
  // Fixed tags are turned into their identifier text; the Null tag gives an empty string.
  if (t == Tag::Nil) return "nil";
  if (t == Tag::False) return "False";
  if (t == Tag::True) return "True";
  if (t == Tag::Null) return "";
  BadValue();
}

std::string TReader::ReadBinary() {
  if (static_cast<Tag>(ReadTag()) != Tag::Binary) BadValue();
  return ReadBytes(ReadLength32());
}

std::vector<std::string> TReader::ReadSet() {
  if (static_cast<Tag>(ReadTag()) != Tag::Set) BadValue();
  std::vector<std::string> names;
  while (true) {
    std::string name = ReadStr();
    // An empty name ends the set, so a set read here never contains one.
    if (name.empty()) break;
    names.push_back(std::move(name));
  }
  return names;
}

void TReader::SkipValue() { SkipValueAt(0); }

void TReader::SkipValueAt(int depth) {
  if (depth > kMaxDepth) BadValue();
  switch (static_cast<Tag>(ReadTag())) {
    case Tag::Null:
    case Tag::False:
    case Tag::True:
    case Tag::Nil:
      return;
    case Tag::List:
      while (!EndOfList()) SkipValueAt(depth + 1);
      ReadListEnd();
      return;
    case Tag::Int8:
      ReadByte();
      return;
    case Tag::Int16:
      ReadWord();
      return;
    case Tag::Int32:
      ReadLength32();
      return;
    case Tag::Extended: {
      unsigned char b[10];
      Read(b, 10);
      return;
    }
    case Tag::String:
    case Tag::Ident:
      ReadStr();
      return;
    case Tag::Binary:
    case Tag::LString:
      ReadBytes(ReadLength32());
      return;
    case Tag::Set:
      while (!ReadStr().empty()) {
      }
      return;
    case Tag::Collection:
      while (!EndOfList()) {
        Tag t = NextValue();
        // An item may start with an integer giving its order; it is read and dropped before the
        // item's property list.
        if (t == Tag::Int8 || t == Tag::Int16 || t == Tag::Int32) ReadInteger();  // item order
        ReadListBegin();
        SkipPropertiesAt(depth + 1);
      }
      ReadListEnd();
      return;
  }
  // A tag outside the known kinds raises.
  BadValue();
}

}  // namespace zurozi
