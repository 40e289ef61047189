// zurozi-cli settings: a settings file checked without the program.
#include <cstdio>

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "logstore/ByteSource.h"
#include "settings/ProfileFile.h"
#include "settings/TSettings.h"
#include "text/Cp932Convert.h"

namespace zurozi::cli {

namespace {

// Prints, in UTF-8, the file the program's save would write after loading this one: every
// key of the catalogue with the defaults filled in, the older list sections gone, every other
// section as it was. The file itself is not touched.
int Settings(const std::vector<std::string>& args) {
  ExpectArgs(args, 1);
  // A missing file is an error here rather than a page of defaults.
  { FileSource probe(args[0]); }
  ProfileFile ini(args[0]);
  TSettings settings;
  settings.LoadSettings(ini);
  settings.SaveSettings(ini);
  std::string text = text::Cp932ToUtf8(ini.Text());
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r') out += c;
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

CliCommandRegistration settings("settings", {"settings INI",
                                             "the settings file as a save would write it (UTF-8)",
                                             Settings});

}  // namespace
}  // namespace zurozi::cli
