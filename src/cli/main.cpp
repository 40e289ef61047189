// zurozi-cli: the core's batch tool. "zurozi-cli COMMAND ARGS..."; see "zurozi-cli help".
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "common/ZError.h"
#include "text/Cp932Convert.h"

namespace {
// Lists each registered command's usage, padded to 40 columns, followed by its summary.
void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: zurozi-cli COMMAND ARGS...\n\ncommands:\n");
  for (const auto& [name, cmd] : zurozi::cli::CliCommands())
    std::fprintf(out, "  zurozi-cli %-40s %s\n", cmd.usage.c_str(), cmd.summary.c_str());
}
}  // namespace

int main(int argc, char** argv) {
  // Takes the locale settings from the environment instead of the default C locale.
  std::setlocale(LC_ALL, "");
  if (argc < 2 || std::string(argv[1]) == "help" || std::string(argv[1]) == "--help") {
    // With no command, the usage goes to stderr with exit 2. An explicit help request prints to
    // stdout and exits 0.
    PrintUsage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  auto& commands = zurozi::cli::CliCommands();
  auto it = commands.find(argv[1]);
  if (it == commands.end()) {
    std::fprintf(stderr, "zurozi-cli: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 2;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  try {
    // The exit code is the command's own result, or 2 for a usage error, printed with the usage
    // line. It is 1 for a ZError, whose message is converted from CP932, and 1 for any other
    // exception.
    return it->second.run(args);
  } catch (const zurozi::cli::UsageError& e) {
    std::fprintf(stderr, "zurozi-cli %s: %s\nusage: zurozi-cli %s\n", argv[1], e.what(),
                 it->second.usage.c_str());
    return 2;
  } catch (const zurozi::ZError& e) {
    std::fprintf(stderr, "zurozi-cli %s: %s\n", argv[1],
                 zurozi::text::Cp932ToUtf8(e.Message()).c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zurozi-cli %s: %s\n", argv[1], e.what());
    return 1;
  }
}
