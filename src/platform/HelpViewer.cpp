/*
 * Scans, when created, every HTML page in the help folder for anchors "ctxNNN" and maps each
 * context number to its page and fragment. The browser window is built on the first Open and kept;
 * later opens reuse it and Close only hides it. ShowContext looks the number up in the map and
 * falls back to the contents page. FindHelpFolder picks a folder by probing candidate paths for
 * the contents page.
 */
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace zurozi::ui {

HelpViewer::HelpViewer(QString helpFolder, QObject* parent)
    : QObject(parent), folder_(std::move(helpFolder)) {
  // For name="ctx10084" the capture is "10084", giving context 10084 mapped to that page with
  // fragment ctx10084.
  static const QRegularExpression anchor(QStringLiteral("name=\"ctx(\\d+)\""));
  const QDir dir(folder_);
  // Pages are read in name order, so with a duplicate number the alphabetically first page wins; a
  // page that cannot be opened is skipped.
  for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    QFile page(dir.filePath(name));
    if (!page.open(QIODevice::ReadOnly)) continue;
    const QString html = QString::fromUtf8(page.readAll());
    for (auto it = anchor.globalMatch(html); it.hasNext();) {
      // Digits too many for an int give 0 from toInt; ShowContext refuses 0, so such an entry is
      // never opened.
      const int context = it.next().captured(1).toInt();
      if (anchors_.contains(context)) continue;  // the first page that names it wins
      QUrl url = QUrl::fromLocalFile(dir.filePath(name));
      url.setFragment(QStringLiteral("ctx%1").arg(context));
      anchors_.insert(context, url);
    }
  }
}

// The window has no parent and is not deleted by Qt's ownership; the QPointer is null if it was
// already destroyed.
HelpViewer::~HelpViewer() { delete window_; }

QStringList HelpViewer::HelpFolderCandidates(const QString& programFolder) {
  QStringList candidates = {
      programFolder + QStringLiteral("/help"),
      programFolder + QStringLiteral("/../share/zurozi/help"),
      programFolder + QStringLiteral("/../data/help"),
  };
#ifdef ZUROZI_SOURCE_HELP_DIR
  candidates << QString::fromUtf8(ZUROZI_SOURCE_HELP_DIR);
#endif
  // cleanPath resolves the ".." parts, so paths shown to the operator read plainly.
  for (QString& c : candidates) c = QDir::cleanPath(c);
  return candidates;
}

QString HelpViewer::FindHelpFolder(const QString& programFolder) {
  const QStringList candidates = HelpFolderCandidates(programFolder);
  for (const QString& c : candidates)
    if (QFileInfo::exists(c + QLatin1Char('/') + QLatin1String(kContentsPage))) return c;
  // With no candidate holding the pages, the first is returned so MissingPagesMessage names a
  // concrete folder.
  return candidates.front();
}

bool HelpViewer::HasPages() const {
  return QFileInfo::exists(QDir(folder_).filePath(QLatin1String(kContentsPage)));
}

QString HelpViewer::MissingPagesMessage() const {
  return QStringLiteral("ヘルプのページが見つかりません。\n%1 に %2 がありません。\n"
                        "プログラムと一緒の help フォルダーを、プログラムのあるフォルダーに"
                        "置いてください。")
      .arg(QDir::toNativeSeparators(folder_), QLatin1String(kContentsPage));
}

// The window takes a good part of the screen the operator works on, in its middle; later
// the operator's own moves and sizes stay.
void HelpViewer::EnsureWindow() {
  if (window_) return;
  window_ = new QWidget(nullptr, Qt::Window);
  window_->setWindowTitle(QStringLiteral("REZEZA98 ヘルプ"));
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(window_);
  browser_->setOpenLinks(true);
  // Relative names in links and images resolve against the help folder.
  browser_->setSearchPaths({folder_});
  layout->addWidget(browser_);
  // Esc, Ctrl+W and Alt+F4 close the window (the last also where no window manager does).
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
        QKeySequence(Qt::ALT | Qt::Key_F4)}) {
    auto* shortcut = new QShortcut(keys, window_);
    connect(shortcut, &QShortcut::activated, window_, &QWidget::close);
  }

  QWidget* active = QApplication::activeWindow();
  QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
  QRect frame(0, 0, 640, 520);
  if (screen) {
    const QRect area = screen->availableGeometry();
    // A screen of 1920x1040 gives 1056x780; one of 800x600 gives 440 and 450, raised to 640 and
    // 480. The min keeps the lower bound no larger than the area so clamp's bounds stay ordered.
    frame.setSize(QSize(std::clamp(area.width() * 11 / 20, std::min(640, area.width()), area.width()),
                        std::clamp(area.height() * 3 / 4, std::min(480, area.height()), area.height())));
    frame.moveCenter(area.center());
  }
  window_->setGeometry(frame);
}

void HelpViewer::Open(const QUrl& url) {
  EnsureWindow();
  browser_->setSource(url);
  // The fragment is scrolled to explicitly after the page is loaded.
  if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void HelpViewer::ShowContents() {
  Open(QUrl::fromLocalFile(QDir(folder_).filePath(QLatin1String(kContentsPage))));
}

void HelpViewer::ShowHelpOnHelp() {
  Open(QUrl::fromLocalFile(QDir(folder_).filePath(QLatin1String(kHelpOnHelpPage))));
}

bool HelpViewer::ShowContext(int context) {
  // A number without an anchor still returns true, having opened the contents.
  if (context == 0) return false;
  auto it = anchors_.constFind(context);
  if (it == anchors_.constEnd()) {
    ShowContents();
  } else {
    Open(*it);
  }
  return true;
}

void HelpViewer::Close() {
  if (window_) window_->hide();
}

QUrl HelpViewer::CurrentUrl() const {
  // Empty until the window has been built by a first Open.
  if (!browser_) return {};
  QUrl url = browser_->source();
  return url;
}

QWidget* HelpViewer::Window() const { return window_; }

}  // namespace zurozi::ui
