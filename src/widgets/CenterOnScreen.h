// Placing the shell's small windows.
#pragma once

class QWidget;

namespace zurozi::ui {

// Moves a top-level window to the middle of the screen it is on (the primary screen when it
// has none yet).
void CenterOnScreen(QWidget* window);

}  // namespace zurozi::ui
