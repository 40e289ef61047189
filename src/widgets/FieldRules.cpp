#include "widgets/FieldRules.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/QtText.h"
#include "text/Cp932Bytes.h"

namespace zurozi::ui {

void MakeUpperCaseField(QLineEdit* field) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
    // Only ASCII letters: the second bytes of double-byte characters are not letters here,
    // and full-width letters stay as typed.
    QString upper = text;
    for (QChar& c : upper)
      if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    if (upper != text) {
      const int cursor = field->cursorPosition();
      field->setText(upper);
      field->setCursorPosition(cursor);
    }
  });
}

void LimitCp932Bytes(QLineEdit* field, int maxBytes) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field, maxBytes](const QString& text) {
    const std::string bytes = ToSj(text);
    if (static_cast<int>(bytes.size()) <= maxBytes) return;
    const int cursor = field->cursorPosition();
    field->setText(FromSj(text::CutBytes(bytes, static_cast<std::size_t>(maxBytes))));
    field->setCursorPosition(std::min(cursor, static_cast<int>(field->text().size())));
  });
}

}  // namespace zurozi::ui
