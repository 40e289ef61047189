// The search result "検索結果": the records a search of the main window found, in the log
// grid's columns and texts, with the new-entry row after them. A result is opened for
// editing, its flags toggled and its record made current as in the log list; the new-entry
// row starts a new QSO for the call sign searched last. The results are references into the
// log: any notice that records were added, removed or reordered (1026) empties the list at
// once, before the grid can paint a record that may be gone.
#pragma once

#include <string>
#include <vector>

#include "views/ui/LogGridForm.h"

namespace zurozi::ui {

class TSearchView : public LogGridForm {
  Q_OBJECT

 public:
  // Which row becomes current when the results are shown.
  enum class CurrentRow { LastResult, NewEntry };

  // iniPath: the station's settings file, which keeps the window's place in section
  // "SearchView" (the grid's current cell is not kept).
  TSearchView(TLog& log, ColumnOrder& order, QString iniPath = {}, QWidget* parent = nullptr);
  ~TSearchView() override;

  // The records found, in log order; owned by the log.
  const std::vector<TLogItem*>& Results() const;
  // The same, as the exports take them.
  std::vector<const TLogItem*> ResultRecords() const;
  // The call sign of the last call-sign search and the date pattern of the last date search
  // (CP932); a search that is neither clears both.
  const std::string& SearchedCall() const { return searchedCall_; }
  const std::string& SearchedDate() const { return searchedDate_; }
  void SetSearchedCall(std::string call) { searchedCall_ = std::move(call); }
  void SetSearchedDate(std::string date) { searchedDate_ = std::move(date); }

  // A search's outcome: the results replace the old ones, the caption is the search's title
  // (CP932), and the last result (row 1 when there is none) or the new-entry row is current.
  void ShowResults(std::vector<TLogItem*> records, const std::string& caption, CurrentRow current);
  // "検索結果" with no results: the title and new-entry rows, row 1 current.
  void ClearResults();
  // The results emptied as by ClearResults; the caption stays.
  void DropResults();
  // Notice 1026: the results may no longer be records of the log.
  void RecordsRebuilt() override { ClearResults(); }

 private:
  class Rows;
  Rows& rows_;
  std::string searchedCall_;
  std::string searchedDate_;
};

}  // namespace zurozi::ui
