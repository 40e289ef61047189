// The place-name file (the master list beside the program and each station's list with its
// Wkd/Cfm marks): a tagged value stream of a version, the master file's time stamp, the
// learning counter and the list of entries.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "logstore/ByteSource.h"
#include "places/TJccItem.h"

namespace zurozi {

class TJccList;

// Both files are read through a buffer of this size.
constexpr std::size_t kPlaceFileBuffer = 4096;

struct PlaceFileContent {
  std::int32_t Version = 1;
  std::int32_t MasterStamp = -1;
  std::int32_t NextLearnRank = kUnpickedRank;
  std::vector<std::shared_ptr<TJccItem>> Entries;
};

// Reads a whole file; raises ZError with the stream's message at the first damage. Nothing
// is handed back from a file that does not decode to its end marker.
PlaceFileContent ReadPlaceFile(ByteSource& source);

// The first two integers (version, master time stamp); raises ZError when they are missing.
std::int32_t ReadPlaceFileStamp(ByteSource& source);

// Writes the list in file order. The caller commits the sink.
void WritePlaceFile(ByteSink& sink, std::int32_t masterStamp, const TJccList& list);

}  // namespace zurozi
