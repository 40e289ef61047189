// One running copy per station. The first copy for a name holds a lock file (the system-wide
// mutex) and listens on a local socket of the same name; a second copy finds the lock held,
// asks the first over the socket to come forward, and ends.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace zurozi::ui {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // The lock and the socket live in scopeFolder (the system's temporary folder when empty).
  explicit SingleInstance(QString scopeFolder = {}, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this copy now holds the name. False when another copy holds it; that copy has
  // been asked to come forward.
  bool Claim(const QString& name);
  bool Held() const { return server_ != nullptr; }

 signals:
  // Another copy started for the name this copy holds.
  void BringForwardRequested();

 private:
  QString PathFor(const QString& name) const;
  void OnNewConnection();

  QString scope_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace zurozi::ui
