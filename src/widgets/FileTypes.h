// File types as the program writes them down ("description|mask;mask|..."), in the form
// Qt's file dialogs take ("description (mask mask)").
#pragma once

#include <QStringList>

namespace zurozi::ui {

QStringList FileTypes(const char* utf8);

}  // namespace zurozi::ui
