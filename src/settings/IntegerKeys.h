// A fixed set of integer keys of one section, each tied to an int member of a struct: the
// window bounds, the grid cursor. Read with the member's current value as the default,
// written in table order.
#pragma once

#include <span>
#include <string_view>

#include "settings/ProfileFile.h"

namespace zurozi {

template <typename T>
struct IntegerKey {
  const char* key;
  int T::*member;
};

template <typename T>
void ReadIntegerKeys(const ProfileFile& ini, std::string_view section,
                     std::span<const IntegerKey<T>> keys, T& value) {
  for (const IntegerKey<T>& k : keys) value.*k.member = ini.ReadInteger(section, k.key, value.*k.member);
}

template <typename T>
void WriteIntegerKeys(ProfileFile& ini, std::string_view section,
                      std::span<const IntegerKey<T>> keys, const T& value) {
  for (const IntegerKey<T>& k : keys) ini.WriteInteger(section, k.key, value.*k.member);
}

}  // namespace zurozi
