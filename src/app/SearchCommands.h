// The searches of the log and the search result window as a feature of the main window: the
// window "検索結果" (made on demand, recreated at start when it was open), the searches by
// call sign (F3, and F2 that starts a new QSO when nothing is found), by QSO date and by the
// multi-condition template (plain and negated), each with its history or its template kept
// in the settings, and the exports of the results ("検索結果のﾌｧｲﾙ出力(&R)").
#pragma once

#include <QObject>

namespace zurozi {
class TLogItem;
}  // namespace zurozi

namespace zurozi::ui {

class EntryCommands;
class LogListCommands;
class TCallDateInput;
class TSearchView;
class TZurozIin;
class WholeLogCommands;

class SearchCommands : public QObject {
  Q_OBJECT

 public:
  // The view joins the record views of logList; records open in entry's form; the call and
  // date are asked in `input`; the exports take the file dialogs of wholeLog.
  SearchCommands(TZurozIin& main, LogListCommands& logList, EntryCommands& entry,
                 TCallDateInput& input, WholeLogCommands& wholeLog);

  TSearchView* SearchView() const;
  // The view exists and holds at least one result: the exports are enabled.
  bool HasResults() const;

  // "ｺｰﾙｻｲﾝによる検索(&C)"; with newQsoWhenNone, "検索＆新規ﾃﾞｰﾀ入力".
  void SearchCall(bool newQsoWhenNone);
  // "交信日による検索(&D)".
  void SearchDate();
  // "複合条件による検索(&M)" and "複合条件による検索（否定）(&N)".
  void SearchMulti(bool negated);
  // "検索結果のﾌｧｲﾙ出力(&R)" by its tags: 10 old version, 12 CSV, 13 HAMLOG, 14 ADIF.
  void ExportResults(int tag);

 private:
  TSearchView* MakeSearchView();
  TSearchView* ShowSearchView();
  void Open(TLogItem* record);

  TZurozIin& main_;
  LogListCommands& logList_;
  EntryCommands& entry_;
  TCallDateInput& input_;
  WholeLogCommands& wholeLog_;
};

}  // namespace zurozi::ui
