// Helpers the command files of zurozi-cli share: JSON text, argument parsing, and the batch
// stand-ins for the operator's dialogs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Interaction.h"

namespace zurozi::cli {

// A JSON string literal of a CP932 text (converted to UTF-8).
std::string JsonText(const std::string& cp932);
// A JSON string literal of a UTF-8 text.
std::string JsonUtf8(const std::string& utf8);

// The value after "--name" in args, removed from args with its name; nothing when absent.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name);
// True when the flag "--name" was in args (removed).
bool TakeFlag(std::vector<std::string>& args, const std::string& name);
// A whole number, or UsageError naming what it is for.
long ParseNumber(const std::string& text, const std::string& what);
void ExpectArgs(const std::vector<std::string>& args, std::size_t count);

// Messages go to stderr in UTF-8; questions take the answer that keeps data safe: OK for a
// notice, Cancel/No for a question, Ignore for Retry/Ignore.
class BatchPrompter : public Prompter {
 public:
  Answer message(MsgType type, MsgButtons buttons, const std::string& text) override;
  std::optional<std::string> input(const std::string&, const std::string&,
                                   const std::string&) override {
    return std::nullopt;
  }
  int warnings = 0;  // warnings and errors shown
};

}  // namespace zurozi::cli
