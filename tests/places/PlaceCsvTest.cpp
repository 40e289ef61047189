// Place entries from a CSV text, the starter list of the prefectures, and the master list the
// build made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "common/AtomicFile.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "places/PlaceCategory.h"
#include "places/PlaceCsv.h"
#include "places/PlaceFile.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

TEST(PlaceCsv, ReadsNumbersReadingsNamesAndPrefixes) {
  // The text opens with a UTF-8 byte-order mark and a "#" line, and holds a blank line, a quoted
  // field with a comma, and doubled quotes. The prefixes field runs on past the next comma.
  const std::string csv =
      "\xEF\xBB\xBF# number, reading, name, prefixes\r\n"
      "01,ほっかいどう,北海道,\r\n"
      "\r\n"
      "100101, ちよだく ,\"千代田区, 東京\"\r\n"
      "VK,,Australia,vk1 VK9 vk0x,AX\n"
      "3D2/c,,\"Conway \"\"Reef\"\"\",";
  auto entries = ReadPlaceCsv(csv, "test.csv");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0]->Number, "01");
  EXPECT_EQ(text::Cp932ToUtf8(entries[0]->Reading), "ほっかいどう");
  EXPECT_EQ(text::Cp932ToUtf8(entries[0]->PlaceName), "北海道");
  EXPECT_TRUE(entries[0]->Prefixes.empty());
  EXPECT_EQ(text::Cp932ToUtf8(entries[1]->Reading), "ちよだく");
  EXPECT_EQ(text::Cp932ToUtf8(entries[1]->PlaceName), "千代田区, 東京");
  // "vk1" and "VK9" both become "VK", which is kept once. "vk0x" only gains upper case, and the AX
  // after the comma is also a prefix.
  EXPECT_EQ(entries[2]->Prefixes, (std::vector<std::string>{"VK", "VK0X", "AX"}));
  EXPECT_EQ(entries[3]->Key, "3D2/C");
  // The name is plain ASCII, so it is compared without conversion.
  EXPECT_EQ(entries[3]->PlaceName, "Conway \"Reef\"");
}

// Line numbers in the messages count from 1, and the message names the file given to ReadPlaceCsv.
TEST(PlaceCsv, BadLinesAreNamedWithTheirNumber) {
  struct Case {
    const char* csv;
    const char* message;
  } cases[] = {
      {"01,ほっかいどう,北海道\n02,あおもり\n", "test.csv 2行目: 番号・読み・地名がありません。"},
      {" ,よみ,名前\n", "test.csv 1行目: 番号がありません。"},
      {"01,😀,北海道\n", "test.csv 1行目: Shift-JISにない文字があります。"},
  };
  for (const auto& c : cases) {
    try {
      ReadPlaceCsv(c.csv, "test.csv");
      // Reached only if ReadPlaceCsv did not throw for this case.
      ADD_FAILURE() << c.csv;
    } catch (const ZError& e) {
      EXPECT_EQ(text::Cp932ToUtf8(e.Message()), c.message);
    }
  }
}

TEST(PlaceCsv, TheStarterPrefecturesAreTheFortySevenInOrder) {
  // The test needs ZUROZI_SOURCE_DIR set to the folder holding data/prefectures.csv.
  const std::string source = std::getenv("ZUROZI_SOURCE_DIR");
  auto entries = ReadPlaceCsv(ReadWholeFile(source + "/data/prefectures.csv"), "prefectures.csv");
  ASSERT_EQ(entries.size(), 47u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i]->Number, (i < 9 ? "0" : "") + std::to_string(i + 1));
    EXPECT_EQ(PlaceCategory(entries[i]->Number), CategoryPrefecture);
    EXPECT_FALSE(entries[i]->Reading.empty());
  }
  EXPECT_EQ(text::Cp932ToUtf8(entries[9]->PlaceName), "東京都");
  EXPECT_EQ(text::Cp932ToUtf8(entries[46]->Reading), "おきなわけん");
}

TEST(PlaceCsv, TheBuildMadeTheStarterMasterList) {
  const std::string path = std::string(std::getenv("ZUROZI_BUILD_DIR")) + "/ZurozI.JCD";
  std::unique_ptr<FileSource> file;
  try {
    // If the file cannot be opened, the FileSource constructor throws ZError and the test is
    // skipped instead of failing.
    file = std::make_unique<FileSource>(path);
  } catch (const ZError&) {
    GTEST_SKIP() << "ZurozI.JCD is made by the full build";
  }
  PlaceFileContent content = ReadPlaceFile(*file);
  // The 1393 Japanese places plus more than 300 DX entities.
  ASSERT_GT(content.Entries.size(), 1393u + 300);
  EXPECT_EQ(text::Cp932ToUtf8(content.Entries[0]->PlaceName), "北海道");
  // The 1,393 Japanese places of the data folder first, then only DX entities, Japan among them.
  std::set<std::string> numbers;
  bool japan = false;
  for (std::size_t i = 0; i < content.Entries.size(); ++i) {
    const TJccItem& e = *content.Entries[i];
    // The first 1393 entries (indexes 0 to 1392) are the only ones that are not DX. Index 1392 is
    // the last Japanese place, checked below.
    EXPECT_EQ(PlaceCategory(e.Number) != CategoryDx, i < 1393) << i << " " << e.Number;
    // Keys must be unique across the whole file.
    EXPECT_TRUE(numbers.insert(e.Key).second) << "twice: " << e.Number;
    japan = japan || (e.Number == "JA" && e.PlaceName == "Japan");
  }
  EXPECT_TRUE(japan);
  EXPECT_EQ(text::Cp932ToUtf8(content.Entries[1392]->PlaceName), "沖縄県八重山郡");
}

}  // namespace
}  // namespace zurozi
