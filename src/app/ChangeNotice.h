// The four change notices the main window sends to every child window after a change, so
// that the windows follow it without calling each other. They are QEvent types with the
// numbers the windows have always used.
#pragma once

#include <QEvent>

class QMdiArea;

namespace zurozi::ui {

enum class Notice {
  FontChanged = 1024,      // take the main window's font
  RecordChanged = 1025,    // a record changed in place: repaint
  RowsChanged = 1026,      // records were added, removed or reordered: rebuild the rows
  SettingsChanged = 1027,  // the options dialog was hidden: read the settings again
};

class ChangeNotice : public QEvent {
 public:
  explicit ChangeNotice(Notice notice) : QEvent(TypeOf(notice)), notice_(notice) {}
  Notice notice() const { return notice_; }

  static QEvent::Type TypeOf(Notice notice) { return static_cast<QEvent::Type>(notice); }
  // True for the event types of the four notices.
  static bool IsNotice(const QEvent* event) {
    return event->type() >= TypeOf(Notice::FontChanged) &&
           event->type() <= TypeOf(Notice::SettingsChanged);
  }

 private:
  Notice notice_;
};

// Sends the notice to the window inside every child window of the area, last child first.
void BroadcastNotice(QMdiArea* area, Notice notice);

}  // namespace zurozi::ui
