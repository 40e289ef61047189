// The ADI reader. A file is data specifiers "<NAME:length>" or "<NAME:length:type>" each
// followed by exactly length bytes of value, and the tags <EOR> (end of a record) and <EOH>
// (end of the header); anything between them is ignored, and so is a "<" that does not open
// a well-formed tag. Names count in either case. What stands before an <EOH> that comes
// before the first <EOR> is the header and is passed over.
//
// The length is never trusted: a value takes what the file holds, up to that length, and
// fields of other names are read past without being kept, so a damaged file costs no more
// memory than its own size and always comes to an end. A record that the file ends inside
// is handed out marked endedEarly.
//
// ADI is ASCII; files that hold other bytes anyway are read so: a value that is valid
// UTF-8 is taken as UTF-8, any other as CP932.
#pragma once

#include <string>

#include "logstore/AdifReader.h"

namespace zurozi {

class AdiReader : public AdifReader {
 public:
  explicit AdiReader(ByteSource& source, std::size_t bufferSize = 1 << 20);
  bool Next(AdifRecord& record) override;
  std::uint64_t Position() const override;

 private:
  struct Tag {
    std::string_view name;
    bool hasLength = false;
    std::uint64_t length = 0;
    std::size_t size = 0;  // bytes of the tag itself, "<" to ">"
  };

  bool Fill();                      // reads more; false when the source has nothing more
  bool Ensure(std::size_t count);   // at least count unread bytes, when the source has them
  bool ReadTag(Tag& tag);           // at a "<"; false when no well-formed tag starts there
  void ReadValue(std::uint64_t length, std::string* into);

  ByteSource& source_;
  std::string buffer_;
  std::size_t begin_ = 0, end_ = 0;  // unread bytes
  bool sourceDone_ = false;
  bool inHeader_ = true;  // until the first <EOR>: an <EOH> drops what came before
};

// A value of an ADI file as CP932: ASCII as it stands, valid UTF-8 converted, anything
// else taken as CP932 already.
std::string AdiTextToCp932(std::string_view bytes);

}  // namespace zurozi
