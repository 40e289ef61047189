// The Japanese input method per edit field: a field with the input method open takes
// composed kana and kanji; a closed one takes keys as typed.
#pragma once

class QWidget;

namespace zurozi::ui {

void SetImeOpen(QWidget* field, bool open);
bool ImeOpen(const QWidget* field);

}  // namespace zurozi::ui

namespace zurozi::ui {

// The input method of every field that takes the focus while this lives, open or closed:
// the switch for an input box whose field the program does not make itself (the list
// editor's item box).
class InputMethodScope {
 public:
  explicit InputMethodScope(bool open);
  ~InputMethodScope();
  InputMethodScope(const InputMethodScope&) = delete;
  InputMethodScope& operator=(const InputMethodScope&) = delete;

 private:
  class Filter;
  Filter* filter_;
};

}  // namespace zurozi::ui
