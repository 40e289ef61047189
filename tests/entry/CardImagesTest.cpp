// The card images of the entry form's image page: names, the list's changes and selection,
// the fit of a picture in its box, where a card's file is found, and the buttons' dialogs.
#include "entry/CardImages.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "EntryTestSupport.h"
#include "entry/CardEdits.h"
#include "entry/ScanSaveName.h"
#include "support/TempDir.h"

namespace zurozi {
namespace {

using namespace zurozi::testing;

// The n-th default card name: the fixed base text followed by n in decimal digits.
std::string Card(int n) { return SJ("新しいカード") + std::to_string(n); }

// Builds a card list whose entries point at "<name>.jpg" with an empty note, with the selection
// set directly; -1 means none is selected.
TQSL_List Named(const std::vector<std::string>& names, int selected) {
  TQSL_List cards;
  for (const auto& n : names) cards.Add(n, TQSL_Card{n + ".jpg", ""});
  cards.SelIndex = selected;
  return cards;
}

// Reduces a list to its entry names in order, so the cases compare the order without comparing
// card files.
std::vector<std::string> Names(const TQSL_List& cards) {
  std::vector<std::string> out;
  for (const auto& e : cards.Entries()) out.push_back(e.Name);
  return out;
}

TEST(CardImagesTest, NextNameIsTheSmallestFree) {
  // The smallest number that no card name uses is proposed, whatever the list order: {1,3} gives 2
  // and {2,1} gives 3.
  EXPECT_EQ(NextCardName(Named({}, -1)), Card(1));
  EXPECT_EQ(NextCardName(Named({Card(1), Card(3)}, 0)), Card(2));
  EXPECT_EQ(NextCardName(Named({Card(2), Card(1)}, 0)), Card(3));
}

// The list's changes and the selection and buttons after each, as the page shows them.
TEST(CardImagesTest, ChangesKeepTheSelectionWhereThePageWantsIt) {
  enum Op { Insert, Remove, Up, Down };
  struct Case {
    const char* what;
    std::vector<std::string> names;
    int selected;
    Op op;
    std::vector<std::string> after;
    int selectedAfter;
    bool edit, move;
  };
  // Read from the table: an insert goes before the selected entry and takes the selection, or is
  // appended when none is selected. Removing the last entry moves the selection to the new last
  // one. Up and down stop at the ends and the selection follows the moved entry. Edit is enabled
  // when the list has any entry and move only when it has two or more; "remove with none selected"
  // keeps one entry with edit on and move off.
  const Case cases[] = {
      {"insert before the selected", {"a", "b", "c"}, 1, Insert, {"a", "new", "b", "c"}, 1, true, true},
      {"insert with none selected", {"a"}, -1, Insert, {"a", "new"}, 1, true, true},
      {"insert into an empty list", {}, -1, Insert, {"new"}, 0, true, false},
      {"remove in the middle", {"a", "b", "c"}, 1, Remove, {"a", "c"}, 1, true, true},
      {"remove the last", {"a", "b", "c"}, 2, Remove, {"a", "b"}, 1, true, true},
      {"remove the only", {"a"}, 0, Remove, {}, -1, false, false},
      {"remove with none selected", {"a"}, -1, Remove, {"a"}, -1, true, false},
      {"up", {"a", "b", "c"}, 2, Up, {"a", "c", "b"}, 1, true, true},
      {"up at the top", {"a", "b"}, 0, Up, {"a", "b"}, 0, true, true},
      {"down", {"a", "b", "c"}, 0, Down, {"b", "a", "c"}, 1, true, true},
      {"down at the bottom", {"a", "b"}, 1, Down, {"a", "b"}, 1, true, true},
  };
  // Each case starts from its own fresh list, so only one change is checked at a time. The
  // selection and buttons are read after that change.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TQSL_List cards = Named(c.names, c.selected);
    switch (c.op) {
      case Insert: InsertCard(cards, "new", TQSL_Card{"new.jpg", ""}); break;
      case Remove: RemoveSelectedCard(cards); break;
      case Up: MoveSelectedCard(cards, true); break;
      case Down: MoveSelectedCard(cards, false); break;
    }
    EXPECT_EQ(Names(cards), c.after);
    EXPECT_EQ(SelectedCard(cards), c.selectedAfter);
    EXPECT_EQ(CardButtonStates(cards).edit, c.edit);
    EXPECT_EQ(CardButtonStates(cards).move, c.move);
  }
}

TEST(CardImagesTest, PictureFitsItsBox) {
  struct Case {
    int w, h, boxW, boxH;
    CardPictureRect want;
  };
  // Rect fields are x, y, width and height. A picture is shrunk to the box keeping its shape and
  // is never enlarged, and sizes and offsets are truncated. For example, 4000x3000 into 200x100 is
  // limited by the height: the width becomes 133 and x = (200-133)/2 = 33. For 400x50 the height
  // is 25 and y = (100-25)/2 = 37. A box of zero width gives the all-zero rect.
  const Case cases[] = {
      {100, 50, 200, 100, {50, 25, 100, 50}},      // fits: own size, centred
      {200, 100, 200, 100, {0, 0, 200, 100}},      // exactly the box
      {400, 50, 200, 100, {0, 37, 200, 25}},       // wider only: the box's width
      {50, 400, 200, 100, {94, 0, 12, 100}},       // taller only: the box's height
      {4000, 3000, 200, 100, {33, 0, 133, 100}},   // larger both ways
      {10, 10, 0, 100, {}},                        // no box
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitCardPicture(c.w, c.h, c.boxW, c.boxH), c.want) << c.w << "x" << c.h;
}

TEST(CardImagesTest, CardFileFoundAsStoredOrInTheCardFolder) {
  TempDir dir;
  WriteFile(dir / "here.jpg", "x");
  std::filesystem::create_directory(dir / "cards");
  const std::string folder = dir / "cards";
  WriteFile(folder + "/ja1abc.jpg", "x");
  WriteFile(folder + "/\xE4\xBA\xA4\xE4\xBF\xA1.bmp", "x");  // 交信.bmp
  // A stored path that exists is returned unchanged.
  EXPECT_EQ(CardFilePath(dir / "here.jpg", folder), dir / "here.jpg");
  // Otherwise the part after the last backslash is looked up in the card folder without regard to
  // case, and a Shift-JIS stored name is found as its UTF-8 file name.
  EXPECT_EQ(CardFilePath("C:\\QSL\\JA1ABC.JPG", folder), folder + "/ja1abc.jpg");
  EXPECT_EQ(CardFilePath(SJ("D:\\カード\\交信.bmp"), folder), folder + "/\xE4\xBA\xA4\xE4\xBF\xA1.bmp");
  // No folder, no matching file, a path ending in a backslash and an empty path all give no file.
  EXPECT_EQ(CardFilePath("C:\\QSL\\JA1ABC.JPG", ""), std::nullopt);
  EXPECT_EQ(CardFilePath("C:\\QSL\\JA9XYZ.JPG", folder), std::nullopt);
  EXPECT_EQ(CardFilePath("C:\\QSL\\", folder), std::nullopt);
  EXPECT_EQ(CardFilePath("", folder), std::nullopt);
}

TEST(CardImagesTest, ScanSaveNameTakesItsExtensionFromTheFileType) {
  struct Case {
    const char* chosen;
    int fileType;
    const char* path;
    ScanFileKind kind;
  };
  // With no extension the file type picks one: 1 gives .jpg and 2 gives .bmp. An extension already
  // chosen is kept, and the kind follows it in any case, so .png and even .jpeg are unsupported. A
  // dot in a folder name is not taken as an extension.
  const Case cases[] = {
      {"/qsl/ja1abc", 1, "/qsl/ja1abc.jpg", ScanFileKind::Jpeg},
      {"/qsl/ja1abc", 2, "/qsl/ja1abc.bmp", ScanFileKind::Bitmap},
      {"/qsl/JA1ABC.JPG", 2, "/qsl/JA1ABC.JPG", ScanFileKind::Jpeg},
      {"/qsl/ja1abc.Bmp", 1, "/qsl/ja1abc.Bmp", ScanFileKind::Bitmap},
      {"/qsl/ja1abc.png", 1, "/qsl/ja1abc.png", ScanFileKind::Unsupported},
      {"/qsl/ja1abc.jpeg", 1, "/qsl/ja1abc.jpeg", ScanFileKind::Unsupported},
      {"/q.s.l/ja1abc", 1, "/q.s.l/ja1abc.jpg", ScanFileKind::Jpeg},
  };
  for (const Case& c : cases) {
    const ScanSaveName name = ScanSaveNameOf(c.chosen, c.fileType);
    EXPECT_EQ(name.path, c.path) << c.chosen;
    EXPECT_EQ(name.kind, c.kind) << c.chosen;
  }
}

// Hands out the queued file answers in order and gives nullopt once the queue is empty, which the
// edits treat like a cancelled dialog. Each preset is recorded. Scan goes through ChooseFile with
// the preset "scan", so the file and scanner sources share one queue.
class ScriptedSources : public CardSources {
 public:
  std::deque<std::optional<std::string>> files;
  std::vector<std::string> presets;
  std::optional<std::string> ChooseFile(const std::string& preset) override {
    presets.push_back(preset);
    auto f = files.empty() ? std::nullopt : files.front();
    if (!files.empty()) files.pop_front();
    return f;
  }
  std::optional<std::string> Scan() override { return ChooseFile("scan"); }
};

// Members are built in declaration order, so edits is constructed after the prompter and sources
// it is given.
class CardEditsTest : public ::testing::Test {
 protected:
  FakePrompter prompter;
  ScriptedSources sources;
  CardEdits edits{prompter, sources};
};

TEST_F(CardEditsTest, AddProposesANameRefusesATakenOneAndTakesTheFile) {
  TQSL_List cards = Named({Card(1), Card(3)}, 1);
  // The name box is expected to open with the smallest free name, Card(2). The new card goes
  // before the selected index 1, so it lands between Card(1) and Card(3) and becomes selected.
  prompter.inputs = {Card(2)};
  sources.files = {"/qsl/ja1abc.jpg"};
  EXPECT_TRUE(edits.Add(cards, CardSource::File));
  EXPECT_EQ(prompter.inputTexts.back(), Card(2));
  EXPECT_EQ(Names(cards), (std::vector<std::string>{Card(1), Card(2), Card(3)}));
  EXPECT_EQ(cards[1].Card->FileName, "/qsl/ja1abc.jpg");
  EXPECT_EQ(cards.SelIndex, 1);

  prompter.inputs = {Card(1)};
  // A taken name is refused with a message naming it. The file source is not consulted, so no file
  // is needed in the queue.
  EXPECT_FALSE(edits.Add(cards, CardSource::File));
  EXPECT_EQ(U8(prompter.shown.back().text), "新しいカード1は既に登録されています。");
  prompter.inputs = {std::nullopt};  // Cancel in the name box
  EXPECT_FALSE(edits.Add(cards, CardSource::Scanner));
  // The name "x" is accepted, but the file queue is now empty, so the scan gives nothing and Add
  // fails; all three refused adds leave three cards.
  prompter.inputs = {"x"};  // Cancel in the open dialog / no scan
  EXPECT_FALSE(edits.Add(cards, CardSource::Scanner));
  EXPECT_EQ(cards.Count(), 3u);
}

// A path Shift-JIS cannot write would be stored as another name ("?"): refused, named.
TEST_F(CardEditsTest, PathOutsideShiftJisIsRefused) {
  TQSL_List cards;
  prompter.inputs = {Card(1)};
  sources.files = {"/qsl/\xC3\xA9t\xC3\xA9.jpg"};  // été.jpg
  EXPECT_FALSE(edits.Add(cards, CardSource::File));
  EXPECT_EQ(cards.Count(), 0u);
  EXPECT_EQ(prompter.shown.back().type, MsgType::Error);
  EXPECT_NE(U8(prompter.shown.back().text).find("/qsl/"), std::string::npos);

  // Relink with a path that cannot be written in Shift-JIS is refused the same way, and the card
  // keeps its old file name.
  cards = Named({"a"}, 0);
  sources.files = {"/qsl/\xF0\x9F\x93\xBB.jpg"};  // an emoji
  EXPECT_FALSE(edits.Relink(cards));
  EXPECT_EQ(cards[0].Card->FileName, "a.jpg");
}

TEST_F(CardEditsTest, RenameRelinkDeleteAndNote) {
  TQSL_List cards = Named({"a", "b"}, 1);
  cards[1].Card->CardMemo = "memo";
  // The name box opened with the selected card's current name, and the name typed with spaces
  // around it is stored trimmed.
  prompter.inputs = {"  QSL  "};
  EXPECT_TRUE(edits.Rename(cards));
  EXPECT_EQ(prompter.inputTexts.back(), "b");
  EXPECT_EQ(cards[1].Name, "QSL");

  sources.files = {"/qsl/new.bmp"};
  EXPECT_TRUE(edits.Relink(cards));
  // The open dialog starts from the card's current file. Relinking replaces only the file name,
  // and the note stays.
  EXPECT_EQ(sources.presets.back(), "b.jpg");
  EXPECT_EQ(cards[1].Card->FileName, "/qsl/new.bmp");
  EXPECT_EQ(cards[1].Card->CardMemo, "memo");

  // SetNote is static and needs no prompt; it sets the note of the selected card.
  CardEdits::SetNote(cards, "note");
  EXPECT_EQ(cards[1].Card->CardMemo, "note");

  // Delete first confirms with the card's name. Cancel leaves both cards, and Ok removes the
  // selected one.
  prompter.answers = {Answer::Cancel};
  EXPECT_FALSE(edits.Delete(cards));
  EXPECT_EQ(U8(prompter.shown.back().text), "QSLを削除します。");
  EXPECT_EQ(cards.Count(), 2u);
  prompter.answers = {Answer::Ok};
  EXPECT_TRUE(edits.Delete(cards));
  EXPECT_EQ(Names(cards), std::vector<std::string>{"a"});

  TQSL_List none = Named({"a"}, -1);  // no selection: nothing asked, nothing changed
  const std::size_t asked = prompter.shown.size();
  EXPECT_FALSE(edits.Rename(none));
  EXPECT_FALSE(edits.Relink(none));
  EXPECT_FALSE(edits.Delete(none));
  CardEdits::SetNote(none, "x");
  // The count of shown prompts has not moved, so none of the edits asked anything when no card was
  // selected.
  EXPECT_EQ(prompter.shown.size(), asked);
  EXPECT_EQ(none[0].Card->CardMemo, "");
}

// The page changes the form's list; the logged record takes it only when the sheet is stored.
TEST(CardImagesFormTest, RecordTakesTheCardsOnlyWhenStored) {
  EntryStation st;
  TLogItem& logged = st.Qso("JA1ABC");
  logged.QslCards = Named({"a", "b"}, 0);
  const TQSL_List before = logged.QslCards;
  // The form is expected to work on its own copy of the record's card list, so the record is
  // compared against a copy taken before opening.
  auto form = st.Form();

  form->OpenRecord(&logged);
  InsertCard(form->Cards(), "c", TQSL_Card{"c.jpg", ""});
  MoveSelectedCard(form->Cards(), false);
  // Cancel closes the sheet and drops both the insert and the move, so the record still equals its
  // earlier copy.
  form->Cancel();
  EXPECT_EQ(logged.QslCards, before);

  form->OpenRecord(&logged);
  EXPECT_EQ(Names(form->Cards()), (std::vector<std::string>{"a", "b"}));
  RemoveSelectedCard(form->Cards());
  CardEdits::SetNote(form->Cards(), "kept");
  EXPECT_EQ(logged.QslCards, before);
  // Only Register copies the sheet's list into the record. With "a" (index 0) removed, the record
  // holds just "b", with the note set on the sheet and the selection at 0.
  ASSERT_TRUE(form->Register());
  EXPECT_EQ(Names(logged.QslCards), std::vector<std::string>{"b"});
  EXPECT_EQ(logged.QslCards[0].Card->CardMemo, "kept");
  EXPECT_EQ(logged.QslCards.SelIndex, 0);
}

}  // namespace
}  // namespace zurozi
