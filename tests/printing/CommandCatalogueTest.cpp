/*
 * Tests the command catalogue: row numbering, default lengths, names, designer labels, placeholder
 * texts and condition suffixes. It also tests how TPrnCommand::Create fills a new item from its
 * catalogue row. The catalogue strings are CP932, so each is converted to UTF-8 before it is
 * compared.
 */
#include <gtest/gtest.h>

#include "PrintingFixtures.h"
#include "printing/CommandCatalogue.h"
#include "printing/TPrnCommand.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {
namespace {

using text::Cp932ToUtf8;

TEST(CommandCatalogueTest, RowsAreNumberedInOrder) {
  // Row n carries CommandNo n for every n below kCommandCount. Row 78 has an empty name.
  for (int n = 0; n < kCommandCount; ++n) EXPECT_EQ(CommandCatalogue(n).CommandNo, n);
  EXPECT_EQ(CommandCatalogue(78).CommandName, "");
}

TEST(CommandCatalogueTest, NamesLengthsAndLabels) {
  struct Row {
    int n, length;
    const char* name;
    const char* label;
  };
  const Row rows[] = {{0, 12, "ﾕｰｻﾞｰﾃｷｽﾄ", "ﾕｰｻﾞｰﾃｷｽﾄ"},
                      {3, 12, "相手ｺｰﾙｻｲﾝ+ｴﾘｱ", "相手ｺｰﾙｻｲﾝ+ 移動ｴﾘｱ"},
                      {22, 1, "ﾏｰｸ(ｶｰﾄﾞ受領)", "ｶｰﾄﾞ受領"},
                      {42, 3, "ﾏｰｸ(ｶｰﾄﾞ受領)", "PSE/TNX"},
                      {53, 1, "JARL転送用(５文字目)", "JARL転送用(５文字目)"},
                      {56, 12, "廃止されたｺﾏﾝﾄﾞ", ""},
                      {64, 9, "ページ (1/?)", "ﾍﾟｰｼﾞ ( 1/? )"},
                      {70, 0, "ﾋﾞｯﾄﾏｯﾌﾟ", "ﾋﾞｯﾄﾏｯﾌﾟ"},
                      {71, 0, "直線", ""},
                      {77, 6, "当方常置場所ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ", "当方ｸﾞﾘｯﾄﾞ･ﾛｹｰﾀ (常置場所)"}};
  for (const Row& r : rows) {
    EXPECT_EQ(CommandCatalogue(r.n).DefaultLength, r.length) << r.n;
    EXPECT_EQ(Cp932ToUtf8(CommandCatalogue(r.n).CommandName), r.name) << r.n;
    EXPECT_EQ(Cp932ToUtf8(DesignerLabel(r.n)), r.label) << r.n;
  }
}

TEST(CommandCatalogueTest, Placeholders) {
  const DateTime now{2026, 12, 12, 21, 30, 0};
  const std::pair<int, const char*> cases[] = {
      {2, "JA1ZZZ "}, {3, "JA1ZZZ /JA3"}, {49, "J"},   {54, "Z"},         {60, ""},
      {33, "2026-12-12"}, {45, "21:30"},  {65, "カードメッセージ"}, {32, ""}, {64, "1234/1234"}};
  // Every placeholder is built for JA1ZZZ at the fixed time, so the date and time rows come out as
  // 2026-12-12 and 21:30. Rows 32 and 60 give empty text.
  for (const auto& [n, text] : cases)
    EXPECT_EQ(Cp932ToUtf8(PlaceholderText(n, "JA1ZZZ", now)), text) << n;
}

TEST(CommandCatalogueTest, ConditionSuffixes) {
  EXPECT_EQ(ConditionSuffix(0), "");
  EXPECT_EQ(Cp932ToUtf8(ConditionSuffix(4)), "（ｶｰﾄﾞをﾏﾈｰｼﾞｬｰ経由で発送する時だけ印刷）");
  EXPECT_EQ(ConditionSuffix(5), "");
}

TEST(CreateItemTest, TakesTheCatalogueValuesAndFitsItsText) {
  // Command 25 takes its title and length of 30 from the catalogue. The title is left-justified in
  // 30 characters, and the width is 30 * 8 = 240 at the test design's scale.
  auto item = TPrnCommand::Create(25, KindText, testing::TestDesign());
  EXPECT_EQ(Cp932ToUtf8(item->Title), "相手運用場所");
  EXPECT_EQ(item->DefaultLength, 30);
  EXPECT_EQ(item->MaxLength(), 30);
  EXPECT_EQ(item->HalfText.size(), 30u);  // the name left-justified in 30
  EXPECT_EQ(item->Width, 30 * 8);
  auto call = TPrnCommand::Create(3, KindText, testing::TestDesign());
  EXPECT_EQ(call->HalfText, "JA1ZZZ /JA3 ");
  // The full-width text mirrors the half-width text character for character, including the padding
  // space.
  EXPECT_EQ(Cp932ToUtf8(call->FullText), "ＪＡ１ＺＺＺ　／ＪＡ３　");
  auto time = TPrnCommand::Create(34, KindText, testing::TestDesign());
  EXPECT_EQ(time->Mask(), "hh:mm");
  EXPECT_EQ(time->HalfText, "21:30");
}

TEST(CreateItemTest, MaskAndLengthRules) {
  auto item = TPrnCommand::Create(24, KindText, testing::TestDesign());
  item->SetMask("yyyy", {});  // not a date command: ignored
  EXPECT_EQ(item->Mask(), "");
  // Both 0 and 99 fall back to the default length of 12.
  item->SetMaxLength(0);
  EXPECT_EQ(item->MaxLength(), 12);
  item->SetMaxLength(99);
  EXPECT_EQ(item->MaxLength(), 12);
  item->SetMaxLength(5);
  EXPECT_EQ(item->DisplayedText().size(), 4u);  // "相手名前" cut at 5 drops half of 名
}

}  // namespace
}  // namespace zurozi::printing
