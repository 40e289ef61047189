// Writes the tagged value stream of the data files through an 8192-byte buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/AtomicFile.h"

namespace zurozi {

class TWriter {
 public:
  explicit TWriter(ByteSink& sink, std::size_t bufferSize = 8192);
  // Writes out the rest of the buffer. A failure there cannot be raised from a destructor:
  // call FlushBuffer first wherever a failed write must be reported.
  ~TWriter();
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;

  void WriteInteger(std::int32_t value);
  void WriteString(std::string_view text);
  void WriteBoolean(bool flag);
  void WriteFloat(double value);
  void WriteListBegin();
  void WriteListEnd();
  // Raw short string: a text longer than 255 bytes is written as its first 255 bytes.
  void WriteStr(std::string_view text);
  void Write(const void* data, std::size_t size);
  void WriteWord(std::uint16_t value);

  // Component records.
  void WriteSignature();  // "TPF0"
  void WriteComponentHeader(std::string_view className, std::string_view name);
  void WritePropertyName(std::string_view name) { WriteStr(name); }
  void WriteIdent(std::string_view ident);
  void WriteBinary(std::string_view bytes);
  void WriteSet(const std::vector<std::string>& names);
  void WriteNil();

  // Sends the buffered bytes to the sink; raises "ｽﾄﾘｰﾑへの書き込みｴﾗｰ" when it refuses them.
  void FlushBuffer();

 private:
  void Byte(std::uint8_t b) {
    if (used_ == buffer_.size()) FlushBuffer();
    buffer_[used_++] = static_cast<char>(b);
  }
  void Length32(std::uint32_t n);

  ByteSink& sink_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace zurozi
