/*
 * Runs the history-backed search input: a label, plus an editable combo box whose list is the
 * caller's history. Keys typed in it are translated, upper-cased and limited in CP932 bytes.
 * AskWithHistory reloads the caption, the label, the byte limit and the list on each call. On OK
 * it writes the text back and moves it to the top of the history.
 */
#include "entry/ui/TCallDateInput.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "logstore/SearchHistory.h"
#include "platform/ImeControl.h"
#include "platform/QtText.h"
#include "widgets/FieldRules.h"

namespace zurozi::ui {

TCallDateInput::TCallDateInput(QWidget* parent) : SmallInputDlg("CallDateInput", parent) {
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);  // the history is kept below, not by Qt
  // The minimum width is twenty 'W' glyphs, so the combo keeps its width whatever the length of
  // the history's texts.
  ComboBox1->setMinimumWidth(ComboBox1->fontMetrics().horizontalAdvance(QString(20, u'W')));
  Label1->setBuddy(ComboBox1);
  QLineEdit* edit = ComboBox1->lineEdit();
  SetImeOpen(edit, false);
  TranslateKanaKeys(edit);
  MakeUpperCaseField(edit);
  // Each AskWithHistory call sets this limit again, to that call's maxBytes.
  LimitCp932Bytes(edit, 10);
  auto* body = new QVBoxLayout;
  body->addWidget(Label1);
  body->addWidget(ComboBox1);
  Finish(body);
}

bool TCallDateInput::AskWithHistory(const std::string& caption, const std::string& label,
                                    std::vector<std::string>& history, int maxBytes,
                                    std::string& value) {
  setWindowTitle(FromSj(caption));
  Label1->setText(FromSj(label));
  LimitCp932Bytes(ComboBox1->lineEdit(), maxBytes);
  ComboBox1->clear();
  // The list keeps the caller's order, so the most recent entry comes first.
  for (const std::string& item : history) ComboBox1->addItem(FromSj(item));
  // This runs after the list is filled because adding the first item to an empty editable combo
  // makes that item current and shows its text; setting the edit text last keeps the preset value.
  ComboBox1->setEditText(FromSj(value));
  if (exec() != QDialog::Accepted) return false;
  value = ToSj(ComboBox1->currentText());
  // The text goes in as CP932 bytes, the same form in which the history's items are stored.
  PutOnTopOfHistory(history, value);
  return true;
}

void TCallDateInput::showEvent(QShowEvent* event) {
  SmallInputDlg::showEvent(event);
  ComboBox1->setFocus();
  ComboBox1->lineEdit()->selectAll();
}

}  // namespace zurozi::ui
