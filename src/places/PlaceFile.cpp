/*
 * Reads and writes the place-name file through TReader and TWriter in one fixed order. The file
 * holds the version, the master stamp and the next learn rank, then a list of entries. Each entry
 * holds its learn rank, number, reading and name, a worked and a confirmed mask for each of the
 * seven mode classes, and its prefixes as one comma text. The reader and the writer must keep this
 * same field order, because the stream is read back value by value.
 */
#include "places/PlaceFile.h"

#include "logstore/TReader.h"
#include "logstore/TWriter.h"
#include "places/TJccList.h"
#include "text/CommaText.h"

namespace zurozi {

PlaceFileContent ReadPlaceFile(ByteSource& source) {
  TReader reader(source, kPlaceFileBuffer);
  PlaceFileContent content;
  content.Version = reader.ReadInteger();
  content.MasterStamp = reader.ReadInteger();
  content.NextLearnRank = reader.ReadInteger();
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    auto item = std::make_shared<TJccItem>();
    item->LearnRank = reader.ReadInteger();
    item->SetNumber(reader.ReadString());
    item->Reading = reader.ReadString();
    item->PlaceName = reader.ReadString();
    for (int c = 0; c < kModeClassCount; ++c) {
      // Each mask is kept to 16 bits and any higher bits are dropped, e.g. 0x1FFFF becomes 0xFFFF.
      item->WkdMask[c] = static_cast<std::uint16_t>(reader.ReadInteger() & 0xFFFF);
      item->CfmMask[c] = static_cast<std::uint16_t>(reader.ReadInteger() & 0xFFFF);
    }
    item->Prefixes = text::SplitCommaText(reader.ReadString());
    content.Entries.push_back(std::move(item));
  }
  reader.ReadListEnd();
  return content;
}

std::int32_t ReadPlaceFileStamp(ByteSource& source) {
  TReader reader(source, kPlaceFileBuffer);
  // The version is read and thrown away; the stamp is the second integer, so only the head of the
  // file is read.
  reader.ReadInteger();
  return reader.ReadInteger();
}

void WritePlaceFile(ByteSink& sink, std::int32_t masterStamp, const TJccList& list) {
  TWriter writer(sink, kPlaceFileBuffer);
  // The version written is the literal 1, whatever version was read.
  writer.WriteInteger(1);
  writer.WriteInteger(masterStamp);
  writer.WriteInteger(list.NextLearnRank);
  writer.WriteListBegin();
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const TJccItem& e = list.Item(i);
    writer.WriteInteger(e.LearnRank);
    writer.WriteString(e.Number);
    writer.WriteString(e.Reading);
    writer.WriteString(e.PlaceName);
    for (int c = 0; c < kModeClassCount; ++c) {
      writer.WriteInteger(e.WkdMask[c]);
      writer.WriteInteger(e.CfmMask[c]);
    }
    writer.WriteString(text::JoinCommaText(e.Prefixes));
  }
  writer.WriteListEnd();
  // Sends the buffered bytes to the sink before the caller commits it.
  writer.FlushBuffer();
}

}  // namespace zurozi
