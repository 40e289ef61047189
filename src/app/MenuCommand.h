// How a feature attaches one of its commands to the main menu: the handler that runs it and
// the rule that enables it, under the item's name.
#pragma once

#include <functional>

namespace zurozi::ui {

class MainMenu;

void AttachCommand(MainMenu& menu, const char* name, std::function<void()> run,
                   std::function<bool()> enabled);

}  // namespace zurozi::ui
