// The 33 logical columns of the log grids (the log list and the search result): each one's
// title, the template text its width is measured from, and the text of its cells. Texts are
// CP932 bytes.
#pragma once

#include <cstddef>
#include <string>

namespace zurozi {

class ColumnOrder;
class TLogItem;

struct LogColumn {
  const std::string& title;
  // The width is that of `widthTemplate` repeated `repeat` times, plus 3 pixels.
  const std::string& widthTemplate;
  int repeat;
};

// Logical column 0 to 32.
const LogColumn& LogColumnAt(int logical);

// The text of logical column `logical` for one record.
std::string LogColumnText(int logical, const TLogItem& record);

// The text of a grid cell: row 0 holds the titles, rows 1 to recordCount the records, row
// recordCount + 1 the new-entry row ("新規追加" in display column 0). A deleted record shows
// "削　　除" in display column 0 and nothing elsewhere. `record` is the row's record, or
// nullptr for the title row and the new-entry row.
std::string LogCellText(int displayColumn, std::size_t row, std::size_t recordCount,
                        const TLogItem* record, const ColumnOrder& order);

}  // namespace zurozi
