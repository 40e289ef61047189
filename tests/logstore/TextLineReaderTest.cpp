// Lines of a text file: the three line ends, a last line without one, the DOS end-of-file
// mark, and lines that cross or outgrow the buffer.
#include <gtest/gtest.h>

#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/TextLineReader.h"

namespace zurozi {
namespace {

std::vector<std::string> LinesOf(const std::string& bytes, std::size_t bufferSize) {
  MemorySource source(bytes);
  TextLineReader reader(source, bufferSize);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.Next(line)) {
    lines.emplace_back(line);
    EXPECT_EQ(reader.LineNumber(), lines.size());
  }
  EXPECT_FALSE(reader.Next(line));
  return lines;
}

TEST(TextLineReader, SplitsAtEveryKindOfLineEnd) {
  using V = std::vector<std::string>;
  const std::pair<std::string, V> cases[] = {
      {"a\r\nb\r\n", V{"a", "b"}},
      {"a\nb", V{"a", "b"}},
      {"a\rb\r\r\nc", V{"a", "b", "", "c"}},
      {"\r\n\r\n", V{"", ""}},
      {"", V{}},
      {"a\r\nb\r\n\x1A", V{"a", "b"}},        // the DOS end-of-file mark
      {"a\r\nb\x1Ajunk\r\nmore", V{"a", "b"}},
      {std::string("a\0b\r\n", 5), V{std::string("a\0b", 3)}},
  };
  // The tiny buffer makes lines cross the buffer's end, a CR LF split between two reads
  // among them, and lines longer than the buffer.
  for (std::size_t bufferSize : {std::size_t{16}, std::size_t{1} << 20})
    for (const auto& [bytes, lines] : cases) EXPECT_EQ(LinesOf(bytes, bufferSize), lines) << bytes;
}

TEST(TextLineReader, LongLinesAcrossASmallBuffer) {
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; i < 50; ++i) {
    expected.push_back(std::string(static_cast<std::size_t>(i * 7), static_cast<char>('a' + i % 26)));
    bytes += expected.back() + (i % 2 ? "\r\n" : "\n");
  }
  EXPECT_EQ(LinesOf(bytes, 16), expected);
}

// A line longer than the reader takes is an error at that line, found without reading on to
// its end, so that a file without line ends never grows the buffer without bound.
TEST(TextLineReader, ALineLongerThanTheCapIsRefusedAtItsNumber) {
  for (std::size_t bufferSize : {std::size_t{16}, std::size_t{1} << 20}) {
    const std::string bytes = "ok\r\n" + std::string(40, 'a') + "\r\n" + std::string(41, 'b');
    MemorySource source(bytes);
    TextLineReader reader(source, bufferSize, 40);
    std::string_view line;
    ASSERT_TRUE(reader.Next(line));
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.size(), 40u);  // exactly the cap is taken
    EXPECT_THROW(reader.Next(line), ZError) << bufferSize;
    EXPECT_EQ(reader.LineNumber() + 1, 3u);
  }
}

// A source that claims more bytes than it gives, as a file does whose read fails.
class ShortSource : public MemorySource {
 public:
  using MemorySource::MemorySource;
  std::uint64_t Size() const override { return MemorySource::Size() + 100; }
};

TEST(TextLineReader, AReadThatEndsBeforeTheSizeIsAnError) {
  const std::string bytes = "a\r\nb";
  ShortSource source(bytes);
  TextLineReader reader(source, 16);
  std::string_view line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "a");
  EXPECT_THROW(reader.Next(line), ZError);
}

}  // namespace
}  // namespace zurozi
