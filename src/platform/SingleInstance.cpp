#include "platform/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace zurozi::ui {

namespace {
constexpr char kBringForward[] = "FORWARD\n";
}

SingleInstance::SingleInstance(QString scopeFolder, QObject* parent)
    : QObject(parent), scope_(scopeFolder.isEmpty() ? QDir::tempPath() : std::move(scopeFolder)) {}

SingleInstance::~SingleInstance() = default;

// A name safe for a file name: letters, digits and "-" stay, every other byte is written as
// "_" and two hex digits, so that any call sign gives one distinct name.
QString SingleInstance::PathFor(const QString& name) const {
  QString safe;
  for (char c : name.toUtf8()) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '-')
      safe += QLatin1Char(c);
    else
      safe += QStringLiteral("_%1").arg(b, 2, 16, QLatin1Char('0'));
  }
  return QDir(scope_).filePath(QStringLiteral("zurozi-") + safe);
}

bool SingleInstance::Claim(const QString& name) {
  const QString path = PathFor(name);
  auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
  lock->setStaleLockTime(0);  // a lock is stale only when its process is gone
  if (!lock->tryLock(0)) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(1000)) {
      socket.write(kBringForward);
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
    }
    return false;
  }
  lock_ = std::move(lock);
  QLocalServer::removeServer(path);  // a socket left by a copy that crashed
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
  server_->listen(path);
  return true;
}

void SingleInstance::OnNewConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (socket->readAll().contains(kBringForward)) emit BringForwardRequested();
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  }
}

}  // namespace zurozi::ui
