#include "platform/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace zurozi::ui {

HelpViewer::HelpViewer(QString helpFolder, QObject* parent)
    : QObject(parent), folder_(std::move(helpFolder)) {
  static const QRegularExpression anchor(QStringLiteral("name=\"ctx(\\d+)\""));
  const QDir dir(folder_);
  for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    QFile page(dir.filePath(name));
    if (!page.open(QIODevice::ReadOnly)) continue;
    const QString html = QString::fromUtf8(page.readAll());
    for (auto it = anchor.globalMatch(html); it.hasNext();) {
      const int context = it.next().captured(1).toInt();
      if (anchors_.contains(context)) continue;  // the first page that names it wins
      QUrl url = QUrl::fromLocalFile(dir.filePath(name));
      url.setFragment(QStringLiteral("ctx%1").arg(context));
      anchors_.insert(context, url);
    }
  }
}

HelpViewer::~HelpViewer() { delete window_; }

QString HelpViewer::FindHelpFolder(const QString& programFolder) {
  const QStringList candidates = {
      programFolder + QStringLiteral("/help"),
      programFolder + QStringLiteral("/../share/zurozi/help"),
      programFolder + QStringLiteral("/../data/help"),
  };
  for (const QString& c : candidates)
    if (QFileInfo::exists(c + QLatin1Char('/') + QLatin1String(kContentsPage)))
      return QDir::cleanPath(c);
  return QDir::cleanPath(candidates.front());
}

void HelpViewer::EnsureWindow() {
  if (window_) return;
  window_ = new QWidget(nullptr, Qt::Window);
  window_->setWindowTitle(QStringLiteral("REZEZA98 ヘルプ"));
  window_->resize(640, 520);
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(window_);
  browser_->setOpenLinks(true);
  browser_->setSearchPaths({folder_});
  layout->addWidget(browser_);
}

void HelpViewer::Open(const QUrl& url) {
  EnsureWindow();
  browser_->setSource(url);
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
  if (!browser_) return {};
  QUrl url = browser_->source();
  return url;
}

QWidget* HelpViewer::Window() const { return window_; }

}  // namespace zurozi::ui
