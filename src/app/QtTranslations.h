// Qt's own texts in Japanese: the labels and buttons of the file and font dialogs, the
// question before a file is overwritten, the standard buttons. They come from the
// translations of the Qt libraries ("qtbase_ja", Debian package qt6-translations-l10n).
#pragma once

class QCoreApplication;

namespace zurozi::ui {

// Installs the Japanese translations of Qt into the application, once; false when they are
// not installed on this machine (Qt's texts stay in English then, nothing else changes).
bool InstallQtJapanese(QCoreApplication& app);

}  // namespace zurozi::ui
