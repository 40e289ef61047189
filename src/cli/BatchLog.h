// A log loaded for a batch command: no progress box, messages to stderr. A missing, newer or
// damaged file raises ZError (its message has gone to stderr), and reading leaves no copy of
// a damaged file behind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "common/NullInteraction.h"
#include "logstore/TLog.h"
#include "station/Station.h"
#include "station/LogLock.h"

namespace zurozi::cli {

struct BatchLog {
  // What a load does with a log whose reading stops at damage.
  enum class Damage {
    Refuse,  // raise ZError
    Accept,  // keep the records read before the damage and set `damaged`
  };

  NullProgress progress;
  BatchPrompter prompter;
  TLog log{progress, prompter};
  // The last load stopped at damage; the report (file, records read, byte offset) went to
  // stderr.
  bool damaged = false;

  BatchLog() = default;
  explicit BatchLog(const std::string& path, Damage damage = Damage::Refuse) { Load(path, damage); }
  void Load(const std::string& path, Damage damage = Damage::Refuse);
};

// The stand-ins a batch command hands a station: no boxes, no sounds, messages to stderr.
struct BatchServices {
  NullProgress progress;
  BatchPrompter prompter;
  NullWaitBox wait;
  NullStatusPanel status;
  NullSoundEvents sounds;

  StationServices Services() { return {progress, prompter, wait, status, sounds}; }
  // Opens the station's log, which must exist and be read whole; raises ZError otherwise.
  void LoadLogOf(Station& station);
};

// The lock of a file the command is going to write, held until the returned object goes:
// take it before the load and keep it past the last save. Raises ZError naming the holder
// when another program or command writes that file.
std::unique_ptr<LogLock> LockForWriting(const std::string& path, const std::string& command);

// A file a command writes whole (copy's OUT, gen's OUT, an export): refused when it is one of
// the inputs or, without --force, when it exists already; then its writer's lock, as above.
std::unique_ptr<LogLock> ClaimNewFile(const std::string& output,
                                      const std::vector<std::string>& inputs, bool force,
                                      const std::string& command);

}  // namespace zurozi::cli
