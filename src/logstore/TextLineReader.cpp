#include "logstore/TextLineReader.h"

#include <cstring>

#include "common/Messages.h"
#include "common/ZError.h"
#include "text/Cp932Convert.h"

namespace zurozi {

TextLineReader::TextLineReader(ByteSource& source, std::size_t bufferSize,
                               std::size_t maxLineBytes)
    : source_(source), buffer_(bufferSize < 16 ? 16 : bufferSize, '\0'),
      maxLineBytes_(maxLineBytes) {}

void TextLineReader::Fill() {
  if (begin_ > 0) {  // keep the unread bytes at the front
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);  // a line longer than the buffer
  const std::size_t n = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
  if (n == 0) {
    sourceDone_ = true;
    if (source_.Position() < source_.Size()) throw ZError(msg::StreamReadError());
    return;
  }
  end_ += n;
}

bool TextLineReader::Next(std::string_view& line) {
  if (textDone_) return false;
  while (true) {
    const char* data = buffer_.data();
    std::size_t i = begin_ + scanned_;
    while (i < end_ && data[i] != '\n' && data[i] != '\r' && data[i] != '\x1A') ++i;
    if (i - begin_ > maxLineBytes_)
      throw ZError(SJ("行が長すぎます（") + std::to_string(maxLineBytes_) +
                   SJ(" バイトを超えています）。"));
    // A CR as the last byte read may be the first half of CR LF: read on before deciding.
    if (i < end_ && !(data[i] == '\r' && i + 1 == end_ && !sourceDone_)) {
      const std::size_t lineBegin = begin_;
      std::size_t next = i + 1;
      if (data[i] == '\x1A') {
        textDone_ = true;
        if (i == lineBegin) return false;
      } else if (data[i] == '\r' && next < end_ && data[next] == '\n') {
        ++next;
      }
      line = std::string_view(data + lineBegin, i - lineBegin);
      begin_ = next;
      scanned_ = 0;
      ++lineNumber_;
      return true;
    }
    scanned_ = i - begin_;
    if (sourceDone_) break;
    Fill();
  }
  // The end of the data: a last line without a line end, if any.
  textDone_ = true;
  if (begin_ == end_) return false;
  line = std::string_view(buffer_.data() + begin_, end_ - begin_);
  begin_ = end_;
  ++lineNumber_;
  return true;
}

}  // namespace zurozi
