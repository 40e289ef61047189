/*
 * Sends each text-format operation to the CSV routines when the format is Csv and to the HAMLOG
 * routines for any other value.
 */
#include "logstore/TextFormat.h"

#include "logstore/CsvLine.h"
#include "logstore/HamlogLine.h"
#include "text/Cp932Convert.h"

namespace zurozi {

std::string TextFormatFileName(TextFormat format) {
  return format == TextFormat::Csv ? SJ("CSVファイル") : SJ("HAMLOGファイル");
}

void AppendTextLine(TextFormat format, std::string& out, const TLogItem& item) {
  if (format == TextFormat::Csv)
    AppendCsvLine(out, item);
  else
    AppendHamlogLine(out, item);
}

// Only the HAMLOG reader takes currentYear, for its two-digit years.
void ReadTextLine(TextFormat format, std::string_view line, TLogItem& item, int currentYear) {
  if (format == TextFormat::Csv)
    ReadCsvLine(line, item);
  else
    ReadHamlogLine(line, item, currentYear);
}

bool IsTextFormatLine(TextFormat format, std::string_view line) {
  return format == TextFormat::Csv ? IsCsvShapedLine(line) : IsHamlogShapedLine(line);
}

}  // namespace zurozi
