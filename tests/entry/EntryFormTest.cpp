// The entry form's sheets, defaults and registration.
#include "entry/EntryForm.h"

#include <gtest/gtest.h>

#include "EntryTestSupport.h"
#include "logstore/Sort.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

// Each test gets its own EntryStation. The tests set up and read back its log, settings, clock,
// prompter, places, sounds and notice counters.
class EntryFormTest : public ::testing::Test {
 protected:
  EntryStation st;

  // A logged QSO with every field the defaults take filled.
  TLogItem& FullQso(const std::string& call) {
    // HisName and EndTime are filled as well, so a test can show that they are not carried into a
    // new record.
    TLogItem& r = st.Qso(call, "2024-02-03", "10:15");
    r.CalledBy = "CQ";
    r.HisRst = "599";
    r.MyRst = "579";
    r.Freq = "14.025";
    r.EmType = "CW";
    r.OutPut = "50";
    r.HisName = "TARO";
    r.EndTime = "10:20";
    return r;
  }
};

TEST_F(EntryFormTest, NewRecordOnAnEmptyLogTakesNothing) {
  auto form = st.Form();
  form->OpenRecord(nullptr);
  // The number is the count of logged records plus one, padded to six characters; on an empty log
  // it is 1.
  EXPECT_EQ(U8(form->Title()), "交信データ（新規追加）  No.     1 ");
  EXPECT_EQ(form->Fields()[FieldJstUtc], "J");
  EXPECT_EQ(form->Fields()[FieldDate], "");
  EXPECT_EQ(form->TabLabels(), std::vector<std::string>{"(&1)" + SJ("新規追加")});
  EXPECT_EQ(U8(form->PastQsoStrip()), "前回の交信:");
  EXPECT_TRUE(st.sounds.played.empty());  // an empty call sign is not looked up
}

TEST_F(EntryFormTest, NewRecordDefaultsFromThePreviousQso) {
  FullQso("JA1AAA");
  struct Case {
    bool realTime;
    const char *date, *time;
  } cases[] = {{false, "2024-02-03", "10:15"}, {true, "2026-12-12", "21:30"}};
  // With RealTime off, the date and time come from the previous QSO. With it on they come from the
  // station clock, which the expectation reads as 2026-12-12 21:30.
  for (const Case& c : cases) {
    st.settings.RealTime = c.realTime;
    auto form = st.Form();
    form->OpenRecord(nullptr);
    const FieldValues& v = form->Fields();
    EXPECT_EQ(v[FieldCalledBy] + v[FieldHisRst] + v[FieldMyRst] + v[FieldFreq] + v[FieldEmType] +
                  v[FieldOutPut],
              "CQ59957914.025CW50");
    EXPECT_EQ(v[FieldDate], c.date);
    EXPECT_EQ(v[FieldStaTime], c.time);
    EXPECT_EQ(v[FieldHisName], "");  // not a default
    EXPECT_EQ(v[FieldEndTime], "");
    EXPECT_EQ(v[FieldCall], "");
    EXPECT_EQ(U8(form->Title()), "交信データ（新規追加）  No.     2 ");
  }
}

TEST_F(EntryFormTest, TemplateDefaultsGoOverTheFieldsAndConvertToUtc) {
  FullQso("JA1AAA");
  st.settings.RealTime = true;
  // The template below is in UTC, so the local 05:00 on 2026-12-12 shows nine hours earlier, on
  // the previous day.
  st.clock.local = {2026, 12, 12, 5, 0, 0};  // 2026-12-11 20:00 UTC
  st.settings.UseDefualt = true;
  TLogItem& t = st.settings.DefaultRecord;
  t.JstUtc = "U";
  t.Freq = "7.010";
  t.MyQTH = SJ("東京都");
  t.QslRoute = 9;  // no button: the route stays as it was
  t.QslFlags = QslReceived;
  t.QrpFlags = 1u << 2;
  auto form = st.Form();
  form->OpenRecord(nullptr);
  const FieldValues& v = form->Fields();
  EXPECT_EQ(v[FieldJstUtc], "U");
  EXPECT_EQ(v[FieldDate] + " " + v[FieldStaTime], "2026-12-11 20:00");
  EXPECT_EQ(v[FieldFreq], "7.010");
  EXPECT_EQ(v[FieldEmType], "CW");  // empty in the template: the previous QSO's stays
  EXPECT_EQ(v[FieldMyQTH], SJ("東京都"));
  // Route 9 has no button, so the empty record's route, 0, is shown instead of the previous QSO's.
  EXPECT_EQ(v.Route, 0);  // the empty record's JARL
  EXPECT_TRUE(v.IsChecked(FieldQslRecive));
  EXPECT_FALSE(v.IsChecked(FieldQslSend));
  EXPECT_TRUE(v.IsChecked(FieldMyQrp));

  // The template's own date and time are converted as well.
  t.Date = "2000-01-01";
  t.StaTime = "05:00";
  auto second = st.Form();
  second->OpenRecord(nullptr);
  // The template's own 05:00 on 2000-01-01 is converted the same way and gives 1999-12-31 20:00.
  EXPECT_EQ(second->Fields()[FieldDate] + " " + second->Fields()[FieldStaTime], "1999-12-31 20:00");
}

TEST_F(EntryFormTest, TheThreeRefusalsInTheirModes) {
  const std::string bothAreas = SJ("移動エリアは一方のみ入力してください。");
  const std::string noCall = SJ("相手のコールサインが入力されていません。");
  const std::string noManager = SJ("ＱＳＬマネジャーのコールサインが入力されていません。");
  struct Case {
    FormMode mode;
    const char *cross, *call, *stroke;
    int route;
    const char* manager;
    const std::string* refusal;  // null: registered
  } cases[] = {
      {FormMode::Entry, "KH6", "JA1ZZZ", "3", 0, "", &bothAreas},
      {FormMode::Condition, "KH6", "", "3", 0, "", &bothAreas},
      {FormMode::Template, "KH6", "", "3", 0, "", &bothAreas},
      {FormMode::Entry, "", "", "", 0, "", &noCall},
      {FormMode::Condition, "", "", "", 0, "", nullptr},
      {FormMode::Template, "", "", "", 0, "", nullptr},
      {FormMode::Entry, "", "JA1ZZZ", "", RouteManager, "", &noManager},
      {FormMode::Template, "", "", "", RouteManager, "", &noManager},
      {FormMode::Entry, "", "JA1ZZZ", "", RouteManager, "W1AW", nullptr},
      {FormMode::Entry, "", "JA1ZZZ", "", RouteDirect, "", nullptr},
  };
  // A fresh station for each case keeps the counts of prompts, records and notices at zero.
  for (const Case& c : cases) {
    EntryStation s;
    TLogItem templ;  // what modes 1 and 2 edit
    templ.Rmks = "before";
    auto form = s.Form(c.mode);
    // Entry mode opens a new record; the other modes edit templ itself.
    form->OpenRecord(c.mode == FormMode::Entry ? nullptr : &templ);
    form->SetText(FieldCross, c.cross);
    form->SetText(FieldCall, c.call);
    form->SetText(FieldStroke, c.stroke);
    form->SetText(FieldManager, c.manager);
    form->SetText(FieldRmks, "typed");
    form->SetRoute(c.route);
    const FieldValues before = form->Fields();
    const bool registered = form->Register();
    SCOPED_TRACE(std::string(c.cross) + "/" + c.call + "/" + c.stroke + " mode " +
                 std::to_string(static_cast<int>(c.mode)));
    EXPECT_EQ(registered, c.refusal == nullptr);
    // A refusal shows exactly one error and changes nothing, and its sheet stays open.
    if (c.refusal) {
      ASSERT_EQ(s.prompter.shown.size(), 1u);
      EXPECT_EQ(s.prompter.shown[0].text, *c.refusal);
      EXPECT_EQ(s.prompter.shown[0].type, MsgType::Error);
      // Nothing changed: fields, sheet, record, log, marks, notices.
      EXPECT_EQ(form->Fields().Text, before.Text);
      EXPECT_EQ(form->SheetCount(), 1u);
      EXPECT_EQ(templ.Rmks, "before");
      EXPECT_EQ(s.log.Count(), 0u);
      EXPECT_FALSE(s.log.Modified());
      EXPECT_EQ(s.notices.committed, 0);
    } else {
      EXPECT_TRUE(s.prompter.shown.empty());
      // Registering in Entry mode appends one record. The other modes write into templ and leave
      // the log empty.
      EXPECT_EQ(s.log.Count(), c.mode == FormMode::Entry ? 1u : 0u);
      if (c.mode != FormMode::Entry) {
        EXPECT_EQ(templ.Rmks, "typed");  // the template took the edit
      }
    }
  }
}

TEST_F(EntryFormTest, RegisteringAppendsMarksAndOpensAFreshSheet) {
  // Registering JCCG "100101" is expected to mark the place itself and its prefixes "10" and
  // "1001", but not "11".
  for (const char* n : {"10", "1001", "100101", "11"}) st.Place(n, "p");
  FullQso("JA3XXX");
  st.settings.EndTime = true;
  auto form = st.Form();
  form->OpenRecord(nullptr);
  form->SetText(FieldCall, "JA1ZZZ");
  form->LeaveField(FieldCall);
  form->SetText(FieldJCCG, "100101");
  form->SetText(FieldFreq, "7.025");
  form->SetMemo("memo");
  form->Cards().Add("c", {"/x.jpg", ""});
  // Refused first: nothing marked, nothing appended.
  form->SetText(FieldCross, "KH6");
  form->SetText(FieldStroke, "3");
  // The refusal happens before the end time is filled, so the field stays empty and no place is
  // marked.
  EXPECT_FALSE(form->Register());
  EXPECT_EQ(st.log.Count(), 1u);
  EXPECT_EQ(st.places.FindByNumber("10")->WkdMask[0], 0);
  EXPECT_EQ(form->Fields()[FieldEndTime], "");
  form->SetText(FieldCross, "");
  ASSERT_TRUE(form->Register());

  ASSERT_EQ(st.log.Count(), 2u);
  const TLogItem& r = *st.log.Get(1);
  EXPECT_EQ(r.Call, "JA1ZZZ");
  EXPECT_EQ(r.Stroke, "3");
  EXPECT_EQ(r.RecNo, 2);
  EXPECT_FALSE(r.IsNew);
  // Because settings.EndTime is on, the empty end time is filled with the clock's 21:30 only when
  // the record is stored. The stroke "3" typed during the refused try is kept.
  EXPECT_EQ(r.EndTime, "21:30");  // empty end time filled with now
  EXPECT_EQ(r.Memo, "memo");
  EXPECT_EQ(r.QslCards.Count(), 1u);
  EXPECT_TRUE(st.log.Modified());
  // 7.025 sets bit 2 in the first mask of each marked place.
  const std::uint16_t band7 = 1u << 2;
  for (const char* n : {"10", "1001", "100101"}) EXPECT_EQ(st.places.FindByNumber(n)->WkdMask[0], band7) << n;
  EXPECT_EQ(st.places.FindByNumber("11")->WkdMask[0], 0);
  EXPECT_EQ(st.notices.added, 1);
  EXPECT_EQ(st.notices.committed, 1);

  // A fresh sheet, whose previous QSO is the record just appended.
  EXPECT_EQ(form->SheetCount(), 1u);
  EXPECT_EQ(form->Fields()[FieldCall], "");
  // The fresh sheet takes its defaults from the record just appended, so the frequency is 7.025
  // and the title number is 3.
  EXPECT_EQ(form->Fields()[FieldFreq], "7.025");
  EXPECT_EQ(form->PreviousQso(), &r);
  EXPECT_EQ(U8(form->Title()), "交信データ（新規追加）  No.     3 ");
}

TEST_F(EntryFormTest, EditingALoggedRecordKeepsItsNumberDeletedMarkAndCards) {
  st.Qso("JA1AAA");
  TLogItem& r = FullQso("JA2BBB");
  st.Qso("JA3CCC");
  r.QslFlags = QslSent;
  r.QslCards.Add(SJ("新しいカード1"), {"/cards/a.jpg", SJ("表")});
  r.QslCards.SelIndex = 0;
  const TQSL_List cards = r.QslCards;
  auto form = st.Form();
  form->OpenRecord(&r);
  EXPECT_EQ(U8(form->Title()), "交信データ（修正）  No.     2 [過去の交信記録     1件]");
  EXPECT_EQ(form->PreviousQso(), st.log.Get(0));
  form->SetText(FieldHisName, "JIRO");
  form->SetChecked(FieldQslRecive, true);
  // The deleted flag set while the sheet is open survives registration and is joined with the sent
  // and received marks from the form.
  r.QslFlags |= QslDeleted;  // the log list deleted it meanwhile
  ASSERT_TRUE(form->Register());
  EXPECT_EQ(st.log.Count(), 3u);
  // Editing changes the logged record in place: it keeps its RecNo and its cards, and it counts as
  // a change, not an addition.
  EXPECT_EQ(st.log.Get(1), &r);  // the record itself changed
  EXPECT_EQ(r.HisName, "JIRO");
  EXPECT_EQ(r.RecNo, 2);
  EXPECT_EQ(r.QslFlags, QslDeleted | QslSent | QslReceived);
  EXPECT_EQ(r.QslCards, cards);
  EXPECT_EQ(st.notices.changed, 1);
  EXPECT_EQ(st.notices.added, 0);
  // A deleted record marks nothing.
  EXPECT_EQ(form->SheetCount(), 1u);
  EXPECT_EQ(form->Fields()[FieldCall], "");  // a fresh sheet
}

TEST_F(EntryFormTest, SeveralSheets) {
  TLogItem& a = FullQso("JA1AAA");
  TLogItem& b = FullQso("JA2BBB");
  auto form = st.Form();
  form->OpenRecord(nullptr);
  form->SetText(FieldCall, "JA9NEW");
  form->LeaveField(FieldCall);
  form->OpenRecord(&a);
  form->OpenRecord(&b);
  form->OpenRecord(nullptr);
  // Each tab is labelled "(&n)" with the sheet's position from 1, followed by the call or the
  // new-record text.
  EXPECT_EQ(form->TabLabels(), (std::vector<std::string>{"(&1)JA9NEW", "(&2)JA1AAA", "(&3)JA2BBB",
                                                         "(&4)" + SJ("新規追加")}));
  EXPECT_EQ(form->CurrentSheet(), 3);
  form->OpenRecord(&a);  // open already: its sheet is selected
  EXPECT_EQ(form->SheetCount(), 4u);
  EXPECT_EQ(form->CurrentSheet(), 1);
  form->SetText(FieldRmks, "edited a");
  form->SelectSheet(0);
  EXPECT_EQ(form->Fields()[FieldCall], "JA9NEW");
  form->SelectSheet(1);
  EXPECT_EQ(form->Fields()[FieldRmks], "edited a");  // kept in its sheet
  EXPECT_EQ(a.Rmks, "");                             // not registered
  // A sheet index that does not exist is ignored, and the current sheet stays 1.
  form->SelectSheet(9);                              // no such sheet
  EXPECT_EQ(form->CurrentSheet(), 1);

  form->Cancel();  // closes sheet 2; the one after it takes its place
  EXPECT_EQ(form->TabLabels(), (std::vector<std::string>{"(&1)JA9NEW", "(&2)JA2BBB",
                                                         "(&3)" + SJ("新規追加")}));
  EXPECT_EQ(form->Fields()[FieldCall], "JA2BBB");
  st.prompter.answers.push_back(Answer::Cancel);
  // While sheets hold unregistered edits, closing asks first, and Cancel keeps the form open.
  EXPECT_FALSE(form->CanClose());
  EXPECT_EQ(U8(st.prompter.shown.back().text), "編集中のデータがあります。終了しますか？");
  // These close JA9NEW, JA2BBB and the fresh sheet. Closing the last one opens a new fresh sheet,
  // so one sheet remains and closing no longer stops.
  for (int i = 0; i < 3; ++i) form->Cancel();
  EXPECT_EQ(form->SheetCount(), 1u);  // the last one closed: a fresh sheet
  EXPECT_EQ(form->TabLabels()[0], "(&1)" + SJ("新規追加"));
  EXPECT_TRUE(form->CanClose());
}

TEST_F(EntryFormTest, JstUtcSwitchingKeepsEachSheetsValues) {
  TLogItem& jst = st.Qso("JA1AAA", "2000-01-01", "05:00");
  TLogItem& utc = st.Qso("JA2BBB", "1999-12-31", "20:00");
  utc.JstUtc = "U";
  utc.EndTime = "20:10";
  auto form = st.Form();
  form->OpenRecord(&jst);
  form->OpenRecord(&utc);
  // Switching between the sheets three times leaves each one's values as they were, so selecting a
  // sheet does not convert them.
  for (int i = 0; i < 3; ++i) {
    form->SelectSheet(0);
    EXPECT_EQ(form->Fields()[FieldDate] + " " + form->Fields()[FieldStaTime], "2000-01-01 05:00");
    form->SelectSheet(1);
    EXPECT_EQ(form->Fields()[FieldDate] + " " + form->Fields()[FieldStaTime] + " " +
                  form->Fields()[FieldEndTime],
              "1999-12-31 20:00 20:10");
  }
  // Switching the shown record back and forth converts and restores it.
  form->Aids().ToggleJstUtc();
  // The toggle adds nine hours to the shown UTC record: 1999-12-31 20:00 becomes 2000-01-01 05:00,
  // and 20:10 becomes 05:10.
  EXPECT_EQ(form->Fields()[FieldJstUtc] + " " + form->Fields()[FieldDate] + " " +
                form->Fields()[FieldStaTime] + " " + form->Fields()[FieldEndTime],
            "J 2000-01-01 05:00 05:10");
  form->SelectSheet(0);
  form->SelectSheet(1);
  EXPECT_EQ(form->Fields()[FieldDate] + " " + form->Fields()[FieldStaTime], "2000-01-01 05:00");
  // Typing "U" into the field converts the shown values back to UTC.
  form->SetText(FieldJstUtc, "U");
  EXPECT_EQ(form->Fields()[FieldDate] + " " + form->Fields()[FieldStaTime], "1999-12-31 20:00");
}

TEST_F(EntryFormTest, ModalUsesNeverTouchTheLogOrTheMarks) {
  st.Place("10", "p");
  TLogItem templ;
  auto form = st.Form(FormMode::Template);
  form->OpenRecord(&templ);
  // In Template mode the form leaves the title empty, looks nothing up and never plays a sound.
  EXPECT_EQ(form->Title(), "");  // the creator's caption stays
  form->SetText(FieldCall, "JA*");
  form->LeaveField(FieldCall);  // no look-up in the modal uses
  EXPECT_TRUE(st.sounds.played.empty());
  form->SetText(FieldJCCG, "10");
  form->SetText(FieldFreq, "7.025");
  ASSERT_TRUE(form->Register());
  EXPECT_EQ(templ.Call, "JA*");
  EXPECT_EQ(templ.JCCG, "10");
  EXPECT_EQ(st.log.Count(), 0u);
  // Register writes only into templ: no record is appended, no place is marked and no notice is
  // sent.
  EXPECT_EQ(st.places.FindByNumber("10")->WkdMask[0], 0);
  EXPECT_EQ(st.notices.added, 0);
}

TEST_F(EntryFormTest, NextFieldFollowsTheInputOrderAndTabStops) {
  auto form = st.Form();
  form->SetOrder({FieldCall, FieldHisHome, FieldManager, FieldHisName});
  form->OpenRecord(nullptr);
  EXPECT_EQ(form->FirstField(), FieldCall);
  // His home QTH and the manager are skipped: no portable operation, no manager route.
  EXPECT_EQ(form->NextField(FieldCall, true), FieldHisName);
  // A stroke area and the manager route turn both fields into stops, so they follow the call in
  // the order that was set.
  form->SetText(FieldStroke, "3");
  form->SetRoute(RouteManager);
  EXPECT_EQ(form->NextField(FieldCall, true), FieldHisHome);
  EXPECT_EQ(form->NextField(FieldHisHome, true), FieldManager);
  EXPECT_EQ(form->NextField(FieldCall, false), FieldCross);  // round the end
}

}  // namespace
}  // namespace zurozi
