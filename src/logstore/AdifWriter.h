// The text of an ADIF file, written record by record into a buffer: ADI (the tagged ASCII
// form) or ADX (the XML form, UTF-8).
#pragma once

#include <memory>
#include <string>

#include "common/Clock.h"
#include "logstore/AdifFields.h"
#include "logstore/AdifFormat.h"
#include "logstore/AdifMapping.h"

namespace zurozi {

class AdifWriter {
 public:
  virtual ~AdifWriter() = default;
  // The header: ADIF_VER, PROGRAMID, PROGRAMVERSION and CREATED_TIMESTAMP.
  virtual void AppendHeader(std::string& out, const DateTime& createdUtc) const = 0;
  // One QSO. A value the format cannot hold is left out and counted in the tally.
  virtual void AppendRecord(std::string& out, const AdifRecord& record,
                            AdifExportTally& tally) const = 0;
  // What closes the file.
  virtual void AppendEnd(std::string& out) const = 0;
};

std::unique_ptr<AdifWriter> MakeAdifWriter(AdifFormat format);

}  // namespace zurozi
