// The reading half of an ADIF import, on two threads of its own: one reads the file's records
// (AdifReader), the next makes log records of them (AdifToRecord) and their duplicate-index
// hashes, and the importing thread takes them in batches, in file order, to check and append.
// On a machine of two cores the three steps overlap instead of following one another.
//
// A failure of the reader (or of the mapping) travels with the batch of the records read
// before it, so the importer appends those and then stops where a single thread would have.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/Handoff.h"
#include "logstore/AdifReader.h"
#include "logstore/TLogItem.h"

namespace zurozi {

// One record of the file as the import takes it.
struct ImportedRecord {
  std::unique_ptr<TLogItem> item;  // null when the record was refused
  std::string refused;             // why (CP932), when it was
  std::uint64_t hash = 0;          // DuplicateIndex::HashOf(*item)
};

struct ImportedBatch {
  std::vector<ImportedRecord> records;
  std::uint64_t position = 0;   // the bytes of the file read once these records were read
  std::exception_ptr failure;   // reading stopped after these records on this failure
};

class AdifImportPipeline {
 public:
  // Starts reading at once. The reader (and its source) must outlive the pipeline.
  explicit AdifImportPipeline(AdifReader& reader);
  // Stops both threads, also in the middle of the file.
  ~AdifImportPipeline();
  AdifImportPipeline(const AdifImportPipeline&) = delete;
  AdifImportPipeline& operator=(const AdifImportPipeline&) = delete;

  // The next batch in file order; false after the last one (which may carry a failure).
  bool Next(ImportedBatch& batch);

 private:
  struct ReadBatch {
    std::vector<AdifRecord> records;  // kept from batch to batch, so their texts keep room
    std::size_t count = 0;
    std::uint64_t position = 0;
    std::exception_ptr failure;
  };

  void Read();
  void Map();
  void Stop();

  AdifReader& reader_;
  Handoff<std::unique_ptr<ReadBatch>> read_{4};
  Handoff<std::unique_ptr<ReadBatch>> spare_{8};
  Handoff<ImportedBatch> mapped_{4};
  std::thread reading_, mapping_;
};

}  // namespace zurozi
