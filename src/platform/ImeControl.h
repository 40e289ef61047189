// The Japanese input method per edit field: a field with the input method open takes
// composed kana and kanji; a closed one takes keys as typed.
#pragma once

class QWidget;

namespace zurozi::ui {

void SetImeOpen(QWidget* field, bool open);
bool ImeOpen(const QWidget* field);

}  // namespace zurozi::ui
