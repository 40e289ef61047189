/*
 * Plays a WAV file by starting the configured player program in one reused QProcess, with the
 * file's path after the fixed arguments; a sound counts as playing only while that process runs,
 * so Start refuses a second sound and the destructor kills one left playing.
 */
#include "platform/WavPlayer.h"

#include <QFile>

#include "platform/QtText.h"

namespace zurozi::ui {

WavPlayer::WavPlayer(QString program, QStringList arguments, QObject* parent)
    : QObject(parent), program_(std::move(program)), arguments_(std::move(arguments)) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The player's standard output is thrown away; only its error output reaches this program's own.
  process_.setStandardOutputFile(QProcess::nullDevice());
}

WavPlayer::~WavPlayer() {
  // A sound still playing when the program ends is stopped with it.
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(1000);
  }
}

bool WavPlayer::Playing() const { return process_.state() != QProcess::NotRunning; }

bool WavPlayer::LooksLikeWav(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

bool WavPlayer::Start(const std::string& path) {
  if (Playing()) return false;
  const QString file = FromPath(path);
  if (!LooksLikeWav(file)) return false;
  process_.start(program_, arguments_ + QStringList{file});
  return process_.waitForStarted(2000);
}

}  // namespace zurozi::ui
