// The data page of the entry form: the 37 numbered fields with their labels, the call-sign
// line (prefix "／" call "／" suffix), the past-QSO strip beside it and the spin buttons of
// the date and times. The page only shows values and reports edits; what an edit means is
// the form's logic (EntryForm).
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "entry/FieldCatalogue.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zurozi {
struct FieldValues;
class TSettings;
}  // namespace zurozi

namespace zurozi::ui {

class DataPage : public QWidget {
  Q_OBJECT

 public:
  explicit DataPage(QWidget* parent = nullptr);

  // The control of field n (for the card route: the checked button, else "JARL").
  QWidget* FieldControl(int field) const;
  // The field a control belongs to, or -1.
  int FieldOf(const QObject* control) const;
  // The text field n, or null for the route and the check boxes.
  QLineEdit* Edit(int field) const;
  QCheckBox* Check(int field) const;
  QRadioButton* Route(int route) const { return routes_[static_cast<std::size_t>(route)]; }
  // The label whose click focuses field n and whose double click runs the field's action.
  int FieldOfLabel(const QObject* label) const;
  QLabel* Strip() const { return strip_; }

  // Shows the values without reporting them as edits; Tab skips the fields that are no stops.
  void Show(const FieldValues& values, const std::function<bool(int)>& isTabStop);
  void SetStrip(const QString& text);
  // Opens or closes the input method of each text field as the settings say.
  void ApplyIme(const TSettings& settings);

 signals:
  // The operator changed a field: its text as the field now holds it (CP932).
  void TextEdited(int field, const std::string& text);
  void CheckClicked(int field, bool on);
  void RouteClicked(int route);
  // A spin button of the date or a time: later is the down button.
  void SpinClicked(int field, bool later);

 private:
  QLineEdit* MakeEdit(int field);
  QLabel* MakeLabel(const char* captionUtf8, int field);
  QWidget* WithSpin(int field);
  void MakeChecks();

  std::array<QLineEdit*, kFieldCount> edits_{};
  std::array<QCheckBox*, kFieldCount> checks_{};
  std::array<QLabel*, kFieldCount> labels_{};
  std::array<QRadioButton*, 4> routes_{};
  QButtonGroup* routeGroup_ = nullptr;
  QLabel* strip_ = nullptr;
};

}  // namespace zurozi::ui
