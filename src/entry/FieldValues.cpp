/*
 * Checks and clears the form's check boxes, keeping each QRP pair from being checked together.
 */
#include "entry/FieldValues.h"

namespace zurozi {

namespace {
// The other box of a QRP pair, or -1.
int QrpPartner(int field) {
  switch (field) {
    case FieldHisQrp: return FieldHisQrpp;
    case FieldHisQrpp: return FieldHisQrp;
    case FieldMyQrp: return FieldMyQrpp;
    case FieldMyQrpp: return FieldMyQrp;
    default: return -1;
  }
}
}  // namespace

void FieldValues::SetChecked(int field, bool on) {
  if (FieldCatalogue(field).kind != FieldKind::CheckBox) return;
  Checked[static_cast<std::size_t>(field)] = on;
  const int partner = QrpPartner(field);
  // Only checking clears the partner; clearing a box leaves the other as it is, so both may end
  // unchecked.
  if (on && partner >= 0) Checked[static_cast<std::size_t>(partner)] = false;
}

}  // namespace zurozi
