#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zurozi::ui {

bool InstallQtJapanese(QCoreApplication& app) {
  static const QString kName = QStringLiteral("qtbase_ja");
  if (app.findChild<QTranslator*>(kName, Qt::FindDirectChildrenOnly)) return true;
  auto* translator = new QTranslator(&app);
  translator->setObjectName(kName);
  // The program is Japanese whatever the machine's language: the Japanese file by name.
  if (!translator->load(kName, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace zurozi::ui
