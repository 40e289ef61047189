// The station's file names come from the call sign, which must be usable as one file name.
#include <gtest/gtest.h>

#include "station/StationFiles.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

TEST(StationFilesTest, CallSignsThatNameFiles) {
  EXPECT_EQ(StationFileName("JA1ZZZ", ".RVK"), "JA1ZZZ.RVK");
  struct Case {
    std::string call;
    bool usable;
  };
  const Case cases[] = {
      {"JA1ZZZ", true},        {"JA1ZZZ/1", false}, {"..", false},       {".", false},
      {"", false},             {"JA\\1", false},    {"JA\t1", false},
      {SJ("表"), true},  // its second byte is 5C, which is no backslash in the file name
  };
  for (const Case& c : cases) EXPECT_EQ(IsUsableCallSign(c.call), c.usable) << text::Cp932ToUtf8(c.call);
  EXPECT_NE(CallSignRefused("A/B").find("A/B"), std::string::npos);
}

}  // namespace
}  // namespace zurozi
