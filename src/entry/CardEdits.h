// The buttons of the image page that change the card list: add from a file or a scan, rename,
// re-link, delete, move, and the note. They change the form's list only; the record takes it
// when the sheet is stored, and a cancelled sheet leaves the logged record's cards as they were.
#pragma once

#include <optional>
#include <string>

#include "logstore/TLogItem.h"

namespace zurozi {

class Prompter;

// Where a card's picture comes from: the open dialog (preset with a file name, nothing on
// Cancel) and the scanner (the file the scan was saved to, nothing when there is none). Paths
// are UTF-8, as the file system has them.
class CardSources {
 public:
  virtual ~CardSources() = default;
  virtual std::optional<std::string> ChooseFile(const std::string& preset) = 0;
  virtual std::optional<std::string> Scan() = 0;
};

enum class CardSource { File, Scanner };

class CardEdits {
 public:
  CardEdits(Prompter& prompter, CardSources& sources) : prompter_(prompter), sources_(sources) {}

  // "追加(&A)" / "TWAIN装置から追加": asks a name (the next "新しいカード"n proposed), refuses
  // one the list has, takes the picture, and inserts the card before the selected one. True
  // when a card was added.
  bool Add(TQSL_List& cards, CardSource source);
  // "変更(&E)": the selected card's new name, trimmed (no check for a name twice).
  bool Rename(TQSL_List& cards);
  // "ﾘﾝｸ変更(&L)": another file for the selected card; its name and note stay.
  bool Relink(TQSL_List& cards);
  // "削除(&D)": removes the selected card when the operator confirms (its file stays).
  bool Delete(TQSL_List& cards);
  // Leaving the note: it becomes the selected card's note.
  static void SetNote(TQSL_List& cards, std::string note);
  // The message that refuses a path (UTF-8) Shift-JIS cannot write, naming it.
  static std::string NotShiftJisMessage(const std::string& path);

 private:
  // A chosen path as the record stores it (CP932), or nothing, told to the operator, when
  // the path has a character Shift-JIS cannot hold: such a name would read back as another
  // file.
  std::optional<std::string> StoredName(const std::string& path);

  Prompter& prompter_;
  CardSources& sources_;
};

}  // namespace zurozi
