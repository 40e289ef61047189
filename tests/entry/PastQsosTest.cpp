// Leaving the call-sign field: the past QSOs, the title, the strip, the user list, and what a
// new record takes from them.
#include <gtest/gtest.h>

#include "EntryTestSupport.h"
#include "logstore/Sort.h"
#include "support/TempDir.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

class PastQsosTest : public ::testing::Test {
 protected:
  EntryStation st;
  std::unique_ptr<EntryForm> form;

  void SetUp() override {
    TLogItem& first = st.Qso("JA1ABC", "2023-01-01", "08:00");
    first.HisHome = SJ("横浜市");
    st.Qso("JA1ABC", "2023-06-01", "08:00").QslFlags = QslDeleted;
    st.Qso("JR3XYZ");
    TLogItem& latest = st.Qso("JA1ABC", "2024-03-01", "10:00");
    latest.QslFlags = QslSent;
    latest.HisName = "HANAKO";
    latest.JCCG = "1001";
    latest.Grid = "PM95";
    latest.HisQTH = SJ("千代田区");
    form = st.Form();
    form->OpenRecord(nullptr);
  }

  void EnterCall(const std::string& call) {
    form->SetText(FieldCall, call);
    form->LeaveField(FieldCall);
  }
};

TEST_F(PastQsosTest, KnownCallShowsItsQsosAndFillsANewRecord) {
  EnterCall(" JA1ABC ");
  EXPECT_EQ(form->Fields()[FieldCall], "JA1ABC");
  EXPECT_EQ(form->Past().Positions(), (std::vector<std::size_t>{0, 3}));  // not the deleted one
  EXPECT_EQ(U8(form->Title()), "交信データ（新規追加）  No.     5 [過去の交信記録     2件]");
  EXPECT_EQ(U8(form->PastQsoStrip()), "前回の交信:S  2024-03-01 10:00 7.025 CW");
  EXPECT_EQ(form->TabLabels()[0], "(&1)JA1ABC");
  EXPECT_EQ(form->Fields()[FieldHisName] + form->Fields()[FieldJCCG] + form->Fields()[FieldGrid],
            "HANAKO1001PM95");
  EXPECT_EQ(form->Fields()[FieldHisQTH], SJ("千代田区"));
  EXPECT_EQ(form->Past().CarriedHome(), SJ("横浜市"));
  EXPECT_TRUE(st.sounds.played.empty());
  EXPECT_EQ(st.status.current, "");  // "検索中..." was shown and taken back
  EXPECT_EQ(U8(st.status.history.at(0)), "検索中...");

  // Leaving the field again without a change looks nothing up again.
  form->SetText(FieldHisName, "TYPED");
  form->LeaveField(FieldCall);
  EXPECT_EQ(form->Fields()[FieldHisName], "TYPED");
  EXPECT_EQ(U8(form->Title()), "交信データ（新規追加）  No.     5 [過去の交信記録     2件]");
}

TEST_F(PastQsosTest, FirstQsoSoundsAndSays) {
  EnterCall("JA9NEW");
  EXPECT_EQ(st.sounds.played, std::vector<int>{SoundFirstQso});
  EXPECT_EQ(U8(form->Title()), "交信データ（新規追加）  No.     5 [初めての交信]");
  EXPECT_EQ(U8(form->PastQsoStrip()), "[初めての交信]");
  EXPECT_TRUE(form->Past().Positions().empty());
  // Another call sign: the title starts again from the loaded caption.
  EnterCall("JR3XYZ");
  EXPECT_EQ(U8(form->Title()), "交信データ（新規追加）  No.     5 [過去の交信記録     1件]");
  // Emptied: back to the plain strip.
  EnterCall("");
  EXPECT_EQ(U8(form->PastQsoStrip()), "前回の交信:");
  EXPECT_EQ(form->TabLabels()[0], "(&1)JR3XYZ");  // an empty call sign leaves the tab's name
}

TEST_F(PastQsosTest, SwitchingBackTakesOnlyTheName) {
  EnterCall("JA1ABC");
  form->SetText(FieldJCCG, "");
  form->SetText(FieldHisName, "");
  form->OpenRecord(nullptr);
  form->SelectSheet(0);
  EXPECT_EQ(form->Fields()[FieldHisName], "HANAKO");
  EXPECT_EQ(form->Fields()[FieldJCCG], "");
  EXPECT_EQ(form->Past().Count(), 2u);
}

TEST_F(PastQsosTest, PortableOperationCarriesTheHomeQth) {
  EnterCall("JA1ABC");
  EXPECT_FALSE(form->IsTabStop(FieldHisHome));
  form->SetText(FieldStroke, " 3 ");
  form->LeaveField(FieldStroke);
  EXPECT_EQ(form->Fields()[FieldStroke], "3");
  EXPECT_EQ(form->Fields()[FieldHisHome], SJ("横浜市"));
  EXPECT_TRUE(form->IsTabStop(FieldHisHome));
  form->SetText(FieldHisHome, SJ("川崎市"));
  form->LeaveField(FieldStroke);  // a home QTH typed is kept
  EXPECT_EQ(form->Fields()[FieldHisHome], SJ("川崎市"));
  form->SetText(FieldStroke, "");
  form->LeaveField(FieldStroke);  // neither prefix nor suffix: no home QTH
  EXPECT_EQ(form->Fields()[FieldHisHome], "");
  EXPECT_FALSE(form->IsTabStop(FieldHisHome));
  form->Cancel();  // forgets the carried home QTH
  EXPECT_EQ(form->Past().CarriedHome(), "");
}

TEST_F(PastQsosTest, PositionsFollowTheLogWhenItIsSorted) {
  EnterCall("JA1ABC");
  // JA1ABC (2024), JA1ABC (2023), JR3XYZ: equal keys swap, the deleted record is dropped.
  SortLog(st.log, SortOrder::ByCall, st.progress);
  form->RecordsRebuilt();
  EXPECT_EQ(form->Past().Positions(), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(form->Past().Latest(st.log)->Date, "2023-01-01");
  EXPECT_EQ(U8(form->PastQsoStrip()), "前回の交信:   2023-01-01 08:00 7.025 CW");
}

TEST_F(PastQsosTest, UserListLabelsAndLendsNameNumberAndRemark) {
  TempDir dir;
  auto record = [](const std::string& mark, const std::string& call, const std::string& name,
                   const std::string& number, const std::string& remark) {
    auto pad = [](std::string s, std::size_t w) { return s.resize(w, ' '), s; };
    return pad(mark, 1) + pad(call, 7) + pad(name, 12) + pad(number, 6) + remark + "\r\n";
  };
  WriteFile(dir / "KOTAN.USR", record(" ", "JA9NEW", "SABURO", "1001", "QRP") +
                                   record("*", "JA1ABC", "HQ", "", ""));
  st.users = std::make_unique<TUserList>(dir / "KOTAN.USR", SJ("ﾕｰｻﾞｰﾘｽﾄ"), dir / "ZurozI.LUS",
                                         ListServices{st.progress, st.prompter, st.wait}, st.status,
                                         st.sounds);
  st.users->LoadIndex();
  st.Place("1001", "千代田区");
  form = st.Form();
  form->OpenRecord(nullptr);
  form->SetText(FieldRmks, "59");
  EnterCall("JA9NEW");
  EXPECT_EQ(U8(form->Title()), "交信データ（新規追加）  No.     5  [KOTANﾕｰｻﾞｰ][初めての交信]");
  EXPECT_EQ(st.sounds.played, (std::vector<int>{SoundUserHit, SoundFirstQso}));
  EXPECT_EQ(form->Fields()[FieldHisName], "SABURO");
  EXPECT_EQ(form->Fields()[FieldJCCG], "1001");
  EXPECT_EQ(U8(form->Fields()[FieldHisQTH]), "千代田区");  // the number's exit ran
  EXPECT_EQ(form->Fields()[FieldRmks], "59 QRP");
  // A known station keeps its past QSO's name; only the label comes from the list.
  EnterCall("JA1ABC");
  EXPECT_EQ(U8(form->Title()),
            "交信データ（新規追加）  No.     5  [KOTANｻﾎﾟｰﾄ局][過去の交信記録     2件]");
  EXPECT_EQ(form->Fields()[FieldHisName], "HANAKO");
  EXPECT_EQ(form->Fields()[FieldRmks], "59 QRP");
}

}  // namespace
}  // namespace zurozi
