// The grid-locator calculator "緯度・経度": east or west longitude and north or south
// latitude in degrees, minutes and seconds, turned into a 6-character Maidenhead locator.
// It keeps its last values in the settings (section "Grid"), so the next use and the next
// run start from them.
#pragma once

#include <QDialog>
#include <string>

#include "entry/GridLocator.h"

class QRadioButton;
class QSpinBox;

namespace zurozi::ui {

class TCalcGridDlg : public QDialog {
  Q_OBJECT
 public:
  // values: the settings' calculator values, read when the dialog is shown and written on OK.
  explicit TCalcGridDlg(GridLocatorInput& values, QWidget* parent = nullptr);

  // The locator of the dialog's values, e.g. "PM95VQ".
  std::string CalcLocator() const;

  QSpinBox* Deg_K;
  QSpinBox* Min_K;
  QSpinBox* Sec_K;
  QSpinBox* Deg_I;
  QSpinBox* Min_I;
  QSpinBox* Sec_I;
  QRadioButton* East;
  QRadioButton* West;
  QRadioButton* North;
  QRadioButton* South;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  GridLocatorInput Current() const;
  void Store();

  GridLocatorInput& values_;
};

}  // namespace zurozi::ui
