// The tag byte that starts every tagged value of the data files.
#pragma once

#include <cstdint>

namespace zurozi {

enum class Tag : std::uint8_t {
  Null = 0,        // end of list, or no value
  List = 1,        // list begin
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,    // 80-bit floating-point number
  String = 6,      // 1-byte length
  Ident = 7,
  False = 8,
  True = 9,
  Binary = 10,     // 4-byte length
  Set = 11,
  LString = 12,    // 4-byte length
  Nil = 13,
  Collection = 14,
};

}  // namespace zurozi
