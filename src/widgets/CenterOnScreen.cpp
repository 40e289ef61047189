#include "widgets/CenterOnScreen.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace zurozi::ui {

void CenterOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // A window not shown yet takes the size its layout gives it first.
  if (!window->isVisible()) {
    if (window->layout()) window->layout()->activate();
    window->adjustSize();
  }
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace zurozi::ui
