/*
 * LoadIndex records the text file's stamp and tries ReadIndex on the index file. On a stamp
 * mismatch or a decode error it rebuilds the items from the text file through AddTextLine;
 * AfterLoad runs either way. SaveIndex writes the stamp, header and items in the order ReadIndex
 * expects, and only after a successful rebuild.
 */
#include "places/TListClass.h"

#include <vector>

#include "common/AtomicFile.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"
#include "places/WaitMessage.h"
#include "text/Cp932Convert.h"
#include "text/FileStamp.h"

namespace zurozi {

namespace {

constexpr std::size_t kIndexBuffer = 8192;

struct TextLine {
  std::string_view text;
  std::size_t lineEnd;
};

// Lines end at CR LF, a lone LF or a lone CR; a line end at the very end of the text makes
// no empty last line.
std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(start), 0});
      break;
    }
    // Example: "AB\r\nCD\nEF" gives ("AB",2), ("CD",1), ("EF",0); summing length and line end over
    // the lines gives each line's byte offset.
    std::size_t lineEnd = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
    lines.push_back({text.substr(start, end - start), lineEnd});
    start = end + lineEnd;
  }
  return lines;
}

}  // namespace

TListClass::TListClass(std::string sourceFile, std::string caption, std::string indexFile,
                       ListServices services)
    : Caption(std::move(caption)),
      SourceFile(std::move(sourceFile)),
      IndexFile(std::move(indexFile)),
      services_(services) {}

bool TListClass::ReadIndex(ByteSource& source) {
  TReader reader(source, kIndexBuffer);
  // A stamp mismatch returns before anything is cleared.
  if (reader.ReadInteger() != SourceAge) return false;
  WaitMessage wait(services_.waitBox, Caption + SJ("読み込み"));
  ClearItems();
  try {
    ReadHeader(reader);
    reader.ReadListBegin();
    while (!reader.EndOfList()) ReadItem(reader);
    reader.ReadListEnd();
  } catch (...) {
    ClearItems();  // never keep half an index
    throw;
  }
  return true;
}

void TListClass::LoadIndex() {
  // Taken before reading, so ReadIndex compares against the current stamp and SaveIndex writes it.
  SourceAge = text::FileStamp(SourceFile);
  try {
    FileSource source(IndexFile);
    IndexStale = !ReadIndex(source);
  } catch (const ZError&) {
    // A ZError while opening or decoding the index falls back to building from the text file.
    IndexStale = true;
  }
  if (IndexStale) BuildFromText();
  AfterLoad();
}

void TListClass::BuildFromText() {
  ClearItems();
  buildFailed_ = false;
  std::string content;
  try {
    content = ReadWholeFile(SourceFile);
  } catch (const ZError&) {
    // The list stays empty, and SaveIndex will skip writing.
    buildFailed_ = true;
    services_.prompter.message(MsgType::Warning, MsgButtons::Ok,
                               msg::PathText(msg::FileNameOf(SourceFile)) +
                                   SJ("の読み込みに失敗しました。"));
    return;
  }
  const std::vector<TextLine> lines = SplitLines(content);
  Progress& progress = services_.progress;
  progress.start(Caption + SJ("作成"), 0, static_cast<int>(lines.size()) - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    AddTextLine(lines[i].text, lines[i].lineEnd);
    progress.progress(static_cast<int>(i));
  }
  progress.hide();
}

void TListClass::SaveIndex() {
  if (!IndexStale || buildFailed_) return;
  WaitMessage wait(services_.waitBox, Caption + SJ("書き込み"));
  BeforeSave();
  AtomicFile file(IndexFile);
  TWriter writer(file, kIndexBuffer);
  // The write order must match ReadIndex: stamp, header, then the list.
  writer.WriteInteger(SourceAge);
  WriteHeader(writer);
  writer.WriteListBegin();
  for (std::size_t i = 0; i < ItemCount(); ++i) WriteItem(writer, i);
  writer.WriteListEnd();
  writer.FlushBuffer();
  file.Commit();
}

}  // namespace zurozi
