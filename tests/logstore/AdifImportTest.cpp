// Importing ADIF files: records passed over with their number and reason while the import
// goes on, the rule for QSOs the log already has, a file that stops part-way, and what the
// operator is told.
#include <gtest/gtest.h>

#include <cstdio>

#include "ExchangeFixtures.h"
#include "logstore/AdifImport.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

// One ADI record of the fields given as "NAME value" pairs.
std::string Adi(std::initializer_list<std::pair<const char*, std::string>> fields) {
  std::string out;
  for (const auto& [name, value] : fields)
    out += std::string("<") + name + ":" + std::to_string(value.size()) + ">" + value + " ";
  return out + "<EOR>\r\n";
}

std::string Qso(const std::string& call, const std::string& date, const std::string& time,
                const std::string& freq = "7.025", const std::string& mode = "CW") {
  return Adi({{"CALL", call}, {"QSO_DATE", date}, {"TIME_ON", time}, {"FREQ", freq}, {"MODE", mode}});
}

class AdifImportTest : public ::testing::Test {
 protected:
  AdifImportReport Import(const std::string& bytes, AdifFormat format = AdifFormat::Adi) {
    testing::WriteFile(path, bytes);
    prompter.shown.clear();
    return ImportAdifFile(log, path, format);
  }

  testing::TempDir dir;
  std::string path = dir / "in.adi";
  testing::FakeProgress progress;
  testing::FakePrompter prompter;
  TLog log{progress, prompter};
};

TEST_F(AdifImportTest, BadRecordsArePassedOverByNumberAndTheImportGoesOn) {
  const AdifImportReport r = Import(
      "header <EOH>\r\n" + Qso("JA1AAA", "20240312", "1230") +
      Adi({{"QSO_DATE", "20240312"}}) + Qso("JA1CCC", "20241332", "1230") +
      Qso("JA1DDD", "20240312", "1231", "99999") + "<CALL:6>JA1EEE <QSO_DATE:8>2024");
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.added, 2u);
  EXPECT_EQ(r.skipped, 3u);
  EXPECT_EQ(testing::CallsOf(log), "JA1AAA JA1DDD");  // never refused for its frequency
  EXPECT_EQ(log.Get(1)->Freq, "99999");
  EXPECT_EQ(log.Get(0)->JstUtc, "U");
  EXPECT_TRUE(log.Modified());
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Warning);
  EXPECT_EQ(prompter.ShownUtf8()[0],
            "in.adi から 2 件の交信を追加しました。\r\n"
            "読めなかった 3 件は追加していません。\r\n"
            "  2 件目: CALL がありません\r\n"
            "  3 件目: QSO_DATE '20241332' は正しい日付ではありません\r\n"
            "  5 件目: ファイルがこの交信の <EOR> の前で終わっています");
  ASSERT_EQ(progress.starts.size(), 1u);
  EXPECT_EQ(progress.CaptionsUtf8()[0], "ADIFファイル → KOTANデータ");
  EXPECT_EQ(progress.positions.back(), progress.starts[0].max);
  EXPECT_FALSE(progress.visible);
}

TEST_F(AdifImportTest, OnlyExactRepeatsAreDuplicates) {
  log.Append(testing::Contact("JA1AAA", "2024-03-12", "21:30"));  // JST: 12:30 UTC
  log.Get(0)->Freq = "7";
  log.Get(0)->EmType = "CW";
  auto deleted = testing::Contact("JA1BBB", "2024-03-12", "12:30");
  deleted->JstUtc = "U";
  deleted->Freq = "7.025";
  deleted->EmType = "CW";
  deleted->QslFlags = QslDeleted;
  log.Append(std::move(deleted));

  const AdifImportReport r = Import(
      Qso("ja1aaa", "20240312", "123059") +      // the same QSO: case, seconds, 7 MHz band
      Qso("JA1AAA", "20240312", "1231") +        // another minute
      Qso("JA1AAA", "20240312", "1230", "14.025") +  // another band
      Qso("JA1AAA", "20240312", "1230", "7.025", "SSB") +  // another mode
      Qso("JA1AAA/1", "20240312", "1230") +      // another call as worked
      Qso("JA1BBB", "20240312", "1230") +        // only a deleted record had it
      Qso("JA1BBB", "20240312", "1230", "7.001"));  // the same as the one just added
  EXPECT_EQ(r.added, 5u);
  EXPECT_EQ(r.duplicates, 2u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Information);
  EXPECT_EQ(prompter.ShownUtf8()[0],
            "in.adi から 5 件の交信を追加しました。\r\nすでにログにある 2 件は追加していません。");

  // LSB and USB are both SSB; the same file again adds nothing.
  const AdifImportReport again = Import(
      Qso("JA1AAA", "20240312", "1230", "7.1", "LSB") + Qso("JA1AAA", "20240312", "1231") +
      Qso("JA1AAA", "20240312", "1230", "14.025"));
  EXPECT_EQ(again.added, 0u);
  EXPECT_EQ(again.duplicates, 3u);
}

TEST_F(AdifImportTest, ADamagedAdxFileStopsKeepingWhatCameBefore) {
  path = dir / "in.adx";
  const AdifImportReport r = Import(
      "<?xml version=\"1.0\"?>\n<ADX><RECORDS>\n"
      "<RECORD><CALL>JA1AAA</CALL><QSO_DATE>20240312</QSO_DATE><TIME_ON>1230</TIME_ON></RECORD>\n"
      "<RECORD><CALL>JA1BBB</CALL><QSO_DATE>20240312</QSO_DATE><TIME_ON>1231</TIME_ON></RECORD>\n"
      "<RECORD><CALL>JA1CCC</CALL><QSO_DATE>20240312</QSO_DATE><TIME_ON>1232</TIME_ON></CALL>\n",
      AdifFormat::Adx);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.added, 2u);
  EXPECT_EQ(testing::CallsOf(log), "JA1AAA JA1BBB");
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].type, MsgType::Warning);
  const std::string shown = prompter.ShownUtf8()[0];
  EXPECT_EQ(r.stopRecord, 3u);
  EXPECT_NE(shown.find("in.adx の 3 件目で取り込みを中止しました。\r\nADX ファイルの 5 行目"),
            std::string::npos) << shown;
  EXPECT_NE(shown.find("それまでに追加した交信は 2 件です。"), std::string::npos);
  EXPECT_EQ(progress.CaptionsUtf8()[0], "ADXファイル → KOTANデータ");
  EXPECT_FALSE(progress.visible);
}

// A file longer than the batches the reading threads hand over: records keep their order
// and their numbers across batches, and a damage far into the file stops the import after
// exactly the records before it.
TEST_F(AdifImportTest, ALongFileKeepsOrderAndNumbersAcrossBatches) {
  path = dir / "long.adx";
  std::string xml = "<?xml version=\"1.0\"?>\n<ADX><RECORDS>\n";
  for (int n = 1; n <= 700; ++n) {
    const std::string call = (n == 256 || n == 257) ? "" : "JA1" + std::to_string(1000 + n);
    char time[8];
    std::snprintf(time, sizeof time, "%02d%02d", n / 60, n % 60);
    xml += n == 601 ? std::string("<RECORD><CALL>JA1BAD</QSO_DATE></RECORD>\n")
                    : "<RECORD><CALL>" + call + "</CALL><QSO_DATE>20240312</QSO_DATE><TIME_ON>" +
                          time + "</TIME_ON></RECORD>\n";
  }
  const AdifImportReport r = Import(xml, AdifFormat::Adx);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.stopRecord, 601u);
  EXPECT_EQ(r.added, 598u);
  EXPECT_EQ(r.skipped, 2u);
  ASSERT_EQ(r.firstSkipped.size(), 2u);
  EXPECT_EQ(r.firstSkipped[0].record, 256u);
  EXPECT_EQ(r.firstSkipped[1].record, 257u);
  ASSERT_EQ(log.Count(), 598u);
  EXPECT_EQ(log.Get(0)->Call, "JA11001");
  EXPECT_EQ(log.Get(254)->Call, "JA11255");
  EXPECT_EQ(log.Get(255)->Call, "JA11258");
  EXPECT_EQ(log.Get(597)->Call, "JA11600");
  EXPECT_FALSE(progress.visible);
}

TEST_F(AdifImportTest, AFileThatCannotBeOpenedIsReported) {
  const AdifImportReport r = ImportAdifFile(log, dir / "missing.adi", AdifFormat::Adi);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(log.Count(), 0u);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(r.stopRecord, 0u);
  EXPECT_NE(prompter.ShownUtf8()[0].find("missing.adi を取り込めませんでした。"), std::string::npos);
  EXPECT_TRUE(progress.starts.empty());
}

}  // namespace
}  // namespace zurozi
