// Files the core reads are opened one way: a regular file is taken, anything else refused at
// once. FIFOs are tried through zurozi-cli (tests/cli) instead: the harness ends a run that
// hangs, while an open that hangs here would stop the whole test program.
#include "common/InputFile.h"

#include <gtest/gtest.h>

#include "common/AtomicFile.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using testing::TempDir;
using testing::WriteFile;

// The message of the error the open raises; empty when it opened.
template <typename Open>
std::string ErrorOf(Open open) {
  try {
    open();
  } catch (const EFileError& e) {
    return text::Cp932ToUtf8(e.Message());
  }
  return "";
}

TEST(InputFile, TakesRegularFilesOnlyThroughEveryReader) {
  TempDir dir;
  WriteFile(dir / "log.rvk", "abc");
  struct Case {
    std::string path;
    const char* error;  // empty: opens
  } cases[] = {
      {dir / "log.rvk", ""},
      {dir / "missing", " を開けません。"},
      {dir.path(), " は通常のファイルではありません。"},
      {"/dev/null", " は通常のファイルではありません。"},
  };
  for (const Case& c : cases) {
    const std::string expected = c.error[0] ? c.path + c.error : "";
    EXPECT_EQ(ErrorOf([&] { FileSource source(c.path); }), expected) << c.path;
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(c.path); }), expected) << c.path;
  }
  FileSource source(dir / "log.rvk");
  EXPECT_EQ(source.Size(), 3u);
  EXPECT_EQ(ReadWholeFile(dir / "log.rvk"), "abc");
}

}  // namespace
}  // namespace zurozi
