// Writing on a second thread: the bytes arrive whole and in order, and a failure of the sink
// reaches the caller instead of being lost on the other thread.
#include <gtest/gtest.h>

#include "common/BackgroundWriter.h"
#include "common/ZError.h"

namespace zurozi {
namespace {

// Keeps what it is given; refuses every write from the given one on (counted from 1).
class MemorySink : public ByteSink {
 public:
  explicit MemorySink(int failFrom = 0) : failFrom_(failFrom) {}
  void Write(const char* data, std::size_t size) override {
    ++writes;
    if (failFrom_ > 0 && writes >= failFrom_) throw ZError("disk full");
    bytes.append(data, size);
  }
  std::string bytes;
  int writes = 0;

 private:
  int failFrom_;
};

TEST(BackgroundWriterTest, BytesArriveInOrderAndBuffersComeBackEmpty) {
  MemorySink sink;
  std::string expected;
  {
    BackgroundWriter writer(sink, 64);
    std::string buffer;
    for (int i = 0; i < 1000; ++i) {
      buffer += std::to_string(i) + ",";
      expected += std::to_string(i) + ",";
      if (i % 7 == 0) {
        writer.Write(buffer);
        EXPECT_TRUE(buffer.empty());
      }
    }
    writer.Write(buffer);
    writer.Finish();
  }
  EXPECT_EQ(sink.bytes, expected);
}

TEST(BackgroundWriterTest, AFailureIsRaisedToTheCallerAndLaterBytesAreDropped) {
  MemorySink sink(3);
  BackgroundWriter writer(sink, 16);
  std::string buffer;
  bool raised = false;
  try {
    for (int i = 0; i < 100; ++i) {
      buffer = "block" + std::to_string(i);
      writer.Write(buffer);
    }
    writer.Finish();
  } catch (const ZError& e) {
    raised = true;
    EXPECT_EQ(e.Message(), "disk full");
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(sink.bytes, "block0block1");
  EXPECT_EQ(sink.writes, 3);  // nothing is tried after the failure
}

TEST(BackgroundWriterTest, LeavingWithoutFinishingStopsTheThread) {
  MemorySink sink;
  {
    BackgroundWriter writer(sink, 16);
    std::string buffer = "queued";
    writer.Write(buffer);
  }  // must neither hang nor crash
  EXPECT_LE(sink.bytes.size(), 6u);
}

}  // namespace
}  // namespace zurozi
