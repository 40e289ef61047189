// The fixed texts the entry form shows about its record: the title, the strip that tells of
// the latest past QSO, the past-QSO count and the header of the memo page. All CP932.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zurozi {

class TLogItem;

// "交信データ（新規追加）  No.%6d " with the number the record will get, or
// "交信データ（修正）  No.%6d " with the record's own number.
std::string EntryTitle(const TLogItem& copy, std::size_t logCount);

// The past-QSO strip before anything is known: "前回の交信:".
std::string PastQsoStripUnknown();
// "[初めての交信]": the call sign has no past QSO (also appended to the title).
std::string FirstQsoText();
// "前回の交信:" + "S"/blank (card sent) + "R"/blank (card received) + " " + date + " " +
// start time + " " + frequency + " " + mode, of the latest past QSO.
std::string PastQsoStrip(const TLogItem& latest);
// "[過去の交信記録 %5d件]", appended to the title.
std::string PastQsoCountText(std::size_t count);

// The memo page's header: the call sign as FormatCallArea shows it, the name and the QTH,
// left-aligned in 11, 12 and 30 bytes with a blank between.
std::string MemoHeader(std::string_view prefix, std::string_view call, std::string_view suffix,
                       std::string_view name, std::string_view qth);

}  // namespace zurozi
