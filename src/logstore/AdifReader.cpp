/*
 * Chooses the reader for a format: ADX gets the XML reader, and every other format gets the ADI
 * reader.
 */
#include "logstore/AdifReader.h"

#include "logstore/AdiReader.h"
#include "logstore/AdxReader.h"

namespace zurozi {

std::unique_ptr<AdifReader> MakeAdifReader(AdifFormat format, ByteSource& source) {
  if (format == AdifFormat::Adx) return std::make_unique<AdxReader>(source);
  return std::make_unique<AdiReader>(source);
}

}  // namespace zurozi
