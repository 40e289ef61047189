// The order in which Enter, the arrow keys and Tab visit the entry form's fields: a
// permutation of the field numbers 0 to 36, kept in the settings file as a comma list.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/FieldCatalogue.h"

namespace zurozi {

class ProfileFile;

class InputOrder {
 public:
  // 0 to 36 in number order.
  InputOrder();

  // The order of a list of field-number texts, repaired: items that are not a field number,
  // and repeats, are dropped; the numbers missing are appended in number order. An empty list
  // gives the order 0 to 36.
  static InputOrder FromItems(const std::vector<std::string>& items);
  static InputOrder FromNumbers(const std::vector<int>& numbers);
  static InputOrder FromText(std::string_view commaText);

  // Read from key "入力順" of section "DataInput".
  static InputOrder Read(const ProfileFile& ini);
  // Erases the old section "入力順" and writes the order under key "入力順" of the form's
  // section.
  void Write(ProfileFile& ini, std::string_view section) const;

  std::string ToText() const;  // "0,1,2,...,36"
  const std::array<int, kFieldCount>& Fields() const { return order_; }
  int First() const { return order_[0]; }
  // The place of a field in the order.
  int Position(int field) const { return position_.at(static_cast<std::size_t>(field)); }

  // The next (or previous) field after `from` that is a Tab stop, going round the end; `from`
  // itself when no other field is one.
  int Next(int from, bool forward, const std::function<bool(int)>& isTabStop) const;

  bool operator==(const InputOrder& other) const { return order_ == other.order_; }

 private:
  std::array<int, kFieldCount> order_{};
  std::array<int, kFieldCount> position_{};
};

}  // namespace zurozi
