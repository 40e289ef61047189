// Reads the tagged value stream of the data files through its own buffer. A length read
// from a file is never trusted beyond the bytes that remain; a failure raises ZError with
// one of the four read messages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "logstore/ByteSource.h"
#include "logstore/StreamTags.h"

namespace zurozi {

class TReader {
 public:
  // The buffer is 8192 bytes for the log and 4096 for the place-name list.
  TReader(ByteSource& source, std::size_t bufferSize = 8192);
  // Moves the source back to the logical position, so that what reads it next continues
  // right after the last value consumed here.
  ~TReader();
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;

  std::int32_t ReadInteger();
  std::string ReadString();
  bool ReadBoolean();
  double ReadFloat();
  void ReadListBegin();
  void ReadListEnd();
  bool EndOfList();
  Tag NextValue();
  // True when the next bytes are these (nothing is consumed); false also when fewer remain.
  bool NextBytesAre(std::string_view bytes);
  // Raw short string: a length byte, then the bytes.
  std::string ReadStr();
  // Raw bytes.
  void Read(void* data, std::size_t size);
  std::uint16_t ReadWord();

  // Bytes consumed so far.
  std::uint64_t GetPosition() const { return bufferStart_ + pos_; }
  // Bytes left after the logical position.
  std::uint64_t Remaining() const { return source_.Size() - GetPosition(); }

  // Component records.
  // Checks the four bytes "TPF0"; raises "不正なｽﾄﾘｰﾑ ﾌｫｰﾏｯﾄ" otherwise.
  void ReadSignature();
  struct ComponentHeader {
    std::string className;
    std::string name;
  };
  // The optional flags byte, the class name and the object's name.
  ComponentHeader ReadComponentHeader();
  // Property entries up to their closing tag 0. For each, onProperty(name) is called with
  // the value as the next thing in the stream; it reads the value and yields true, or yields
  // false for a property the object does not have, which raises "ﾌﾟﾛﾊﾟﾃｨが存在しません".
  // A caller that wants to pass over unknown properties calls SkipValue and yields true.
  void ReadProperties(const std::function<bool(const std::string& name)>& onProperty);
  // Child component records up to their closing tag 0, passed over whole.
  void SkipChildren();
  // Tagged values found only in component records.
  std::string ReadIdent();
  std::string ReadBinary();
  std::vector<std::string> ReadSet();
  // Passes over one tagged value of any kind.
  void SkipValue();

 private:
  std::uint8_t ReadByte();
  std::uint8_t ReadTag() { return ReadByte(); }
  void Fill(std::size_t need);
  void Expect(std::size_t need);
  std::uint32_t ReadLength32();
  std::string ReadBytes(std::size_t n);
  void SkipValueAt(int depth);
  void SkipPropertiesAt(int depth);
  void SkipComponentAt(int depth);

  ByteSource& source_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;             // next unread byte in buffer_
  std::size_t end_ = 0;             // bytes valid in buffer_
  std::uint64_t bufferStart_ = 0;   // file position of buffer_[0]
};

}  // namespace zurozi
