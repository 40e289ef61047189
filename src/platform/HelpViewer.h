// The help viewer: the help pages shipped with the program (HTML files in the help folder)
// shown in a browser window, opened at the contents, at the help on help, or at a help
// context number. Each page marks the places of its context numbers with anchors named
// "ctxNNNNN"; the viewer finds them when it is created.
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTextBrowser;
class QWidget;

namespace zurozi::ui {

class HelpViewer : public QObject {
  Q_OBJECT
 public:
  // The page of the contents and the page about using the help.
  static constexpr const char* kContentsPage = "index.html";
  static constexpr const char* kHelpOnHelpPage = "helponhelp.html";

  explicit HelpViewer(QString helpFolder, QObject* parent = nullptr);
  ~HelpViewer() override;

  void ShowContents();
  void ShowHelpOnHelp();
  // Context 0 is no context: nothing is opened and false is returned. A number no page
  // carries opens the contents.
  bool ShowContext(int context);
  void Close();

  // Whether a page carries an anchor for the context.
  bool HasContext(int context) const { return anchors_.contains(context); }
  QList<int> Contexts() const { return anchors_.keys(); }
  // The page and anchor on show, and the window (created on first use).
  QUrl CurrentUrl() const;
  QWidget* Window() const;

  // Whether the folder holds the help pages (their contents page); without them nothing
  // can be shown and the caller tells the operator (MissingPagesMessage).
  bool HasPages() const;
  QString Folder() const { return folder_; }
  // What the operator is told when the pages are missing (UTF-8).
  QString MissingPagesMessage() const;

  // The help folder of the program, the first that holds the pages of: "help" in the
  // program's folder (the build copies the pages there), the installed
  // "<prefix>/share/zurozi/help" beside "<prefix>/bin", the checkout's data/help above a
  // build folder inside it, and last the data/help of the sources the program was built
  // from (for a build folder elsewhere). None holding them: the first, which does not exist.
  static QString FindHelpFolder(const QString& programFolder);

 private:
  static QStringList HelpFolderCandidates(const QString& programFolder);
  void Open(const QUrl& url);
  void EnsureWindow();

  QString folder_;
  QMap<int, QUrl> anchors_;
  QPointer<QWidget> window_;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace zurozi::ui
