// The QSO entry form as a feature of the main window: the one entry form child window
// (made on demand, section "DataInput"), opening a record in it from the views (a deleted
// record is not opened; none opens a new QSO), "既定値の設定(&D)..." over the settings'
// default record, and "交信記録一覧/ﾃﾞｰﾀ入力". It tells the other windows of each
// registration (notices 1026 and 1025) and the automatic save that a record was stored.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "entry/EntryContext.h"
#include "entry/EntryNotices.h"
#include "views/ui/LogItemMetaType.h"

class QMdiSubWindow;

namespace zurozi {
class EntryDialogs;
class TLogItem;
}  // namespace zurozi

namespace zurozi::ui {

class TDataInputDlg;
class TZurozIin;
struct EntryServices;

class EntryCommands : public QObject, public EntryNotices {
  Q_OBJECT

 public:
  // The dialogs of the typing aids are the station's shared ones (QtEntryDialogs).
  EntryCommands(TZurozIin& main, EntryDialogs& dialogs);
  ~EntryCommands() override;

  // The entry form, when it is open.
  TDataInputDlg* Form() const;
  // The dialogs of the typing aids; a test puts scripted ones in their place.
  void SetDialogs(EntryDialogs* dialogs) { dialogs_ = dialogs; }

  // Shows the entry form (made first when needed) with the record open in it, or a new QSO
  // when none is given. A deleted record is not opened.
  void OpenRecord(TLogItem* record);
  // Shows the entry form with a new QSO for this call sign (CP932), its exit handling run.
  void OpenNewQso(const std::string& call);
  // The form in its condition mode over the settings' multi-condition template, captioned
  // `caption`; true on OK, with the template edited.
  bool EditConditions(const QString& caption);
  // "既定値の設定(&D)...": the form in its template mode over the default record.
  void EditDefaults();
  // A record of the settings (a condition template, the test-print record) in the form's
  // condition or template mode under a caption; true when closed with OK.
  bool EditStoredRecord(FormMode mode, const QString& caption, TLogItem& record);
  // "交信記録一覧/ﾃﾞｰﾀ入力": from the log list to the entry form, or back.
  void SwitchLogAndEntry();

  // What the form tells after a registration.
  void RecordsAdded() override;
  void RecordChanged() override;
  void EntryCommitted() override;

 protected:
  // The main window closes only when the entry form may close.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool StationOpen() const;
  EntryContext& Context();
  EntryServices Services(EntryNotices& notices);
  TDataInputDlg* ShowForm();
  void OnActivated(QMdiSubWindow* window);

  TZurozIin& main_;
  EntryDialogs* dialogs_;
  std::optional<EntryContext> context_;
  QPointer<TDataInputDlg> form_;
};

}  // namespace zurozi::ui
