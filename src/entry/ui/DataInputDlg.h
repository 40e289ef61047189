// TDataInputDlg, the QSO entry form: the window over the entry form's logic (EntryForm). It
// holds no rule of its own: it shows what the form holds, hands every edit, key and button
// to the form and shows the result. Mode 0 is a child window of the main window (section
// "DataInput") with the four pages, the tab strip of the open records and the "新規追加"
// button; modes 1 and 2 are modal (section "DataInput2") with the data page alone.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "entry/EntryContext.h"
#include "settings/WindowPlacement.h"
#include "widgets/MyForm.h"

class QDialog;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QTabBar;
class QTabWidget;

namespace zurozi {
class ColumnOrder;
class EntryDialogs;
class EntryForm;
class EntryNotices;
class TLogItem;
}  // namespace zurozi

namespace zurozi::ui {

class CardImageArea;
class CardScanner;
class DataPage;
class QtCardSources;
class EntryKeys;
class MemoPage;
class PastQsoPage;

// What the form works with besides its record: the station's parts, the modal dialogs of
// the typing aids, the notices after a registration, the shared column order of the log
// grids and the grid-locator calculator (the locator on OK, nothing on Cancel).
struct EntryServices {
  EntryContext& context;
  EntryDialogs& dialogs;
  EntryNotices& notices;
  ColumnOrder& columns;
  std::function<std::optional<std::string>()> calculator;
};

class TDataInputDlg : public TMyForm {
  Q_OBJECT

 public:
  enum Page { DataPageIndex = 0, PastPageIndex = 1, MemoPageIndex = 2, CardPageIndex = 3 };

  TDataInputDlg(const EntryServices& services, FormMode mode, QString sectionName,
                QString iniPath, QWidget* parent = nullptr);
  ~TDataInputDlg() override;

  // Mode 0: puts the form into the main window's area at its stored place; closing it with
  // several records open asks first.
  QMdiSubWindow* AddToArea(QMdiArea* area);
  // Opens a sheet for a logged record, or for a new one (null), and focuses the first field.
  void OpenRecord(TLogItem* record);
  // Modes 1 and 2: the form in a modal window captioned `caption`, over `record`; on OK
  // (true) the record has been replaced by the edited copy. The window's place is kept under
  // "DataInput2".
  static bool EditModal(const EntryServices& services, FormMode mode, const QString& caption,
                        TLogItem& record, const QString& iniPath, QWidget* parent);

  EntryForm& Form() const { return *form_; }
  FormMode Mode() const { return mode_; }
  DataPage& Data() const { return *data_; }
  PastQsoPage& Past() const { return *past_; }
  MemoPage& MemoSheet() const { return *memo_; }
  CardImageArea& Cards() const { return *cards_; }
  CardScanner& Scanner() const { return *scanner_; }
  QTabWidget* Pages() const { return pages_; }
  QTabBar* TabSet1() const { return tabs_; }
  QMenu* PopupMenu1() const { return popup_; }
  QPushButton* AddData() const { return addData_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* DataClear() const { return clear_; }

  // The size a new window opens with when the settings keep none.
  QSize sizeHint() const override;

  // --- The commands the buttons, keys and menu run ---
  void Register();
  void CancelSheet();
  void NewSheet();
  void SelectSheet(int index);
  void ShowPage(int page);
  void FocusFirstField();
  // The field that has the focus, or -1.
  int FocusedField() const;
  // Enter, Down (forward) or Up in field n: its place search, then the next or previous field.
  void MoveFromField(int field, bool forward);
  // The focus has left field n: the form's exit handling; an unreadable date is told.
  void LeaveField(int field);
  // A double click on field n or its label, or Shift+Down where that runs the same.
  void RunFieldAction(int field);
  // Shift+Up / Shift+Down in the date and times, and their spin buttons.
  void StepField(int field, bool later, bool spinButton);
  void CopyFromPrevious(int field);
  void NowToStart();
  void NowToEnd();
  void ToggleCheck(int field);
  // "データ入力の順序": the order of the fields in the list editor, moves only.
  void EditInputOrder();
  // The activation step: the input method of each field as the settings say.
  void ApplyIme();

 signals:
  // A column of the past-QSO grid was dragged: every log grid must lay out its columns.
  void ColumnOrderChanged();
  void HelpRequested(int context);
  // Modes 1 and 2: the form is done (true for OK).
  void Finished(bool ok);

 protected:
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void ReadOwnKeys(const ProfileFile& ini, const std::string& section) override;
  void WriteOwnKeys(ProfileFile& ini, const std::string& section) const override;

 private:
  friend class EntryKeys;
  void BuildButtons();
  void BuildPopup();
  void ShowModalLayout();
  // Shows everything the form holds: the fields, title, tabs, strip, past QSOs and memo;
  // RefreshSheet also the cards, after the sheet shown has changed.
  void Refresh();
  void RefreshSheet();
  bool LeaveFocusedField();
  void FocusField(int field);
  void ShowError(const std::optional<std::string>& error);
  void OnPageChanged(int page);

  EntryServices services_;
  FormMode mode_;
  std::unique_ptr<CardScanner> scanner_;
  std::unique_ptr<QtCardSources> cardSources_;
  std::unique_ptr<EntryForm> form_;
  DataPage* data_;
  PastQsoPage* past_;
  MemoPage* memo_;
  CardImageArea* cards_;
  QTabWidget* pages_;
  QTabBar* tabs_;
  QMenu* popup_ = nullptr;
  QPushButton* addData_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* clear_ = nullptr;
  EntryKeys* keys_;
  QPointer<QWidget> dataFocus_;  // the control that had the focus when page 1 was left
  int lastPage_ = DataPageIndex;
  WindowState storedState_ = WindowState::Normal;  // as read with the window's place
  bool quietFocus_ = false;      // moving the focus programmatically: no field is left
  bool refreshing_ = false;
};

}  // namespace zurozi::ui
