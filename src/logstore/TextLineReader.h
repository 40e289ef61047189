// Lines of a text file read through one large buffer, for the text imports.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "logstore/ByteSource.h"

namespace zurozi {

class TextLineReader {
 public:
  // The longest line taken, in bytes: far above any line of the exchange formats (a CSV line
  // of 35 full fields is under 20 KB), so that a file without line ends (a binary file, a
  // run of zero bytes) is refused early instead of growing the buffer without end.
  static constexpr std::size_t kMaxLineBytes = 64 * 1024;

  explicit TextLineReader(ByteSource& source, std::size_t bufferSize = 1 << 20,
                          std::size_t maxLineBytes = kMaxLineBytes);

  // The next line without its line end (CR LF, LF or a lone CR), valid until the next call;
  // false at the end of the text. A Ctrl-Z byte (the DOS end-of-file mark, never part of a
  // Shift-JIS character) ends the text. Raises ZError when the source ends before its size,
  // so that a failed read is not taken for the end of the file, and when a line is longer
  // than the longest line taken (that line is then LineNumber() + 1).
  bool Next(std::string_view& line);

  // Lines handed out so far, the last one's number.
  std::size_t LineNumber() const { return lineNumber_; }

 private:
  void Fill();  // reads more; sets sourceDone_ when the source has nothing more

  ByteSource& source_;
  std::string buffer_;
  std::size_t maxLineBytes_;
  std::size_t begin_ = 0, end_ = 0;  // unread bytes
  std::size_t scanned_ = 0;          // bytes after begin_ known to hold no line end
  std::size_t lineNumber_ = 0;
  bool sourceDone_ = false;
  bool textDone_ = false;
};

}  // namespace zurozi
