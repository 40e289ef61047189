// TMyForm: the base of the main window's child windows (the log list, the search results,
// the Wkd/Cfm table, the memo view). Each keeps its bounds and window state under its own
// section of the station's settings file: it opens where it was left, and a maximised or
// minimised window reopens so over its earlier normal-size bounds.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

class QMdiArea;
class QMdiSubWindow;

namespace zurozi {
class ProfileFile;
}  // namespace zurozi


namespace zurozi::ui {

class TMyForm : public QWidget {
  Q_OBJECT
 public:
  TMyForm(QString sectionName, QString iniPath, QWidget* parent = nullptr);

  const QString& SectionName() const { return sectionName_; }
  const QString& IniPath() const { return iniPath_; }

  // Puts the form into the area as a child window at its stored bounds. Closing the child
  // window destroys it (it is not hidden) after it has stored its placement.
  QMdiSubWindow* AddTo(QMdiArea* area);
  QMdiSubWindow* SubWindow() const;

  // Writes "WindowState", switches the window to its normal state and writes its bounds,
  // so that the stored bounds are always the normal-state ones. Once per window.
  void StorePlacement();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A window's own keys in its section (a grid's cursor, an order), read when it is put into
  // the area, after its bounds, and written with its placement. The section is CP932.
  virtual void ReadOwnKeys(const ProfileFile&, const std::string& /*section*/) {}
  virtual void WriteOwnKeys(ProfileFile&, const std::string& /*section*/) const {}

 private:
  QString sectionName_;
  QString iniPath_;
  bool stored_ = false;
};

}  // namespace zurozi::ui
