// The one exception type of the core's file and stream routines. Its message is the Japanese
// text the operator is shown, in CP932 bytes; command handlers catch it and tell the operator
// through the Prompter.
#pragma once

#include <stdexcept>
#include <string>

namespace zurozi {

class ZError : public std::runtime_error {
 public:
  explicit ZError(const std::string& cp932Message) : std::runtime_error(cp932Message) {}
  // The message in CP932 bytes.
  std::string Message() const { return what(); }
};

// A text that is not a date (the platform's date error).
class EConvertError : public ZError {
 public:
  using ZError::ZError;
};

// A file that cannot be created, opened or written.
class EFileError : public ZError {
 public:
  using ZError::ZError;
};

}  // namespace zurozi
