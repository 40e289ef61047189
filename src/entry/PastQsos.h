// The past QSOs of the call sign entered in the form: the log positions of the records the
// call-sign search finds, the call sign they were looked up for, the home QTH carried over
// from them for a portable operation, and the strip that tells of the latest one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zurozi {

class StatusPanel;
class TLog;
class TLogItem;

class PastQsos {
 public:
  // Log positions (0-based) of the records found, in log order.
  const std::vector<std::size_t>& Positions() const { return positions_; }
  std::size_t Count() const { return positions_.size(); }
  // The latest past QSO, or null.
  const TLogItem* Latest(const TLog& log) const;

  // The call sign last looked up; empty after a sheet switch or a new record.
  const std::string& LastCall() const { return lastCall_; }
  void ForgetCall() { lastCall_.clear(); }
  // The home QTH of the last past QSO that has one.
  const std::string& CarriedHome() const { return carriedHome_; }
  void ClearCarriedHome() { carriedHome_.clear(); }

  // The strip: "前回の交信:" until a call sign is looked up, then "[初めての交信]" or the
  // latest past QSO.
  const std::string& Strip() const { return strip_; }

  // Empties the list and sets the strip back to "前回の交信:".
  void Reset();
  // Runs the log's call-sign search for the call sign (deleted records are not listed):
  // remembers the call sign, the records found and the carried home QTH, and sets the strip.
  void LookUp(const TLog& log, std::string_view call, StatusPanel& status);
  // The same search again after records were added, removed or reordered, so that the
  // positions name the same records; nothing when no call sign was looked up.
  void Refresh(const TLog& log, StatusPanel& status);

 private:
  std::vector<std::size_t> positions_;
  std::string lastCall_;
  std::string carriedHome_;
  std::string strip_;
};

}  // namespace zurozi
