/*
 * Holds the command registry and the helpers every command shares: JSON quoting of text, taking
 * options and flags out of the argument list, number and text checks, and the refusals of an
 * output file that names an input or an existing file. Commands first take their options and
 * flags, then call ExpectArgs on what is left. BatchPrompter stands in for the dialogs: it prints
 * each message to stderr, counts warnings and errors, and answers every question without waiting.
 */
#include "cli/CliSupport.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "cli/CliCommand.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

// A function-local static is built on its first call, so the registrations in other files' static
// objects find the map ready whatever order those files are initialized in.
std::map<std::string, CliCommand>& CliCommands() {
  static std::map<std::string, CliCommand> commands;
  return commands;
}

std::string JsonUtf8(const std::string& utf8) {
  std::string out = "\"";
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

std::string JsonText(const std::string& cp932) { return JsonUtf8(text::Cp932ToUtf8(cp932)); }

std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--" + name) {
      if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
      std::string value = args[i + 1];
      // Only the first occurrence is taken, and the name goes out together with its value:
      // {"a","--range","1-5","b"} gives "1-5" and leaves {"a","b"}. Calling it again in a loop
      // collects repeats.
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      return value;
    }
  }
  return std::nullopt;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--" + name) {
      args.erase(args.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

long ParseNumber(const std::string& text, const std::string& what) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  // The end pointer must reach the terminator, so "12x" is refused because it stops at 'x'.
  if (text.empty() || *end != '\0') throw UsageError(what + " must be a whole number: " + text);
  return v;
}

void ExpectArgs(const std::vector<std::string>& args, std::size_t count) {
  if (args.size() != count) throw UsageError("wrong number of arguments");
  // This runs after the command has taken its known options, so any "--" argument still left is
  // one it does not know.
  for (const auto& a : args)
    if (a.rfind("--", 0) == 0) throw UsageError("unknown option " + a);
}

std::string TextArgument(const std::string& utf8, const std::string& what) {
  if (!text::FitsCp932(utf8))
    throw UsageError(what + " must be UTF-8 text that Shift-JIS can hold: " + utf8);
  return text::Utf8ToCp932(utf8);
}

void RefuseInputAsOutput(const std::string& output, const std::vector<std::string>& inputs) {
  struct stat out {};
  if (::stat(output.c_str(), &out) != 0) return;  // a new file is no input
  for (const std::string& input : inputs) {
    struct stat in {};
    // Device and inode together identify the file, so two paths that reach it differently still
    // match.
    if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
      throw ZError(msg::PathText(output) + SJ(" は入力ファイル ") + msg::PathText(input) +
                   SJ(" と同じファイルです。出力には別のファイルを指定してください。"));
  }
}

void RefuseOverwrite(const std::string& output, bool force) {
  struct stat st {};
  // lstat makes a symbolic link count as existing even when its target is gone.
  if (force || ::lstat(output.c_str(), &st) != 0) return;
  throw ZError(msg::PathText(output) +
               SJ(" は既にあります。置き換えるときは --force を付けてください。"));
}

Answer BatchPrompter::message(MsgType type, MsgButtons buttons, const std::string& text) {
  // Callers read this count afterwards to decide failure, since the answers alone do not show that
  // a warning was given.
  if (type == MsgType::Warning || type == MsgType::Error) ++warnings;
  std::fprintf(stderr, "%s\n", text::Cp932ToUtf8(text).c_str());
  switch (buttons) {
    case MsgButtons::Ok: return Answer::Ok;
    case MsgButtons::OkCancel: return Answer::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return Answer::No;
    case MsgButtons::RetryIgnore: return Answer::Ignore;
    case MsgButtons::CancelRetry: return Answer::Cancel;
  }
  // Reached only by a value outside the listed buttons.
  return Answer::Cancel;
}

}  // namespace zurozi::cli
