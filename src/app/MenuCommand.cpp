/*
 * Attaches a feature's command to a named main menu item: the handler enables the item, and the
 * rule then decides its enabling each time its menu opens.
 */
#include "app/MenuCommand.h"

#include <QString>

#include "app/MainMenu.h"

namespace zurozi::ui {

void AttachCommand(MainMenu& menu, const char* name, std::function<void()> run,
                   std::function<bool()> enabled) {
  menu.SetHandler(QString::fromLatin1(name), std::move(run));
  menu.SetRule(QString::fromLatin1(name), std::move(enabled));
}

}  // namespace zurozi::ui
