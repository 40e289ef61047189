// The typing aids: place searches by reading and by DX prefix, the place-number fields, the
// copy from the previous QSO, pick lists, and the date and time fields.
#include "entry/FieldAids.h"

#include <gtest/gtest.h>

#include "EntryTestSupport.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

class FieldAidsTest : public ::testing::Test {
 protected:
  EntryStation st;
  TLogItem templ;  // what the modal uses edit
  std::unique_ptr<EntryForm> form;

  void SetUp() override {
    // Every reading holds "か"; the numbers lie in areas 1 (10-17), 3 (22-27) and 6 (40-47).
    st.Place("1001", "川崎市", "かわさき");
    st.Place("1301", "中央区", "ちゅうおうか");
    st.Place("2701", "大阪市", "おおさかし");
    st.Place("4001", "北九州市", "きたきゅうしゅうか");
    TJccItem& ja = st.Place("JA", "日本");
    ja.Prefixes = {"JA", "JE", "7K"};
    TJccItem& kh6 = st.Place("KH6", "ハワイ");
    kh6.Prefixes = {"KH"};
    Open();
  }

  void Open(FormMode mode = FormMode::Entry) {
    form = st.Form(mode);
    form->OpenRecord(mode == FormMode::Entry ? nullptr : &templ);
  }

  const std::string& F(int field) const { return form->Fields()[field]; }

  // Types the text into a place field and presses Enter there.
  std::optional<int> Search(int field, const std::string& utf8) {
    form->SetText(field, text::Utf8ToCp932(utf8));
    return form->Aids().PlaceSearch(field);
  }
};

TEST_F(FieldAidsTest, KanaSearchFindsTheCallArea) {
  struct Case {
    const char *cross, *call, *stroke;
    std::vector<std::string> listed;
    bool asked;
  } cases[] = {
      {"", "7K3ABC", "", {"1001", "1301"}, false},  // excepted prefix: area 1
      {"", "8J1XYZ", "", {"1001", "1301"}, false},
      {"", "JA6AAA", "", {"4001"}, false},
      {"", "JA1AAA", "3", {"2701"}, false},  // portable /3
      {"KH6", "JA1AAA", "", {"2701"}, true},  // no area in KH6: asked, answered 3
  };
  for (const Case& c : cases) {
    st.dialogs = ScriptedDialogs();
    st.dialogs.areaAnswers.push_back("3");
    form->SetText(FieldCross, c.cross);
    form->SetText(FieldCall, c.call);
    form->SetText(FieldStroke, c.stroke);
    Search(FieldHisQTH, "か");
    SCOPED_TRACE(c.call);
    EXPECT_EQ(st.dialogs.LastListNumbers(), c.listed);
    EXPECT_EQ(st.dialogs.areaCaptions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(U8(st.dialogs.areaCaptions[0]), "エリア入力");
    }
    EXPECT_EQ(F(FieldJCCG), c.listed[0]);
    EXPECT_EQ(F(FieldHisQTH), st.places.FindByNumber(c.listed[0])->PlaceName);
  }
}

TEST_F(FieldAidsTest, KanaSearchRules) {
  form->SetText(FieldCall, "JA1AAA");
  // Two hiragana, or one katakana, start no search.
  for (const char* t : {"かわ", "カ", "ｶ"}) {
    EXPECT_EQ(Search(FieldHisQTH, t), std::nullopt);
    EXPECT_TRUE(st.dialogs.placeLists.empty()) << t;
  }
  // With TownOnly the reading must end in it.
  st.settings.TownOnly = true;
  Search(FieldHisQTH, "か");
  EXPECT_EQ(st.dialogs.LastListNumbers(), std::vector<std::string>{"1301"});
  // Nothing found: told, fields as they were.
  form->SetText(FieldJCCG, "99");
  Search(FieldHisQTH, "ぬ");
  EXPECT_EQ(U8(st.prompter.shown.back().text), "該当するデータはありません。");
  EXPECT_EQ(U8(F(FieldHisQTH)), "ぬ");
  EXPECT_EQ(F(FieldJCCG), "99");
  // The list cancelled: fields as they were.
  st.settings.TownOnly = false;
  st.dialogs.placeAnswers.push_back(std::nullopt);
  Search(FieldHisQTH, "か");
  EXPECT_EQ(U8(F(FieldHisQTH)), "か");
  EXPECT_EQ(F(FieldJCCG), "99");
}

TEST_F(FieldAidsTest, LearningListsTheLastPickFirst) {
  st.settings.GakuShu = true;
  form->SetText(FieldCall, "JA1AAA");
  st.dialogs.placeAnswers = {1, 1, 0};
  Search(FieldHisQTH, "か");  // picks 1301
  EXPECT_EQ(st.dialogs.LastListNumbers(), (std::vector<std::string>{"1001", "1301"}));
  Search(FieldHisQTH, "か");  // picks 1001
  EXPECT_EQ(st.dialogs.LastListNumbers(), (std::vector<std::string>{"1301", "1001"}));
  Search(FieldHisQTH, "か");
  EXPECT_EQ(st.dialogs.LastListNumbers(), (std::vector<std::string>{"1001", "1301"}));
  EXPECT_EQ(st.places.NextLearnRank, kUnpickedRank - 3);
  // Without learning the number order holds, whatever was picked.
  st.settings.GakuShu = false;
  st.dialogs.placeAnswers.push_back(1);
  Search(FieldHisQTH, "か");
  Search(FieldHisQTH, "か");
  EXPECT_EQ(st.dialogs.LastListNumbers(), (std::vector<std::string>{"1001", "1301"}));
}

TEST_F(FieldAidsTest, PlacesNotWorkedOnTheBandSound) {
  form->SetText(FieldCall, "JA6AAA");
  TJccItem& e = *st.places.FindByNumber("4001");
  const std::uint16_t band7 = 1u << 2;
  struct Case {
    const char* freq;
    std::uint16_t wkd, cfm;
    std::vector<int> sounds;
  } cases[] = {
      {"", band7, band7, {SoundNotWkdCfm}},  // no frequency: not worked on it
      {"7.025", 0, 0, {SoundNotWkdCfm}},
      {"7.025", band7, 0, {SoundNotCfm}},
      {"7.025", band7, band7, {}},
      {"14.025", band7, band7, {SoundNotWkdCfm}},
  };
  for (const Case& c : cases) {
    st.sounds.played.clear();
    e.WkdMask[0] = c.wkd;
    e.CfmMask[0] = c.cfm;
    form->SetText(FieldFreq, c.freq);
    Search(FieldHisQTH, "か");
    EXPECT_EQ(st.sounds.played, c.sounds) << c.freq << " " << c.wkd << " " << c.cfm;
  }
}

TEST_F(FieldAidsTest, MyQthSearchAsksTheAreaAndFillsMyFields) {
  st.dialogs.areaAnswers.push_back(SJ("ﾇ"));  // the 1 key typed with the kana lock on
  EXPECT_EQ(Search(FieldMyQTH, "か"), FieldMyGrid);
  EXPECT_EQ(st.dialogs.areaPresets, std::vector<std::string>{""});
  EXPECT_EQ(F(FieldMyQTH), st.places.FindByNumber("1001")->PlaceName);
  EXPECT_EQ(F(FieldMyJCCG) + "/" + F(FieldMyStroke), "1001/1");
  // His home QTH: asked too, preset with the call's area; only the field itself changes.
  form->SetText(FieldCall, "JA3AAA");
  st.dialogs.areaAnswers.push_back("3");
  EXPECT_EQ(Search(FieldHisHome, "か"), std::nullopt);
  EXPECT_EQ(st.dialogs.areaPresets.back(), "3");
  EXPECT_EQ(F(FieldHisHome), st.places.FindByNumber("2701")->PlaceName);
  // In the condition mode my number and area are left alone.
  Open(FormMode::Condition);
  st.dialogs.areaAnswers.push_back("1");
  EXPECT_EQ(Search(FieldMyQTH, "か"), std::nullopt);
  EXPECT_EQ(F(FieldMyJCCG) + F(FieldMyStroke), "");
}

TEST_F(FieldAidsTest, DxPrefixSearch) {
  for (const char* keyword : {"dx", "DX", "しさ", "ｄｘ", "ＤＸ"}) {
    Open();
    form->SetText(FieldCall, "JA1ABC");
    Search(FieldHisQTH, keyword);
    EXPECT_EQ(st.dialogs.LastListNumbers(), std::vector<std::string>{"JA"}) << keyword;
    EXPECT_EQ(F(FieldJCCG), "JA");
    EXPECT_EQ(U8(F(FieldHisQTH)), "日本");
  }
  // His home QTH asks for the prefix, preset with the call's letters.
  form->SetText(FieldCross, "KH6");
  st.dialogs.areaAnswers.push_back("kh");
  Search(FieldHisHome, "DX");
  EXPECT_EQ(U8(st.dialogs.areaCaptions.back()), "ﾌﾟﾘﾌｨｯｸｽ入力");
  EXPECT_EQ(st.dialogs.areaPresets.back(), "KH");
  EXPECT_EQ(U8(F(FieldHisHome)), "ハワイ");
  EXPECT_EQ(F(FieldJCCG), "JA");  // only the field itself
  // Nothing to search by: no list.
  Open();
  const std::size_t lists = st.dialogs.placeLists.size();
  Search(FieldHisQTH, "DX");
  EXPECT_EQ(st.dialogs.placeLists.size(), lists);
}

TEST_F(FieldAidsTest, PlaceNumberFields) {
  struct Case {
    const char *typed, *place, *number, *placeAfter;  // UTF-8
  } cases[] = {
      {" 1001 ", "", "1001", "川崎市"},
      {"1001", "神奈川県川崎市", "1001", "神奈川県川崎市"},  // the name is there already
      {"ja", "", "JA", "日本"},                              // looked up in upper case
      {"9999", "どこか", "9999", "** 該当無し **"},
      {"", "どこか", "", "どこか"},
  };
  for (const Case& c : cases) {
    form->SetText(FieldMyJCCG, c.typed);
    form->SetText(FieldMyQTH, text::Utf8ToCp932(c.place));
    form->LeaveField(FieldMyJCCG);
    EXPECT_EQ(F(FieldMyJCCG), c.number) << c.typed;
    EXPECT_EQ(U8(F(FieldMyQTH)), c.placeAfter) << c.typed;
  }
  Open(FormMode::Condition);  // only trimmed
  form->SetText(FieldJCCG, " 9999 ");
  form->LeaveField(FieldJCCG);
  EXPECT_EQ(F(FieldJCCG) + F(FieldHisQTH), "9999");
}

TEST_F(FieldAidsTest, PlaceNumberListOpensAtTheNumber) {
  form->SetText(FieldJCCG, "2701");
  st.dialogs.placeAnswers.push_back(0);
  form->Aids().NumberList(FieldJCCG);
  EXPECT_EQ(st.dialogs.placeLists.back().size(), st.places.Count());
  EXPECT_EQ(st.dialogs.placeSelected.back(), 2u);
  EXPECT_EQ(F(FieldJCCG), "1001");
  EXPECT_EQ(U8(F(FieldHisQTH)), "川崎市");
  EXPECT_EQ(st.places.FindByNumber("1001")->LearnRank, kUnpickedRank - 1);
  form->SetText(FieldJCCG, "77");
  form->Aids().NumberList(FieldJCCG);
  EXPECT_EQ(U8(st.prompter.shown.back().text), "該当するデータはありません。");
  EXPECT_EQ(F(FieldJCCG), "77");
}

TEST_F(FieldAidsTest, ShiftF2CopiesFromThePreviousQso) {
  Open();
  form->Aids().CopyFromPrevious(FieldFreq);  // no previous QSO: nothing
  EXPECT_EQ(F(FieldFreq), "");
  TLogItem& prev = st.Qso("JA1AAA");
  prev.MyQTH = "QTH";
  prev.MyStroke = "1";
  prev.MyJCCG = "1001";
  prev.MyGrid = "PM95";
  prev.Rmks = "R";
  prev.JstUtc = "U";
  prev.Date = "2000-01-01";
  Open();
  for (int field : {FieldMyQTH, FieldMyStroke, FieldMyJCCG, FieldMyGrid}) {
    for (int f : {FieldMyQTH, FieldMyStroke, FieldMyJCCG, FieldMyGrid}) form->SetText(f, "");
    form->Aids().CopyFromPrevious(field);
    EXPECT_EQ(F(FieldMyQTH) + F(FieldMyStroke) + F(FieldMyJCCG) + F(FieldMyGrid), "QTH11001PM95")
        << field;
  }
  form->Aids().CopyFromPrevious(FieldRmks);
  EXPECT_EQ(F(FieldRmks), "R");
  EXPECT_EQ(F(FieldCall), "");  // one field only
  form->SetText(FieldDate, "2000-01-01");
  form->SetText(FieldStaTime, "09:00");
  form->Aids().CopyFromPrevious(FieldJstUtc);  // a JST/UTC mark converts like typing it
  EXPECT_EQ(F(FieldJstUtc) + " " + F(FieldDate) + " " + F(FieldStaTime), "U 2000-01-01 00:00");
}

TEST_F(FieldAidsTest, PickListsAndFrequencyCompletion) {
  st.settings.Freq.Items = {"7.", "144.", "14.025"};
  st.settings.Freq.ItemIndex = 5;  // outside the list: nothing selected
  struct Case {
    int select;
    std::optional<std::string> typed;
    std::string freq;
  } cases[] = {{0, "025", "7.025"}, {1, "1234", "144.123"}, {2, std::nullopt, "14.025"},
               {0, std::nullopt, "7."}};
  for (const Case& c : cases) {
    st.dialogs.listSelect = c.select;
    st.prompter.inputs.push_back(c.typed);
    if (c.select == 2) st.prompter.inputs.clear();  // no completion asked
    EXPECT_TRUE(form->Aids().PickFromList(FieldFreq));
    EXPECT_EQ(F(FieldFreq), c.freq);
  }
  EXPECT_EQ(st.dialogs.listEdits[0].selected, -1);
  EXPECT_EQ(U8(st.dialogs.listEdits[0].title), "周波数");
  EXPECT_EQ(st.dialogs.listEdits[0].maxLength, 7u);
  EXPECT_EQ(st.settings.Freq.ItemIndex, 0);

  // Remarks append; a cancelled editor still hands back its edits.
  st.settings.Rmks.Items = {"TNX", "QRP"};
  form->SetText(FieldRmks, "FB ");
  st.dialogs.listSelect = 1;
  EXPECT_FALSE(form->Aids().PickFromList(FieldRmks));
  EXPECT_EQ(F(FieldRmks), "FB QRP");
  st.dialogs.listAnswers.push_back(false);
  st.dialogs.listSelect = 0;
  form->Aids().PickFromList(FieldRmks);
  EXPECT_EQ(F(FieldRmks), "FB QRP");
  EXPECT_EQ(st.settings.Rmks.ItemIndex, 0);
  EXPECT_FALSE(form->Aids().PickFromList(FieldCall));  // no list there
}

TEST_F(FieldAidsTest, DatesAndTimes) {
  form->SetText(FieldDate, " 20240105 ");
  EXPECT_EQ(form->LeaveField(FieldDate), std::nullopt);
  EXPECT_EQ(F(FieldDate), "2024-01-05");
  form->SetText(FieldDate, "2024-13-01");
  auto error = form->LeaveField(FieldDate);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(U8(*error), "'2024-13-01' は正しい日付ではありません");
  EXPECT_EQ(F(FieldDate), "2024-13-01");  // kept for the operator to mend
  form->SetText(FieldStaTime, "930");
  form->LeaveField(FieldStaTime);
  EXPECT_EQ(F(FieldStaTime), "09:30");

  FieldAids& aids = form->Aids();
  form->SetText(FieldDate, "2000-01-01");
  EXPECT_EQ(aids.Step(FieldDate, false, StepKey::ShiftArrow), std::nullopt);
  EXPECT_EQ(F(FieldDate), "1999-12-31");
  form->SetText(FieldEndTime, "23:59");
  aids.Step(FieldEndTime, true, StepKey::SpinButton);
  EXPECT_EQ(F(FieldEndTime), "00:00");
  EXPECT_EQ(F(FieldDate), "1999-12-31");  // the date stays
  // Empty fields: only the date's spin buttons complain.
  form->SetText(FieldDate, "");
  form->SetText(FieldStaTime, " ");
  EXPECT_EQ(aids.Step(FieldDate, true, StepKey::ShiftArrow), std::nullopt);
  EXPECT_EQ(aids.Step(FieldStaTime, true, StepKey::SpinButton), std::nullopt);
  EXPECT_TRUE(aids.Step(FieldDate, true, StepKey::SpinButton).has_value());
  form->SetText(FieldStaTime, "2x:00");
  EXPECT_TRUE(aids.Step(FieldStaTime, true, StepKey::ShiftArrow).has_value());
  EXPECT_EQ(F(FieldStaTime), "2x:00");

  // Now, and the double-click on an empty JST/UTC field.
  aids.NowToStart();
  aids.NowToEnd();
  EXPECT_EQ(F(FieldDate) + " " + F(FieldStaTime) + " " + F(FieldEndTime), "2026-12-12 21:30 21:30");
  form->SetText(FieldJstUtc, "");
  aids.ToggleJstUtc();
  EXPECT_EQ(F(FieldJstUtc) + " " + F(FieldDate) + " " + F(FieldStaTime) + " " + F(FieldEndTime),
            "U 2026-12-12 12:30 12:30");
}

}  // namespace
}  // namespace zurozi
