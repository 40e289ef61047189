/*
 * Runs the import's reading and mapping on two threads linked by handoff queues. Read fills
 * ReadBatch objects of up to kBatchRecords records from the reader and puts them on read_. Map
 * turns each one into an ImportedBatch on mapped_ and returns the emptied ReadBatch through spare_
 * for reuse. Next hands mapped batches to the importer in order. Closing a queue is how each stage
 * learns that the next one has ended or that it should stop.
 */
#include "logstore/AdifImportPipeline.h"

#include "logstore/AdifMapping.h"
#include "logstore/DuplicateIndex.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {
// Records per batch: enough that handing a batch over costs nothing beside reading it, few
// enough that the progress box and the first appends come at once.
constexpr std::size_t kBatchRecords = 256;
}  // namespace

AdifImportPipeline::AdifImportPipeline(AdifReader& reader)
    : reader_(reader), reading_([this] { Read(); }), mapping_([this] { Map(); }) {}

AdifImportPipeline::~AdifImportPipeline() { Stop(); }

void AdifImportPipeline::Stop() {
  // mapped_ is closed first so a Map blocked on a full queue returns; read_ then ends Read's wait.
  // Both threads are joined only after the queues are closed.
  mapped_.Close();
  read_.Close();
  spare_.Close();
  if (mapping_.joinable()) mapping_.join();
  if (reading_.joinable()) reading_.join();
}

void AdifImportPipeline::Read() {
  bool more = true;
  while (more) {
    std::unique_ptr<ReadBatch> batch;
    // A returned batch is reused so its records' texts keep their capacity; otherwise a fresh
    // batch of kBatchRecords records is made.
    if (auto spare = spare_.TryTake()) {
      batch = std::move(*spare);
    } else {
      batch = std::make_unique<ReadBatch>();
      batch->records.resize(kBatchRecords);
    }
    batch->count = 0;
    try {
      // Stops when the batch is full (more stays true and the outer loop goes on) or when the
      // reader reports the end.
      while (batch->count < kBatchRecords && (more = reader_.Next(batch->records[batch->count])))
        ++batch->count;
    } catch (...) {
      batch->failure = std::current_exception();
      more = false;
    }
    // Taken after the records and after any failure, so the position covers everything the batch
    // holds.
    batch->position = reader_.Position();
    if (!read_.Put(std::move(batch))) break;  // the import stopped
  }
  read_.Close();
}

void AdifImportPipeline::Map() {
  while (auto taken = read_.Take()) {
    std::unique_ptr<ReadBatch> in = std::move(*taken);
    ImportedBatch out;
    out.position = in->position;
    out.failure = in->failure;
    out.records.resize(in->count);
    std::size_t i = 0;
    try {
      for (; i < in->count; ++i) {
        const AdifRecord& record = in->records[i];
        ImportedRecord& r = out.records[i];
        auto item = std::make_unique<TLogItem>();
        r.refused = record.endedEarly
                        ? SJ("ファイルがこの交信の <EOR> の前で終わっています")
                        : AdifToRecord(record, *item);
        if (r.refused.empty()) {
          r.hash = DuplicateIndex::HashOf(*item);
          r.item = std::move(item);
        }
      }
    } catch (...) {
      out.records.resize(i);  // the records before the failing one are good
      out.failure = std::current_exception();
      read_.Close();  // nothing after a failure is wanted
    }
    // Read resets only count on reuse, so the failure is cleared here; out already carries it.
    in->failure = nullptr;
    // If spare_ is full the batch is dropped, and Read makes a new one.
    spare_.TryPut(std::move(in));
    if (!mapped_.Put(std::move(out))) break;
  }
  mapped_.Close();
}

bool AdifImportPipeline::Next(ImportedBatch& batch) {
  std::optional<ImportedBatch> next = mapped_.Take();
  // False only once mapped_ is closed and drained.
  if (!next) return false;
  batch = std::move(*next);
  return true;
}

}  // namespace zurozi
