/*
 * Indexes a fixed-column user list by call sign. AddTextLine records, for each non-empty line not
 * starting with ';', columns 2 to 8 upper-cased together with the line's byte offset and length.
 * ReadItem and WriteItem carry those entries through the index file. FindUser scans the entries
 * for the first exact key, reads that record from the text file and cuts it into fields by column.
 * StatusNotice keeps the status panel showing the search until it ends.
 */
#include "places/TUserList.h"

#include <cstdint>

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// Bytes first to first + count - 1 (1-based columns) of a record, trimmed; empty past its end.
std::string Field(std::string_view record, std::size_t first, std::size_t count) {
  // Example: for a 10-byte record, Field(record, 9, 12) gives bytes 9 and 10, and a first column
  // of 11 gives empty.
  if (record.size() < first) return {};
  return text::TrimSpaces(record.substr(first - 1, count));
}

// Puts the status panel's text back however the look-up ends.
class StatusNotice {
 public:
  StatusNotice(StatusPanel& panel, const std::string& text) : panel_(panel) {
    panel_.save();
    panel_.set(text);
  }
  ~StatusNotice() { panel_.restore(); }
  StatusNotice(const StatusNotice&) = delete;
  StatusNotice& operator=(const StatusNotice&) = delete;

 private:
  StatusPanel& panel_;
};

}  // namespace

TUserList::TUserList(std::string sourceFile, std::string caption, std::string indexFile,
                     ListServices services, StatusPanel& statusPanel, SoundEvents& sounds)
    : TListClass(std::move(sourceFile), std::move(caption), std::move(indexFile), services),
      statusPanel_(statusPanel),
      sounds_(sounds) {}

void TUserList::ReadItem(TReader& reader) {
  TUserListIndex e;
  e.Key = reader.ReadString();
  e.Offset = reader.ReadInteger();
  e.Length = reader.ReadInteger();
  // A record before the start of the file is damage, not something to seek to.
  if (e.Offset < 0 || e.Length < 0) throw ZError(msg::InvalidProperty());
  items_.push_back(std::move(e));
}

void TUserList::WriteItem(TWriter& writer, std::size_t index) {
  const TUserListIndex& e = items_[index];
  writer.WriteString(e.Key);
  writer.WriteInteger(e.Offset);
  writer.WriteInteger(e.Length);
}

void TUserList::AddTextLine(std::string_view line, std::size_t lineEnd) {
  // Offsets are 32-bit in the index file: records past 2 GiB cannot be indexed.
  const std::int64_t next = std::int64_t{NextOffset} + static_cast<std::int64_t>(line.size()) +
                            static_cast<std::int64_t>(lineEnd);
  // The offset stays pinned at INT32_MAX, so every later line with any bytes also stops here.
  if (next > INT32_MAX) {
    NextOffset = INT32_MAX;
    return;
  }
  const auto n = static_cast<std::int32_t>(line.size());
  // Empty lines and ';' lines add no entry but still advance the offset.
  if (n > 0 && line[0] != ';')
    items_.push_back({text::UpperAscii(Field(line, 2, 7)), NextOffset, n});
  NextOffset = static_cast<std::int32_t>(next);
}

void TUserList::ClearItems() {
  items_.clear();
  // A rebuild restarts at byte 0 of the text file.
  NextOffset = 0;
}

std::string TUserList::ReadRecord(const TUserListIndex& entry) const {
  const std::size_t want =
      std::min<std::size_t>(static_cast<std::size_t>(entry.Length), kMaxRecord);
  FileSource source(SourceFile);
  source.Seek(static_cast<std::uint64_t>(entry.Offset));
  std::string record(want, '\0');
  std::size_t got = 0;
  while (got < want) {
    std::size_t n = source.Read(record.data() + got, want - got);
    // A file shorter than the index expects raises an error instead of returning a short record.
    if (n == 0) throw ZError(msg::StreamReadError());
    got += n;
  }
  // A record cut at 255 bytes loses the first half of a double-byte character there.
  if (static_cast<std::size_t>(entry.Length) > want) {
    // Example: for bytes a, lead, trail, lead with want 4, the walk visits i = 0, 1, 3 and stops
    // on the last byte; that byte is a lead byte, so it is dropped.
    std::size_t i = 0;
    while (i + 1 < record.size()) i += text::CharLength(record, i);
    if (i + 1 == record.size() && text::IsLeadByte(static_cast<unsigned char>(record.back())))
      record.pop_back();
  }
  return record;
}

UserInfo TUserList::FindUser(const std::string& call) {
  UserInfo info;
  StatusNotice notice(statusPanel_, Caption + SJ("検索中..."));
  for (const TUserListIndex& e : items_) {
    // Keys are stored upper-cased, so the caller's call must be upper case to match.
    if (e.Key != call) continue;
    const std::string record = ReadRecord(e);
    info.Mark = Field(record, 1, 1);
    info.StationName = Field(record, 9, 12);
    info.JccgNumber = Field(record, 21, 6);
    info.Remarks = Field(record, 27, std::string::npos);
    // Any mark other than "*", including an empty one, counts as a user.
    if (info.Mark != "*") {
      info.Label = SJ(" [KOTANﾕｰｻﾞｰ]");
      sounds_.play(SoundUserHit);
    } else {
      info.Label = SJ(" [KOTANｻﾎﾟｰﾄ局]");
      sounds_.play(SoundSupportHit);
    }
    // Only the first match is used; with no match the returned fields stay empty and no sound
    // plays.
    break;
  }
  return info;
}

}  // namespace zurozi
