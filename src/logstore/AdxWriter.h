// ADX: the XML form of ADIF, in UTF-8, one record a line. A field whose text is ASCII goes into its plain
// element; a text in Japanese goes into the field's _INTL element when ADIF has one, and is
// left out (counted) otherwise. A CR inside a value is written as "&#13;" so that a reader
// gets the memo's CR LF back rather than the XML line break alone.
#pragma once

#include "logstore/AdifWriter.h"

namespace zurozi {

class AdxWriter : public AdifWriter {
 public:
  void AppendHeader(std::string& out, const DateTime& createdUtc) const override;
  void AppendRecord(std::string& out, const AdifRecord& record,
                    AdifExportTally& tally) const override;
  void AppendEnd(std::string& out) const override;
};

}  // namespace zurozi
