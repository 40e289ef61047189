/*
 * Puts a form into an MDI area as a child window and keeps that window's placement in its own
 * section of a settings file. AddTo reads the stored bounds and then the subclass's own keys, and
 * installs the form as an event filter on its child window. When that window gets its Close event,
 * StorePlacement writes the window state, the normal-size bounds and the own keys. The stored_
 * flag lets this happen only on the first close.
 */
#include "widgets/MyForm.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/ZError.h"
#include "platform/QtText.h"
#include "settings/ProfileFile.h"
#include "settings/WindowPlacement.h"

namespace zurozi::ui {

TMyForm::TMyForm(QString sectionName, QString iniPath, QWidget* parent)
    : QWidget(parent), sectionName_(std::move(sectionName)), iniPath_(std::move(iniPath)) {}

QMdiSubWindow* TMyForm::AddTo(QMdiArea* area) {
  QMdiSubWindow* sub = area->addSubWindow(this);
  // The child window is destroyed, not hidden, when it closes, so the placement has to be stored
  // from the Close event before that happens.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->installEventFilter(this);
  const QRect current = sub->geometry();
  // The bounds start as the geometry the area chose and are passed to ReadPosition by reference.
  WindowBounds bounds{current.top(), current.left(), current.width(), current.height()};
  try {
    const ProfileFile ini(ToPath(iniPath_));
    ReadPosition(ini, ToSj(sectionName_), bounds);
    ReadOwnKeys(ini, ToSj(sectionName_));
  } catch (const ZError&) {
    // An unreadable settings file leaves the window where the area puts it.
  }
  // A stored width or height of zero or less is not applied, so the area's own geometry stays.
  if (bounds.Width > 0 && bounds.Height > 0)
    sub->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  return sub;
}

QMdiSubWindow* TMyForm::SubWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void TMyForm::StorePlacement() {
  QMdiSubWindow* sub = SubWindow();
  if (stored_ || !sub) return;
  stored_ = true;
  const WindowState state = sub->isMinimized()   ? WindowState::Minimized
                            : sub->isMaximized() ? WindowState::Maximized
                                                 : WindowState::Normal;
  // The state is read before this call because showNormal changes it. The bounds are read after
  // it, so a maximised or minimised window stores its normal-size bounds.
  sub->showNormal();
  const QRect g = sub->geometry();
  try {
    ProfileFile ini(ToPath(iniPath_));
    const std::string section = ToSj(sectionName_);
    WriteWindowState(ini, section, state);
    WritePosition(ini, section, WindowBounds{g.top(), g.left(), g.width(), g.height()});
    WriteOwnKeys(ini, section);
    ini.UpdateFile();
  } catch (const ZError&) {
    // Where a window stood is not worth a question at every close; the next start puts the
    // window where the area places it.
  }
}

bool TMyForm::eventFilter(QObject* watched, QEvent* event) {
  // Only the form's own child window is watched. The base result is returned, so the close itself
  // goes on.
  if (watched == SubWindow() && event->type() == QEvent::Close) StorePlacement();
  return QWidget::eventFilter(watched, event);
}

}  // namespace zurozi::ui
