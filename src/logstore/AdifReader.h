// Reading the records of an ADIF file one at a time, ADI or ADX. Only the fields this
// logbook knows are kept (AdifRecord); field names count in either case; the values come
// out as CP932 texts.
#pragma once

#include <cstdint>
#include <memory>

#include "logstore/AdifFields.h"
#include "logstore/AdifFormat.h"
#include "logstore/ByteSource.h"

namespace zurozi {

class AdifReader {
 public:
  virtual ~AdifReader() = default;
  // The next record, emptied first; false at the end of the file. Raises ZError when the
  // file cannot be read on (a failed read, an ADX file that is not well-formed XML); the
  // records handed out before stay valid.
  virtual bool Next(AdifRecord& record) = 0;
  // How far into the source reading has gone, for the progress box.
  virtual std::uint64_t Position() const = 0;
};

std::unique_ptr<AdifReader> MakeAdifReader(AdifFormat format, ByteSource& source);

}  // namespace zurozi
