// Plays event sounds: a WAV file is handed to the system's command-line player ("aplay")
// and plays on while the program goes on. A sound that is still playing is never cut off:
// a new start is refused until it has ended, and the caller queues the file to try again.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

#include "settings/SoundPlayer.h"

namespace zurozi::ui {

class WavPlayer : public QObject, public SoundPlayer {
  Q_OBJECT
 public:
  // The player program and its leading arguments; the file's path is added last.
  explicit WavPlayer(QString program = QStringLiteral("aplay"),
                     QStringList arguments = {QStringLiteral("-q")}, QObject* parent = nullptr);
  ~WavPlayer() override;

  // Starts playing the file (a UTF-8 path). False, without any other sound, when a sound is
  // still playing, the file is not a readable WAV file, or the player cannot be started.
  bool Start(const std::string& path);
  bool start(const std::string& path) override { return Start(path); }
  bool Playing() const;

  // True when the file begins like a WAV file ("RIFF" .... "WAVE").
  static bool LooksLikeWav(const QString& path);

 private:
  QString program_;
  QStringList arguments_;
  QProcess process_;
};

}  // namespace zurozi::ui
