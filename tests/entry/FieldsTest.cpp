// The field catalogue and the way a record goes into the fields and back.
#include <gtest/gtest.h>

#include "entry/FieldCatalogue.h"
#include "entry/RecordFields.h"
#include "settings/TSettings.h"
#include "text/Cp932Convert.h"

namespace zurozi {
namespace {

TEST(FieldCatalogue, NumbersControlsAndTyping) {
  int keyTranslated = 0, textFields = 0;
  for (int f = 0; f < kFieldCount; ++f) {
    const FieldInfo& info = FieldCatalogue(f);
    EXPECT_EQ(info.number, f);
    keyTranslated += info.keyTranslation;
    textFields += info.kind == FieldKind::Text;
    EXPECT_EQ(info.member != nullptr, info.kind == FieldKind::Text) << info.control;
  }
  EXPECT_EQ(keyTranslated, 18);
  EXPECT_EQ(textFields, 29);  // every text field of the record but the memo
  EXPECT_EQ(text::Cp932ToUtf8(FieldCaption(FieldCall)), "コールサイン");
  EXPECT_EQ(text::Cp932ToUtf8(FieldCaption(FieldCross)), "相互運用");
  EXPECT_EQ(FieldCatalogue(FieldRmks).maxLength, 250u);

  // Kana typed with the kana lock on become their keys; marked fields take upper case.
  EXPECT_EQ(TypedText(FieldCall, "ja" + SJ("ﾇ")), "JA1");
  EXPECT_EQ(TypedText(FieldFreq, SJ("ﾇ") + "4"), "14");
  EXPECT_EQ(TypedText(FieldHisName, "ab" + SJ("ﾇ")), "ab" + SJ("ﾇ"));
  // A field never takes half a double-byte character.
  EXPECT_EQ(FitField(FieldHisName, "A" + SJ("山田太郎です")), "A" + SJ("山田太郎です").substr(0, 10));
  EXPECT_EQ(FitField(FieldHisName, "AB" + SJ("山田太郎です")), "AB" + SJ("山田太郎です").substr(0, 10));
}

TEST(FieldCatalogue, ActionsAndInputMethod) {
  EXPECT_EQ(ShiftDownAction(FieldFreq), FieldAction::PickList);
  EXPECT_EQ(ShiftDownAction(FieldMyJCCG), FieldAction::NumberLookup);
  EXPECT_EQ(ShiftDownAction(FieldGrid), FieldAction::Calculator);
  EXPECT_EQ(ShiftDownAction(FieldDate), FieldAction::None);  // double-click only
  EXPECT_EQ(FieldCatalogue(FieldDate).action, FieldAction::NowToStart);
  TSettings s;
  s.ImeHisName = true;
  s.ImeRmks = false;
  EXPECT_TRUE(ImeOpen(FieldHisName, s));
  EXPECT_FALSE(ImeOpen(FieldRmks, s));
  EXPECT_FALSE(ImeOpen(FieldCall, s));
}

TEST(RecordFields, RoundTripKeepsCardsHighByteAndNumber) {
  TLogItem r;
  int n = 0;
  for (auto m : TLogItem::TextMembers()) r.*m = "t" + std::to_string(n++);
  r.RecNo = 42;
  r.QslRoute = RouteManager;
  r.QslFlags = 0x80FF;  // deleted, and every low bit
  r.QrpFlags = 0x0005;
  r.QslCards.Add(SJ("新しいカード1"), {"/cards/a.jpg", SJ("表")});
  r.QslCards.SelIndex = 0;

  FieldValues v;
  LoadRecord(r, v);
  EXPECT_EQ(v.Route, RouteManager);
  EXPECT_TRUE(v.IsChecked(FieldQslSend) && v.IsChecked(FieldQslRecive) && v.IsChecked(FieldWExcept));
  EXPECT_TRUE(v.IsChecked(FieldHisQrp) && v.IsChecked(FieldMyQrp));

  TLogItem back;
  back.RecNo = 42;
  back.QslFlags = 0x8000;
  StoreRecord(v, back);
  // Bits 3 to 7 are cleared; the high byte is the record's own.
  EXPECT_EQ(back.QslFlags, 0x8007);
  EXPECT_EQ(back.RecNo, 42);
  back.QslFlags = r.QslFlags;
  EXPECT_TRUE(back.SameData(r));
  EXPECT_EQ(back.QslCards, r.QslCards);
}

TEST(RecordFields, RouteOutsideTheButtonsIsKeptAndQrpPairsExcludeEachOther) {
  TLogItem r;
  r.QslRoute = 7;
  r.QrpFlags = 0x0003;  // his QRP and QRPp: the later box wins
  FieldValues v;
  v.Route = 1;  // what a previous sheet showed
  LoadRecord(r, v);
  EXPECT_EQ(v.Route, -1);
  EXPECT_FALSE(v.IsChecked(FieldHisQrp));
  EXPECT_TRUE(v.IsChecked(FieldHisQrpp));
  StoreRecord(v, r);
  EXPECT_EQ(r.QslRoute, 7);
  EXPECT_EQ(r.QrpFlags, 0x0002);

  v.SetChecked(FieldMyQrpp, true);
  v.SetChecked(FieldMyQrp, true);
  EXPECT_TRUE(v.IsChecked(FieldMyQrp));
  EXPECT_FALSE(v.IsChecked(FieldMyQrpp));
  v.SetChecked(FieldCall, true);  // not a check box
  EXPECT_FALSE(v.IsChecked(FieldCall));
}

}  // namespace
}  // namespace zurozi
