// "印刷条件": the print condition of a user text or of the partner's QTH on a card layout,
// five choices whose index is the condition (0 always, 1 partner portable, 2 own station
// portable, 3 partner a club station, 4 via a manager). Made once and reused.
#pragma once

#include <QRadioButton>
#include <array>
#include <optional>

#include "printing/ui/TMyDlgForm.h"

class QGroupBox;

namespace zurozi::ui {

class TCommandPropaty : public TMyDlgForm {
  Q_OBJECT

 public:
  explicit TCommandPropaty(QWidget* parent = nullptr);

  // The checked choice; none checked reads as 0.
  int Index() const;
  // An index outside 0 to 4 leaves the choice alone.
  void SetIndex(int index);

  // Shows the dialog for an item of the command with its condition; the choice after OK,
  // nothing after Cancel. For command 25 only "無条件" and "相手移動時" are offered.
  std::optional<int> Execute(int command, int condition);

  QGroupBox* Group;
  std::array<QRadioButton*, 5> Choices;
};

}  // namespace zurozi::ui
