// The ADX reader, over expat (a streaming XML parser made for the job): each RECORD element
// is a record, its child elements are its fields, named in either case; the HEADER and
// anything else are passed over. The parser is suspended at the end of each record, so one
// record is in memory at a time whatever the file's size. A document type declaration is
// refused (ADX has none, and entity definitions are how XML files blow up in memory); a file
// that is not well-formed XML raises ZError naming the line.
#pragma once

#include <memory>
#include <string>

#include "logstore/AdifReader.h"

namespace zurozi {

class AdxReader : public AdifReader {
 public:
  explicit AdxReader(ByteSource& source, std::size_t chunkSize = 1 << 16);
  ~AdxReader() override;
  AdxReader(const AdxReader&) = delete;
  AdxReader& operator=(const AdxReader&) = delete;

  bool Next(AdifRecord& record) override;
  std::uint64_t Position() const override { return source_.Position(); }

 private:
  struct Parser;
  void Fail();  // raises the parser's error

  ByteSource& source_;
  std::size_t chunkSize_;
  std::unique_ptr<Parser> parser_;
  bool suspended_ = false;    // at the end of a record, to be resumed
  bool finalPassed_ = false;  // the end of the source was given to the parser
  bool finished_ = false;
};

}  // namespace zurozi
