// Arbitrary bytes read as an ADIF file of one form, with small buffers so that tags, values
// and XML cross their ends. Reading may stop with ZError, never crash, hang or allocate
// without bound. Each record the import would take is written out again in the same form,
// and that file must read back as exactly one record that the import takes, with the same
// call, date and time: the writers never put out what their reader cannot read.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/Clock.h"
#include "common/ZError.h"
#include "logstore/AdiReader.h"
#include "logstore/AdxReader.h"
#include "logstore/AdifMapping.h"
#include "logstore/AdifWriter.h"
#include "logstore/ByteSource.h"

namespace zurozi::fuzz {

inline std::unique_ptr<AdifReader> SmallReader(AdifFormat format, ByteSource& source) {
  if (format == AdifFormat::Adx) return std::make_unique<AdxReader>(source, 64);
  return std::make_unique<AdiReader>(source, 64);
}

inline void CheckWrittenAgain(AdifFormat format, const TLogItem& item) {
  AdifExportTally tally;
  AdifRecord record;
  if (!RecordToAdif(item, record, tally)) return;
  const auto writer = MakeAdifWriter(format);
  std::string file;
  writer->AppendHeader(file, DateTime{2026, 1, 2, 3, 4, 5});
  writer->AppendRecord(file, record, tally);
  writer->AppendEnd(file);

  MemorySource source(file);
  const auto reader = SmallReader(format, source);
  AdifRecord again;
  if (!reader->Next(again) || again.endedEarly) std::abort();
  TLogItem back;
  if (!AdifToRecord(again, back).empty()) std::abort();
  if (back.Date != item.Date || back.StaTime != item.StaTime || back.Call != item.Call ||
      back.Cross != item.Cross || back.Stroke != item.Stroke)
    std::abort();
  if (reader->Next(again)) std::abort();
}

inline void ReadAdifBytes(AdifFormat format, const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemorySource source(bytes);
  const auto reader = SmallReader(format, source);
  AdifRecord record;
  try {
    while (reader->Next(record)) {
      if (reader->Position() > bytes.size()) std::abort();
      TLogItem item;
      if (record.endedEarly || !AdifToRecord(record, item).empty()) continue;
      CheckWrittenAgain(format, item);
    }
  } catch (const ZError&) {
    // a damaged file stops the reading; that is all
  }
}

}  // namespace zurozi::fuzz
