// Marking QSOs as worked and confirmed, the full research, and the live tally increments.
#include <gtest/gtest.h>

#include <memory>

#include "logstore/SyntheticLog.h"
#include "logstore/TLog.h"
#include "places/MarkNotes.h"
#include "places/PlaceMarks.h"
#include "places/TJccList.h"
#include "places/WkdCfmTally.h"
#include "PlaceTestSupport.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

// The fixture builds a PlaceMarks over a list whose master path sits under /nonexistent, with fake
// services, so progress captions and maxima can be checked.
class PlaceMarksTest : public ::testing::Test {
 protected:
  FakeServices fakes;
  TJccList list{SJ("地名ﾘｽﾄ"), "/nonexistent/ZurozI.JCD", fakes.services};
  // Members are built in declaration order, so the list exists before marks takes a reference to
  // it.
  PlaceMarks marks{list, fakes.progress};

  void SetUp() override {
    // The list holds prefecture 01 with gun 01001 and town 01001A, prefecture 10 with city 1001
    // and ward 100101, the entries VK and V, and prefecture 47.
    for (const char* n : {"01", "01001", "01001A", "10", "1001", "100101", "VK", "V", "47"})
      list.Append(Place(n));
  }
  // This dereferences the result of FindByNumber without a check, so call it only with numbers
  // that are in the list.
  const TJccItem& At(const std::string& number) { return *list.FindByNumber(number); }
  // The numbers whose all-modes worked mask is not empty, in list order.
  std::vector<std::string> Worked() {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.Count(); ++i)
      if (list.Item(i).WkdMask[0]) out.push_back(list.Item(i).Number);
    return out;
  }
};

// Each case starts from ClearMarks, so only that case's marks are seen. The cases show three
// rules: a place also marks its two-character prefecture and its gun or city parent; a lower-case
// town letter still finds the upper-case entry; an empty number marks nothing.
TEST_F(PlaceMarksTest, AQsoMarksItsPrefectureParentAndPlace) {
  struct Case {
    const char* number;
    std::vector<std::string> worked;
  } cases[] = {
      {"01001A", {"01", "01001", "01001A"}},
      {"01001a", {"01", "01001", "01001A"}},
      {"100101", {"10", "1001", "100101"}},
      {"1001", {"10", "1001"}},
      {"VK", {"VK"}},
      {"01999", {"01"}},  // a gun missing from the list still marks its prefecture
      {"", {}},
  };
  for (const auto& c : cases) {
    marks.ClearMarks();
    // Route JARL with no QSL flags gives worked bits only. 7.05 MHz falls in band slot 2, but this
    // test checks only whether each mask is set.
    marks.MarkQso(c.number, "7.05", 0, RouteJarl, "CW");
    EXPECT_EQ(Worked(), c.worked) << c.number;
  }
}

// Each worked bit is BandBit of the frequency's slot. For example, 3.8 gives slot 1 and 0x0002,
// 29.6 gives slot 8 and 0x0100, and 1295 gives slot 12 and 0x1000. A frequency with no slot, an
// excluded or deleted QSO, or the NoQSL route without a received card leaves both masks empty.
TEST_F(PlaceMarksTest, RouteFlagsBandAndModeDecideTheBits) {
  struct Case {
    const char* what;
    std::uint16_t flags, route;
    const char* freq;
    const char* mode;
    std::uint16_t wkd0, cfm0;
    // When cls is 0 (a mode in no list), every class from 1 up stays empty and only the all-modes
    // class 0 is set.
    int cls;  // the mode class that gets the same bits as class 0
  } cases[] = {
      {"JARL, no card", 0, RouteJarl, "3.8", "CW", 0x0002, 0, 1},
      {"card received", QslReceived, RouteJarl, "29.6", "SSB", 0x0100, 0x0100, 3},
      {"NoQSL without card", QslSent, RouteNoQsl, "14", "CW", 0, 0, 1},
      {"NoQSL with card", QslReceived, RouteNoQsl, "1295", "FM", 0x1000, 0x1000, 4},
      {"A3J counts as SSB", 0, RouteDirect, "7", "a3j", 0x0004, 0, 3},
      {"mode in no list", 0, RouteDirect, "7", "LSB", 0x0004, 0, 0},
      {"no slot", QslReceived, RouteJarl, "1250", "CW", 0, 0, 1},
      {"excluded", QslExcluded | QslReceived, RouteJarl, "7", "CW", 0, 0, 1},
      {"deleted", QslDeleted, RouteJarl, "7", "CW", 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    marks.ClearMarks();
    marks.MarkQso("100101", c.freq, c.flags, c.route, c.mode);
    const TJccItem& e = At("100101");
    EXPECT_EQ(e.WkdMask[0], c.wkd0);
    EXPECT_EQ(e.CfmMask[0], c.cfm0);
    // Only the QSO's own mode class repeats the class-0 bits; every other class must stay zero.
    for (int m = 1; m < kModeClassCount; ++m) {
      EXPECT_EQ(e.WkdMask[m], m == c.cls ? c.wkd0 : 0) << m;
      EXPECT_EQ(e.CfmMask[m], m == c.cls ? c.cfm0 : 0) << m;
    }
    // The prefecture "10" gets the same worked bits as its ward "100101".
    EXPECT_EQ(At("10").WkdMask[0], c.wkd0);
  }
}

// SetModeLists replaces the lists used by later marking. Once LSB is added to the SSB list, "lsb"
// matches it regardless of case and lands in class 3. 14 MHz is slot 4, which gives 0x0010.
TEST_F(PlaceMarksTest, SettingsModeListsDecideTheClass) {
  ModeLists lists;
  lists.SSB = "SSB,A3J,LSB";
  marks.SetModeLists(lists);
  marks.MarkNumber("VK", "14", 0, RouteDirect, "lsb");
  EXPECT_EQ(At("VK").WkdMask[3], 0x0010);
  EXPECT_EQ(At("VK").WkdMask[0], 0x0010);
  EXPECT_EQ(At("V").WkdMask[0], 0);  // MarkNumber marks just the number
}

// Research first clears every mark, so the earlier mark on "47" is gone. It then marks each log
// record. The deleted and excluded records add nothing. 21.2 MHz SSB with a received card sets
// slot 6 (0x0040) in class 3.
TEST_F(PlaceMarksTest, ResearchClearsAndMarksTheLogAgain) {
  marks.MarkQso("47", "7", 0, RouteJarl, "CW");  // not in the log: cleared by the research
  TLog log(fakes.progress, fakes.prompter);
  auto add = [&](const char* jccg, const char* freq, std::uint16_t flags) {
    auto r = std::make_unique<TLogItem>();
    r->JCCG = jccg;
    r->Freq = freq;
    r->EmType = "SSB";
    r->QslFlags = flags;
    log.Append(std::move(r));
  };
  add("1001", "21.2", QslReceived);
  add("VK", "14.2", QslDeleted);
  add("01001A", "50.2", QslExcluded);
  // Clearing the starts here means only the progress runs started by Research are checked.
  fakes.progress.starts.clear();

  marks.Research(log);
  EXPECT_EQ(Worked(), (std::vector<std::string>{"10", "1001"}));
  EXPECT_EQ(At("1001").CfmMask[3], 0x0040);
  EXPECT_EQ(fakes.progress.CaptionsUtf8(),
            (std::vector<std::string>{"Wkd/Cfmの初期化", "Wkd/Cfmの調査"}));
  // Each progress maximum is its count minus one. The first run goes over the 9 list entries (max
  // 8); the second goes over the 3 log records (max 2).
  EXPECT_EQ(fakes.progress.starts[0].max, static_cast<int>(list.Count()) - 1);
  EXPECT_EQ(fakes.progress.starts[1].max, 2);
  EXPECT_FALSE(fakes.progress.visible);
}

// Records what the marking tells, on top of the tally itself.
class RecordingTally : public WkdCfmTally {
 public:
  using WkdCfmTally::WkdCfmTally;
  std::vector<std::string> events;
  void ResearchStarting() override { events.push_back("start"); }
  void ResearchFinished() override { events.push_back("finish"); }
};

// A tally receives increments through SetNotes while QSOs are marked. After 400 records it must
// match, cell by cell, a tally recounted from scratch over the same list.
TEST_F(PlaceMarksTest, LiveIncrementsStayEqualToARecount) {
  // A list holding the places of the synthetic log, with their prefectures and parents.
  for (const char* n : {"100112", "1101", "1308", "1201", "1601", "1801", "2001", "2501", "2201",
                        "2701", "3401", "3301", "3601", "3801", "4001", "4301", "4701", "0301",
                        "0201", "0101", "0102", "2901", "2801", "0901", "0801", "01006", "09003",
                        "11", "13", "12", "16", "18", "20", "25", "22", "27", "34", "33", "36",
                        "38", "40", "43", "03", "02", "29", "28", "09", "08"})
    list.Append(Place(n));
  // This mark exists before live.Recount. The live tally therefore starts from existing marks, not
  // from zero, and later increments must not count it twice.
  marks.MarkQso("100101", "7", QslReceived, RouteJarl, "CW");  // marks that exist beforehand

  RecordingTally live(fakes.waitBox);
  live.Recount(list);
  marks.SetNotes(&live);
  WkdCfmTally recount(fakes.waitBox);
  SyntheticLog gen(7);
  for (int i = 0; i < 400; ++i) {
    auto r = gen.Next();
    // Every third record carries a received card and every seventh uses the NoQSL route. Record 0
    // gets both, so it is confirmed through NoQSL.
    if (i % 3 == 0) r->QslFlags |= QslReceived;
    if (i % 7 == 0) r->QslRoute = RouteNoQsl;
    marks.MarkQso(*r);
  }
  recount.Recount(list);
  int checked = 0;
  // The cells compared are every category, every mode class, every band slot including the
  // all-bands slot, and worked and confirmed separately. checked counts the non-empty cells.
  for (int k = 0; k < kPlaceCategoryCount; ++k)
    for (int c = 0; c < kModeClassCount; ++c)
      for (int b = 0; b < kTallySlotCount; ++b)
        for (bool cfm : {false, true}) {
          ASSERT_EQ(live.Count(k, c, cfm, b), recount.Count(k, c, cfm, b))
              << k << " " << c << " " << cfm << " " << b;
          checked += live.Count(k, c, cfm, b) > 0;
        }
  EXPECT_GT(checked, 50);  // the log reached many cells, the "  ALL" row among them
  EXPECT_GT(live.Count(CategoryCity, 0, false, kAllBandsSlot), 10);

  TLog empty(fakes.progress, fakes.prompter);
  // Research over an empty log still tells the attached notes it starts and finishes, exactly once
  // each.
  marks.Research(empty);
  EXPECT_EQ(live.events, (std::vector<std::string>{"start", "finish"}));
}

}  // namespace
}  // namespace zurozi
