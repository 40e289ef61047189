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

// The CP932 form of a text argument (a call sign, a search pattern). Arguments are read as
// UTF-8; one that is not UTF-8, or holds a character Shift-JIS has not, is refused
// (UsageError naming what it is for) instead of having "?" stand in for what did not
// convert, which a search would take for its one-byte wildcard.
std::string TextArgument(const std::string& utf8, const std::string& what);

// Refuses (ZError) an output file that is one of the command's inputs: the same file on
// disk (device and inode), however the two paths name it, links included.
void RefuseInputAsOutput(const std::string& output, const std::vector<std::string>& inputs);
// Refuses (ZError) to replace an existing file unless the command was given --force.
void RefuseOverwrite(const std::string& output, bool force);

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
