#include "logstore/SortKeys.h"

#include <utility>

#include "logstore/DateTimeText.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string CallSortKey(std::string_view call) {
  std::string key(call);
  if (call.size() > 2) {
    std::size_t p = 1;  // the first digit at the second byte or later
    while (p < call.size() && !IsDigit(call[p])) ++p;
    if (p + 1 < call.size()) {
      std::string prefix(call.substr(0, p + 1));
      std::string_view suffix = call.substr(p + 1);
      if (prefix.size() > 2 && IsDigit(prefix[2])) std::swap(prefix[1], prefix[2]);
      // "%-3s%3s": the prefix left-aligned in three places, the suffix right-aligned.
      key = prefix;
      if (key.size() < 3) key.append(3 - key.size(), ' ');
      if (suffix.size() < 3) key.append(3 - suffix.size(), ' ');
      key += suffix;
    }
  }
  auto zero = key.find('0');
  if (zero != std::string::npos) key[zero] = 'A';
  return key;
}

std::string DateSortKey(const TLogItem& item) {
  std::string date = item.Date, time = item.StaTime;
  if (item.IsUtc()) UtcToJst(date, time);  // unreadable: both stay as they are
  std::string key = date.substr(0, 10);
  key.append(time, 0, 8);
  if (key.size() > 18) key.resize(18);
  return key.empty() ? std::string(1, ' ') : key;
}

std::string SortFold(std::string_view key) { return text::UpperAscii(key); }

}  // namespace zurozi
