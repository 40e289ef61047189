// ADI: "<NAME:length>value" fields, "<EOR>" after each record, a header ended by "<EOH>".
// ADI is ASCII by definition, so the _INTL fields are never written and a text holding
// anything else is left out (counted), never written as mojibake. Lines end with CR LF.
#pragma once

#include "logstore/AdifWriter.h"

namespace zurozi {

class AdiWriter : public AdifWriter {
 public:
  void AppendHeader(std::string& out, const DateTime& createdUtc) const override;
  void AppendRecord(std::string& out, const AdifRecord& record,
                    AdifExportTally& tally) const override;
  void AppendEnd(std::string&) const override {}
};

}  // namespace zurozi
