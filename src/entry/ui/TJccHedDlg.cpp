/*
 * Asks for the one-character place-name initial. The field is limited to 2 CP932 bytes, which is
 * one full-width character, and the input method is opened. The window title is fixed. AskInitial
 * neither sets nor clears the text, so each use shows the previous answer.
 */
#include "entry/ui/TJccHedDlg.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ImeControl.h"
#include "platform/QtText.h"
#include "widgets/FieldRules.h"

namespace zurozi::ui {

TJccHedDlg::TJccHedDlg(QWidget* parent) : SmallInputDlg("JccHedDlg", parent) {
  setWindowTitle(QStringLiteral("地名（全角かな）"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  LimitCp932Bytes(Edit1, 2);
  // The input method is opened, unlike in the other small dialogs, because the answer is a
  // full-width kana.
  SetImeOpen(Edit1, true);
  auto* body = new QVBoxLayout;
  body->addWidget(Edit1);
  Finish(body);
}

std::optional<std::string> TJccHedDlg::AskInitial() {
  // The text stays in the field after a cancel as well, so it comes back at the next use.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return ToSj(Edit1->text());
}

void TJccHedDlg::showEvent(QShowEvent* event) {
  SmallInputDlg::showEvent(event);
  Edit1->setFocus();
  // The last character is selected, so that the next one typed takes its place.
  Edit1->selectAll();
}

}  // namespace zurozi::ui
