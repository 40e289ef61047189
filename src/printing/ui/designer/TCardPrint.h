// The layout designer windows: TCardPrint "ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (…)" for card layouts (.PRT) and,
// derived from it, TLogPrint "ﾛｸﾞ印刷ﾚｲｱｳﾄ (…)" for log layouts (.PRL). A child window of
// the main window with its own menus (files, the print commands, header/footer, pictures,
// options), the line and rectangle tools with the pen lists, the page surface and three
// status fields. Its grid, background and font live in the settings section "印刷" (cards)
// or "ログ印刷" (logs) with its placement.
#pragma once

#include <QFont>
#include <QHash>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "printing/LayoutDesigner.h"
#include "printing/ui/paint/QtTextMeasurer.h"
#include "widgets/MyForm.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollArea;
class QToolButton;

namespace zurozi {
class Clock;
}

namespace zurozi::ui {

class DesignSurface;
struct LayoutPicture;
class PenControls;
class TCommandPropaty;
class TPageLinesDlg;

// What the designer asks the platform for; a test gives its own answers.
struct DesignerDialogs {
  struct FileChoice {
    bool save = false;
    QString title;
    QString defaultExt;  // without the dot
    QString filter;      // "description (*.EXT)"
    QString fileName;
  };
  // A file to open or save as (UTF-8 path); nothing when cancelled.
  std::function<std::optional<std::string>(const FileChoice&)> chooseFile;
  // The font dialog pre-set with a font and its colour; the chosen ones, nothing when
  // cancelled.
  std::function<std::optional<std::pair<QFont, QColor>>(const QFont&, const QColor&)> chooseFont;
};

class TCardPrint : public TMyForm {
  Q_OBJECT

 public:
  TCardPrint(Prompter& prompter, const Clock& clock, std::string ownCall, QString iniPath,
             QWidget* parent = nullptr);
  ~TCardPrint() override;

  printing::LayoutDesigner& Designer() { return designer_; }
  DesignSurface* Surface() const { return surface_; }
  const DesignerDialogs& Dialogs() const { return dialogs_; }
  void SetDialogs(DesignerDialogs dialogs);
  // The printer's page; the surface and the grid follow.
  void SetPage(const printing::PageMetrics& page);
  // A window a print run made for itself closes without asking.
  void SetCloseWithoutAsking(bool quiet) { quiet_ = quiet; }

  // The menu entries and pop-up entries by name ("FileNew", "Command25", "Header63",
  // "ImagePaste", "GridPitch5", "PopupDelete" ...), for the main window and the tests.
  QAction* Action(const QString& name) const { return actions_.value(name); }
  QMenuBar* MenuBar() const { return menuBar_; }
  QMenu* Popup() const { return popup_; }
  QToolButton* LineButton;
  QToolButton* RectangleButton;
  PenControls* Pens;
  QLabel* StatusFields[3];

  // The file commands. Each false when nothing was done.
  void NewLayout();
  bool OpenLayout();
  bool OpenFile(const std::string& path);
  bool SaveLayout();
  bool SaveLayoutAs();
  // "を保存しますか？" when the layout holds something: Yes saves, No discards; false when the
  // window stays (Cancel, or the save did not happen).
  bool QuerySave();

  // The window's font that new items take, and the grid settings.
  const printing::PrnFont& WindowFont() const { return designer_.Context().windowFont; }
  void RefreshStatus();
  // The caption: "ｶｰﾄﾞ印刷ﾚｲｱｳﾄ (" + file name + ")".
  void UpdateCaption();
  // A new window without a stored place opens large enough for its tools and status fields.
  QSize sizeHint() const override { return {780, 580}; }

 protected:
  TCardPrint(printing::LayoutKind kind, const char* section, Prompter& prompter,
             const Clock& clock, std::string ownCall, QString iniPath, QWidget* parent);
  void ReadOwnKeys(const ProfileFile& ini, const std::string& section) override;
  void WriteOwnKeys(ProfileFile& ini, const std::string& section) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildMenus();
  void BuildPopup();
  QAction* AddAction(QMenu* menu, const QString& name, const QString& caption,
                     std::function<void()> run, const QKeySequence& key = {});
  QString Title() const;      // "ｶｰﾄﾞ印刷ﾚｲｱｳﾄ" or "ﾛｸﾞ印刷ﾚｲｱｳﾄ"
  QString Extension() const;  // "PRT" or "PRL"
  printing::DesignPoint VisibleTopLeft() const;
  void Changed();
  void Refresh();
  void AddCommand(int n);
  void AddHeader(int n);
  void ChooseItemFont();
  void ChooseWindowFont();
  void PopupCondition();
  void PopupPageLines();
  void LoadPicture();
  void CopyPicture(bool cut);
  void PastePicture();
  void AddPicture(const LayoutPicture& picture);
  void PenChosen(const printing::PrnPen& pen);
  void UpdatePopup();
  void UpdateMenus();

  printing::LayoutDesigner designer_;
  const Clock& clock_;
  printing::QtTextMeasurer measurer_;
  DesignerDialogs dialogs_;
  DesignSurface* surface_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QMenu* popup_ = nullptr;
  QHash<QString, QAction*> actions_;
  TCommandPropaty* propaty_ = nullptr;
  TPageLinesDlg* pageLines_ = nullptr;
  bool quiet_ = false;
};

class TLogPrint : public TCardPrint {
  Q_OBJECT

 public:
  TLogPrint(Prompter& prompter, const Clock& clock, std::string ownCall, QString iniPath,
            QWidget* parent = nullptr);
};

}  // namespace zurozi::ui
