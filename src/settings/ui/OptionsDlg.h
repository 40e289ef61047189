// The options dialog "環境設定": five pages whose controls edit the live settings directly,
// so that every window reads the new values at once; the caller keeps a copy to put back
// when the dialog is cancelled. Hiding the dialog tells the main window (settings-changed
// notice); leaving it with the auto-save interval at 0 resets the auto-save counter.
#pragma once

#include <QDialog>
#include <functional>

#include "common/Interaction.h"
#include "widgets/DialogFolder.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace zurozi {
class TSettings;
}

namespace zurozi::ui {

class TCalcGridDlg;

class TOptionsDlg : public QDialog {
  Q_OBJECT
 public:
  // The help contexts of the five pages, in page order.
  static constexpr int kFirstPageHelp = 10071;

  TOptionsDlg(TSettings& settings, SoundEvents& sounds, TCalcGridDlg& calculator,
              QWidget* parent = nullptr);

  // The dialog's help context: the page on show.
  int HelpContext() const;
  QTabWidget* Pages() const { return pages_; }
  // Reads the live settings into the controls (done each time the dialog is shown).
  void LoadControls();

  void SetHelpRequest(std::function<void(int)> help) { help_ = std::move(help); }
  // The station's folder, where the folder and sound choosers first open.
  void SetStationFolder(const QString& folder);

 signals:
  void Hidden();
  void LeftWithAutoSaveOff();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* MakeEntryPage();
  QWidget* MakeModePage();
  QWidget* MakeBackupPage();
  QWidget* MakeSoundPage();
  QWidget* MakeOwnStationPage();
  QCheckBox* BoolControl(QWidget* parent, const char* name, const QString& caption,
                         bool TSettings::*member);
  QLineEdit* TextControl(QWidget* parent, const char* name, std::string TSettings::*member);
  void ShowSelectedSound();
  // A folder for the field of that name (a backup folder, the card-image folder).
  void ChooseFolder(const QString& fieldName, const QString& caption, DialogFolder& folder);
  void ChooseSoundFile();
  void OpenCalculator();

  TSettings& settings_;
  SoundEvents& sounds_;
  TCalcGridDlg& calculator_;
  std::function<void(int)> help_;
  DialogFolder backupFolder_;
  DialogFolder cardFolder_;
  DialogFolder soundFolder_;
  QTabWidget* pages_ = nullptr;
  QSpinBox* autoSave_ = nullptr;
  QListWidget* soundList_ = nullptr;
  QLineEdit* soundEdit_ = nullptr;
  QLineEdit* myHomeGrid_ = nullptr;
  QWidget* myHomeGridLabel_ = nullptr;
  // Each control's way of taking its value from the settings when the dialog is shown.
  std::vector<std::function<void()>> loaders_;
  bool loading_ = false;
};

}  // namespace zurozi::ui
