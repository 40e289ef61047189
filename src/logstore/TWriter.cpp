/*
 * Turns values into the same tagged stream that TReader reads, least significant byte first,
 * collecting the bytes in buffer_. The bytes go to the ByteSink when the buffer fills, on
 * FlushBuffer, or in the destructor. Each typed writer emits one tag byte through Byte, then its
 * payload. failed_ records that the sink refused a flush, after which the destructor sends nothing
 * more.
 */
#include "logstore/TWriter.h"

#include <cmath>
#include <cstring>

#include "logstore/StreamTags.h"

namespace zurozi {

// The buffer is never smaller than 16 bytes.
TWriter::TWriter(ByteSink& sink, std::size_t bufferSize)
    : sink_(sink), buffer_(bufferSize < 16 ? 16 : bufferSize) {}

TWriter::~TWriter() {
  // After a refused flush nothing more is sent. An error in this last flush is swallowed, since a
  // destructor must not raise.
  if (failed_) return;
  try {
    FlushBuffer();
  } catch (...) {
    // Reported by whoever commits the sink: an AtomicFile never commits after a failed write.
  }
}

void TWriter::FlushBuffer() {
  if (used_ == 0) return;
  std::size_t n = used_;
  // used_ is cleared before the write, so a later flush does not send the same bytes a second
  // time.
  used_ = 0;
  try {
    sink_.Write(buffer_.data(), n);
  } catch (...) {
    failed_ = true;
    throw;
  }
}

void TWriter::Write(const void* data, std::size_t size) {
  const char* in = static_cast<const char*>(data);
  // A block at least as large as the buffer bypasses it, but the buffered bytes go first, so the
  // sink sees bytes in call order.
  if (size >= buffer_.size()) {
    FlushBuffer();
    sink_.Write(in, size);
    return;
  }
  if (used_ + size > buffer_.size()) FlushBuffer();
  std::memcpy(buffer_.data() + used_, in, size);
  used_ += size;
}

void TWriter::WriteWord(std::uint16_t value) {
  Byte(static_cast<std::uint8_t>(value & 0xFF));
  Byte(static_cast<std::uint8_t>(value >> 8));
}

void TWriter::Length32(std::uint32_t n) {
  for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(n >> (8 * i)));
}

void TWriter::WriteInteger(std::int32_t value) {
  // The smallest form is chosen: 100 takes Int8 (2 bytes), 1000 Int16 (3), 70000 Int32 (5);
  // ReadInteger sign-extends each back.
  if (value >= -128 && value <= 127) {
    Byte(static_cast<std::uint8_t>(Tag::Int8));
    Byte(static_cast<std::uint8_t>(value));
  } else if (value >= -32768 && value <= 32767) {
    Byte(static_cast<std::uint8_t>(Tag::Int16));
    WriteWord(static_cast<std::uint16_t>(value));
  } else {
    Byte(static_cast<std::uint8_t>(Tag::Int32));
    Length32(static_cast<std::uint32_t>(value));
  }
}

void TWriter::WriteString(std::string_view text) {
  // Below 256 bytes one length byte suffices; a 300-byte text takes the LString tag with a
  // four-byte length.
  if (text.size() < 256) {
    Byte(static_cast<std::uint8_t>(Tag::String));
    Byte(static_cast<std::uint8_t>(text.size()));
  } else {
    Byte(static_cast<std::uint8_t>(Tag::LString));
    Length32(static_cast<std::uint32_t>(text.size()));
  }
  Write(text.data(), text.size());
}

void TWriter::WriteBoolean(bool flag) {
  Byte(static_cast<std::uint8_t>(flag ? Tag::True : Tag::False));
}

void TWriter::WriteFloat(double value) {
  // The 80-bit extended form of a double: exact, the significand widened to 64 bits.
  unsigned char b[10] = {};
  bool negative = std::signbit(value);
  double a = std::fabs(value);
  std::uint64_t mantissa = 0;
  int exponent = 0;
  // NaN and infinity share the top exponent; the reader tells them apart by whether any bit below
  // the integer bit is set.
  if (std::isnan(value)) {
    exponent = 0x7FFF;
    mantissa = 0xC000000000000000ULL;
  } else if (std::isinf(value)) {
    exponent = 0x7FFF;
    mantissa = 0x8000000000000000ULL;
  } else if (a != 0.0) {
    int e = 0;
    double frac = std::frexp(a, &e);  // a = frac * 2^e, frac in [0.5, 1)
    // Since frac < 1, scaling by 2^64 stays below 2^64 and puts the leading bit at bit 63, the
    // explicit integer bit. For 1.0, frexp gives 0.5 and e = 1, so mantissa = 2^63 and exponent =
    // 16383.
    mantissa = static_cast<std::uint64_t>(std::ldexp(frac, 64));
    exponent = e - 1 + 16383;
  }
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(mantissa >> (8 * i));
  b[8] = static_cast<unsigned char>(exponent & 0xFF);
  b[9] = static_cast<unsigned char>(((exponent >> 8) & 0x7F) | (negative ? 0x80 : 0));
  Byte(static_cast<std::uint8_t>(Tag::Extended));
  Write(b, 10);
}

void TWriter::WriteListBegin() { Byte(static_cast<std::uint8_t>(Tag::List)); }
void TWriter::WriteListEnd() { Byte(static_cast<std::uint8_t>(Tag::Null)); }

void TWriter::WriteStr(std::string_view text) {
  // The length is cut to 255 so it fits its single byte.
  std::size_t n = text.size() > 255 ? 255 : text.size();
  Byte(static_cast<std::uint8_t>(n));
  Write(text.data(), n);
}

void TWriter::WriteSignature() { Write("TPF0", 4); }

void TWriter::WriteComponentHeader(std::string_view className, std::string_view name) {
  WriteStr(className);
  WriteStr(name);
}

void TWriter::WriteIdent(std::string_view ident) {
  Byte(static_cast<std::uint8_t>(Tag::Ident));
  WriteStr(ident);
}

void TWriter::WriteBinary(std::string_view bytes) {
  Byte(static_cast<std::uint8_t>(Tag::Binary));
  Length32(static_cast<std::uint32_t>(bytes.size()));
  Write(bytes.data(), bytes.size());
}

void TWriter::WriteSet(const std::vector<std::string>& names) {
  Byte(static_cast<std::uint8_t>(Tag::Set));
  for (const auto& n : names) WriteStr(n);
  // The empty name ends the set, as ReadSet expects.
  WriteStr("");
}

void TWriter::WriteNil() { Byte(static_cast<std::uint8_t>(Tag::Nil)); }

}  // namespace zurozi
