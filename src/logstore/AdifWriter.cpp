/*
 * Chooses the writer for a format: ADX gets the XML writer, and any other format the ADI writer.
 */
#include "logstore/AdifWriter.h"

#include "logstore/AdiWriter.h"
#include "logstore/AdxWriter.h"

namespace zurozi {

std::unique_ptr<AdifWriter> MakeAdifWriter(AdifFormat format) {
  if (format == AdifFormat::Adx) return std::make_unique<AdxWriter>();
  return std::make_unique<AdiWriter>();
}

}  // namespace zurozi
