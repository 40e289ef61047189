/*
 * Builds the two sort keys the log sort shares with printing. The call key rearranges a call into
 * a 3-byte prefix and a 3-byte suffix so that calls sort by first letter, call area and second
 * letter. The date key joins the date and start time in JST.
 */
#include "printing/SortKeys.h"


#include "logstore/DateTimeText.h"
#include "text/Cp932Bytes.h"

namespace zurozi::printing {

std::string CallSortKey(std::string_view call) {
  std::string key(call);
  if (call.size() > 2) {
    std::size_t p = 1;  // 0-based index of the second character
    while (p < call.size() && !(call[p] >= '0' && call[p] <= '9')) ++p;
    if (p < call.size() && p + 1 < call.size()) {
      std::string prefix(call.substr(0, p + 1));
      std::string suffix(call.substr(p + 1));
      if (prefix.size() > 2 && prefix[2] >= '0' && prefix[2] <= '9') {
        const char digit = prefix[2];
        prefix.erase(2, 1);
        prefix.insert(1, 1, digit);
      }
      if (prefix.size() < 3) prefix.resize(3, ' ');
      // The suffix is right-aligned: "W1AW" gives "W1 " + " AW".
      if (suffix.size() < 3) suffix.insert(0, 3 - suffix.size(), ' ');
      key = prefix + suffix;
    }
  }
  // The first '0' becomes 'A', which sorts after '9'; "JA0XYZ" becomes "JAAXYZ".
  std::size_t zero = key.find('0');
  if (zero != std::string::npos) key[zero] = 'A';
  return key;
}

std::string DateSortKey(const TLogItem& item) {
  std::string date = text::CutBytes(item.Date, 10);
  std::string time = text::CutBytes(item.StaTime, 8);
  // The date is cut to 10 bytes and the time to 8 before the shift, so both keys compare on the
  // same fields.
  if (item.IsUtc()) UtcToJst(date, time);  // a text that cannot be read stays as it is
  return text::CutBytes(date + time, 18);
}

}  // namespace zurozi::printing
