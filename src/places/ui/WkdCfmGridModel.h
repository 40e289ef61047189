// The texts of the Wkd/Cfm table: the tally's own cells (title row, band rows in the
// operator's order, worked and confirmed counts of the mode class shown).
#pragma once

#include "widgets/DrawGridModel.h"

namespace zurozi {
class WkdCfmTally;
}  // namespace zurozi

namespace zurozi::ui {


class WkdCfmGridModel : public DrawGridModel {
  Q_OBJECT

 public:
  explicit WkdCfmGridModel(const WkdCfmTally& tally, QObject* parent = nullptr)
      : DrawGridModel(parent), tally_(tally) {}

  int GridRowCount() const override;
  int GridColumnCount() const override;
  QString CellText(int row, int column) const override;

 private:
  const WkdCfmTally& tally_;
};

}  // namespace zurozi::ui
