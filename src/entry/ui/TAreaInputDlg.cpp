/*
 * Asks for a short code of up to 3 characters in one line edit. The input method is closed and the
 * kana-lock translation is on. AskArea sets the caption and text for each use, converting from
 * Shift-JIS and back. showEvent selects the whole text each time the reused dialog opens.
 */
#include "entry/ui/TAreaInputDlg.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ImeControl.h"
#include "platform/QtText.h"
#include "widgets/FieldRules.h"

namespace zurozi::ui {

TAreaInputDlg::TAreaInputDlg(QWidget* parent) : SmallInputDlg("AreaInputDlg", parent) {
  setWindowTitle(QStringLiteral("エリア入力"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(3);
  // The width is measured as eight 'W' glyphs, so a field of only three characters still has room.
  Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")));
  SetImeOpen(Edit1, false);
  TranslateKanaKeys(Edit1);
  auto* body = new QVBoxLayout;
  body->addWidget(Edit1);
  Finish(body);
}

std::optional<std::string> TAreaInputDlg::AskArea(const std::string& caption,
                                                  const std::string& text) {
  setWindowTitle(FromSj(caption));
  Edit1->setText(FromSj(text));
  // Cancel, Esc or the close button all return something other than Accepted, which gives nullopt.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return ToSj(Edit1->text());
}

void TAreaInputDlg::showEvent(QShowEvent* event) {
  SmallInputDlg::showEvent(event);
  // The dialog is reused, so each time it is shown the focus goes to the field and its old text is
  // selected, ready to be typed over.
  Edit1->setFocus();
  Edit1->selectAll();
}

}  // namespace zurozi::ui
