// A generated log taken out to ADIF and into an empty log: every mapped field comes back,
// in UTC; through ADX the Japanese texts too, through ADI only what ASCII can hold.
#include <gtest/gtest.h>

#include "logstore/AdifExport.h"
#include "logstore/AdifImport.h"
#include "logstore/DateTimeText.h"
#include "logstore/SyntheticLog.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// A byte of 0x80 or above marks a text that, from ADI, is expected back empty.
bool IsAsciiText(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The record as an import of its export gives it back.
TLogItem Expected(const TLogItem& r, AdifFormat format) {
  // Built from an empty item with only the mapped fields copied, so anything else is expected
  // empty after the trip.
  TLogItem e;
  e.Cross = r.Cross;
  e.Call = r.Call;
  e.Stroke = r.Stroke;
  e.Date = r.Date;
  e.StaTime = r.StaTime;
  e.EndTime = r.EndTime;
  // JstToUtc moves the date and the start back nine hours, for example 08:30 on the 1st to 23:30
  // the day before. The end is shifted by 540 minutes on a copy of the original date, because the
  // record gives it no date of its own.
  if (!r.IsUtc()) {
    std::string date = r.Date;
    EXPECT_TRUE(JstToUtc(e.Date, e.StaTime));
    EXPECT_TRUE(ShiftDateTime(date, e.EndTime, -9 * 60));
  }
  e.JstUtc = "U";
  for (auto m : {&TLogItem::Freq, &TLogItem::EmType, &TLogItem::HisRst, &TLogItem::MyRst,
                 &TLogItem::OutPut, &TLogItem::Grid, &TLogItem::MyGrid, &TLogItem::MyJCCG,
                 &TLogItem::Manager})
    e.*m = r.*m;
  for (auto m : {&TLogItem::HisName, &TLogItem::HisQTH, &TLogItem::HisRig, &TLogItem::CardRmks,
                 &TLogItem::Rmks, &TLogItem::Memo, &TLogItem::MyQTH, &TLogItem::MyRig,
                 &TLogItem::MyAnt})
    e.*m = format == AdifFormat::Adx || IsAsciiText(r.*m) ? r.*m : "";
  e.JCCG = r.Cross.empty() ? r.JCCG : "";  // operating abroad, a station has no Japanese place
  e.QslRoute = r.QslRoute;
  // Only the sent and received bits are expected to survive; every other flag bit comes back
  // clear.
  e.QslFlags = r.QslFlags & (QslSent | QslReceived);
  return e;
}

class AdifRoundTripTest : public ::testing::TestWithParam<AdifFormat> {};

TEST_P(AdifRoundTripTest, AGeneratedLogComesBackWithEveryMappedField) {
  const AdifFormat format = GetParam();
  testing::TempDir dir;
  testing::FakeProgress progress;
  testing::FakePrompter prompter;
  testing::FakeClock clock;
  TLog log(progress, prompter);
  // A fixed seed makes the 3000 generated records the same on every run.
  SyntheticLog gen(7);
  for (int i = 0; i < 3000; ++i) log.Append(gen.Next());

  const std::string path = dir / "log.adif";
  ASSERT_TRUE(ExportLogRangeAdif(log, path, format, 1, 3000, clock).fileWritten);
  TLog back(progress, prompter);
  const AdifImportReport report = ImportAdifFile(back, path, format);
  EXPECT_TRUE(report.complete);
  EXPECT_EQ(report.skipped, 0u);
  EXPECT_EQ(report.duplicates, 0u);

  std::size_t n = 0;
  for (std::size_t i = 0; i < log.Count(); ++i) {
    const TLogItem& r = *log.Get(i);
    // Deleted records have no counterpart in the import, so n walks the new log on its own.
    if (r.IsDeleted()) continue;
    ASSERT_LT(n, back.Count());
    const TLogItem& got = *back.Get(n++);
    const TLogItem want = Expected(r, format);
    SCOPED_TRACE("record " + std::to_string(i + 1) + " " + r.Call);
    for (auto m : TLogItem::TextMembers()) EXPECT_EQ(got.*m, want.*m);
    EXPECT_TRUE(got.SameData(want));
    // The loop stops at the first failing record, so one broken field is reported once rather than
    // for every record after it.
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(n, back.Count());
  // Over 2500 of the 3000 records must come back, so the check covers most of the generated log.
  EXPECT_GT(n, 2500u);

  // The same file again adds nothing.
  EXPECT_EQ(ImportAdifFile(back, path, format).added, 0u);
}

// The name generator labels the two runs Adi and Adx.
INSTANTIATE_TEST_SUITE_P(BothForms, AdifRoundTripTest,
                         ::testing::Values(AdifFormat::Adi, AdifFormat::Adx),
                         [](const auto& info) { return info.param == AdifFormat::Adi ? "Adi" : "Adx"; });

}  // namespace
}  // namespace zurozi
