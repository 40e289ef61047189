// The settings reader on arbitrary bytes: the whole catalogue is loaded and saved again. It
// must never crash or hang, and a second load and save of what the first one wrote must give
// the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/ProfileFile.h"
#include "settings/TSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zurozi::ProfileFile ini = zurozi::ProfileFile::FromText("fuzz.INI", bytes);
  zurozi::TSettings settings;
  settings.LoadSettings(ini);
  settings.SaveSettings(ini);
  std::string first = ini.Text();

  zurozi::ProfileFile again = zurozi::ProfileFile::FromText("fuzz.INI", first);
  zurozi::TSettings reloaded;
  reloaded.LoadSettings(again);
  reloaded.SaveSettings(again);
  if (again.Text() != first) std::abort();
  return 0;
}
