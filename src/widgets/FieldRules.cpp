#include "widgets/FieldRules.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>

#include "platform/QtText.h"
#include "text/Cp932Bytes.h"

namespace zurozi::ui {

namespace {

constexpr const char* kMaxBytesProperty = "zuroziMaxBytes";

// Puts a changed text into the field, keeping the cursor where it was.
void Replace(QLineEdit* field, const QString& text) {
  if (text == field->text()) return;
  const int cursor = field->cursorPosition();
  field->setText(text);
  field->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}

}  // namespace

void MakeUpperCaseField(QLineEdit* field) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field] {
    // Only ASCII letters: the second bytes of double-byte characters are not letters here,
    // and full-width letters stay as typed.
    QString upper = field->text();
    for (QChar& c : upper)
      if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    Replace(field, upper);
  });
}

void TranslateKanaKeys(QLineEdit* field) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field] {
    const QString text = field->text();
    // Only half-width katakana change; everything else is passed over.
    const bool halfWidthKana = std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F;
    });
    if (halfWidthKana) Replace(field, FromSj(text::KanaKeyFix(ToSj(text))));
  });
}

void LimitCp932Bytes(QLineEdit* field, int maxBytes) {
  const bool limited = field->property(kMaxBytesProperty).isValid();
  field->setProperty(kMaxBytesProperty, maxBytes);
  if (limited) return;
  QObject::connect(field, &QLineEdit::textEdited, field, [field] {
    const int max = field->property(kMaxBytesProperty).toInt();
    const std::string bytes = ToSj(field->text());
    if (static_cast<int>(bytes.size()) <= max) return;
    Replace(field, FromSj(text::CutBytes(bytes, static_cast<std::size_t>(max))));
  });
}

}  // namespace zurozi::ui
