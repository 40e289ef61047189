/*
 * The print condition dialog offers five radio choices whose index is the item's condition.
 * Execute narrows the choices for the partner's-QTH command, preselects the given condition, and
 * returns the checked index after OK.
 */
#include "printing/ui/TCommandPropaty.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "printing/CommandCatalogue.h"

namespace zurozi::ui {

TCommandPropaty::TCommandPropaty(QWidget* parent) : TMyDlgForm(parent) {
  setWindowTitle(QString::fromUtf8("印刷条件"));
  setProperty("helpContext", 10095);
  Group = new QGroupBox(QString::fromUtf8("印刷条件"), this);
  auto* column = new QVBoxLayout(Group);
  const char* captions[] = {"無条件", "相手移動時", "当方移動時", "相手社団局", "ﾏﾈｰｼﾞｬｰ経由"};
  for (int i = 0; i < 5; ++i) {
    Choices[i] = new QRadioButton(QString::fromUtf8(captions[i]), Group);
    column->addWidget(Choices[i]);
  }
  Body()->addWidget(Group);
}

int TCommandPropaty::Index() const {
  for (int i = 0; i < 5; ++i)
    if (Choices[i]->isChecked()) return i;
  return 0;
}

void TCommandPropaty::SetIndex(int index) {
  if (index >= 0 && index < 5) Choices[index]->setChecked(true);
}

std::optional<int> TCommandPropaty::Execute(int command, int condition) {
  const bool placeOnly = command == printing::CmdHisQTH;
  // For CmdHisQTH only choices 0 and 1 stay enabled, and choices 2 to 4 are disabled.
  for (int i = 2; i < 5; ++i) Choices[i]->setEnabled(!placeOnly);
  // An out-of-range condition leaves the previous choice checked, and Index reads 0 if none is
  // checked.
  SetIndex(condition);
  // Focus goes to the checked choice, or to choice 0 when none is checked.
  Choices[Index()]->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Index();
}

}  // namespace zurozi::ui
