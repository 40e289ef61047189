// What the entry form's controls hold for one record: the texts of the text fields, the
// checked card-route button, the check boxes, the memo and the card images.
#pragma once

#include <array>
#include <string>

#include "entry/FieldCatalogue.h"
#include "logstore/TLogItem.h"

namespace zurozi {

struct FieldValues {
  std::array<std::string, kFieldCount> Text;  // by field number; used by the text fields only
  int Route = -1;                             // the checked route button 0-3; -1 for none
  std::array<bool, kFieldCount> Checked{};    // by field number; used by the check boxes only
  std::string Memo;
  TQSL_List Cards;  // the card list of the image page and its selected card

  const std::string& operator[](int field) const { return Text[static_cast<std::size_t>(field)]; }
  std::string& operator[](int field) { return Text[static_cast<std::size_t>(field)]; }

  // Checks or clears a check box; checking one of a QRP pair (his QRP / QRPp, my QRP / QRPp)
  // clears the other.
  void SetChecked(int field, bool on);
  bool IsChecked(int field) const { return Checked[static_cast<std::size_t>(field)]; }
};

}  // namespace zurozi
