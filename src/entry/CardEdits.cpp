/*
 * Carries out the image page's card-list buttons. It asks the operator through the Prompter, gets
 * picture paths from CardSources, and changes the TQSL_List through the list helpers of
 * CardImages. Every edit except Add works on the selected card and returns false when no card is
 * selected. A false return also means the operator cancelled or the chosen path could not be
 * stored. Paths arrive as UTF-8 and are kept as CP932 only after StoredName has checked that they
 * fit.
 */
#include "entry/CardEdits.h"

#include "common/Interaction.h"
#include "entry/CardImages.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

std::optional<std::string> CardEdits::StoredName(const std::string& path) {
  // The check comes before the conversion, because a character CP932 lacks would otherwise be
  // stored as something else.
  if (text::FitsCp932(path)) return text::Utf8ToCp932(path);
  prompter_.message(MsgType::Error, MsgButtons::Ok, NotShiftJisMessage(path));
  return std::nullopt;
}

// The path is named with the characters Shift-JIS lacks shown as "?".
std::string CardEdits::NotShiftJisMessage(const std::string& path) {
  return text::Utf8ToCp932(path) + SJ(" はシフトJISで書けない文字を含むため、カードの画像にできません。");
}

bool CardEdits::Add(TQSL_List& cards, CardSource source) {
  // The proposed name is the first free "新しいカード"n. The name the operator enters is compared
  // untrimmed, unlike Rename's.
  const std::optional<std::string> name = prompter_.input(SJ("追加"), "", NextCardName(cards));
  if (!name) return false;
  if (HasCardNamed(cards, *name)) {
    prompter_.message(MsgType::Warning, MsgButtons::Ok, *name + SJ("は既に登録されています。"));
    return false;
  }
  // A file comes from the open dialog with no preset name; a scan comes from the scanner.
  const std::optional<std::string> path =
      source == CardSource::File ? sources_.ChooseFile("") : sources_.Scan();
  if (!path) return false;
  const std::optional<std::string> stored = StoredName(*path);
  if (!stored) return false;
  // The new card is inserted before the selected card and becomes the selection.
  InsertCard(cards, *name, TQSL_Card{*stored, ""});
  return true;
}

bool CardEdits::Rename(TQSL_List& cards) {
  const int i = SelectedCard(cards);
  if (i < 0) return false;
  auto& entry = cards[static_cast<std::size_t>(i)];
  const std::optional<std::string> name = prompter_.input(SJ("名前変更"), "", entry.Name);
  if (!name) return false;
  entry.Name = text::TrimSpaces(*name);
  return true;
}

bool CardEdits::Relink(TQSL_List& cards) {
  const int i = SelectedCard(cards);
  if (i < 0) return false;
  auto& entry = cards[static_cast<std::size_t>(i)];
  // An entry with no card gets an empty one first, so the dialog can be preset from its FileName.
  // The empty card stays even if the dialog is cancelled.
  if (!entry.Card) entry.Card = std::make_unique<TQSL_Card>();
  const std::optional<std::string> path = sources_.ChooseFile(text::Cp932ToUtf8(entry.Card->FileName));
  if (!path) return false;
  const std::optional<std::string> stored = StoredName(*path);
  if (!stored) return false;
  entry.Card->FileName = *stored;
  return true;
}

bool CardEdits::Delete(TQSL_List& cards) {
  const int i = SelectedCard(cards);
  if (i < 0) return false;
  // The name is read only for the confirmation text, before the entry is removed.
  const std::string& name = cards[static_cast<std::size_t>(i)].Name;
  if (prompter_.message(MsgType::Confirmation, MsgButtons::OkCancel, name + SJ("を削除します。")) !=
      Answer::Ok)
    return false;
  RemoveSelectedCard(cards);
  return true;
}

// Static because it needs no prompts. With no card selected, the note is dropped.
void CardEdits::SetNote(TQSL_List& cards, std::string note) {
  const int i = SelectedCard(cards);
  if (i < 0) return;
  auto& entry = cards[static_cast<std::size_t>(i)];
  if (!entry.Card) entry.Card = std::make_unique<TQSL_Card>();
  entry.Card->CardMemo = std::move(note);
}

}  // namespace zurozi
