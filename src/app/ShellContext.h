// What the main window is handed from outside, so that a test can run the whole shell:
// the operator's answers, the clock, the folders, and where the one-copy lock lives.
#pragma once

#include <QString>

namespace zurozi {
class Clock;
class Prompter;
class SoundEvents;
}  // namespace zurozi


namespace zurozi::ui {

struct ShellContext {
  Prompter* prompter = nullptr;    // null: the standard message and input boxes
  const Clock* clock = nullptr;    // null: the machine's clock
  SoundEvents* sounds = nullptr;   // null: the event sounds of the settings
  QString startDir;                // empty: the current folder at first activation
  QString programDir;              // empty: the program's own folder
  QString helpFolder;              // empty: the help pages found beside the program
  QString instanceScope;           // empty: the system's temporary folder
};

}  // namespace zurozi::ui
