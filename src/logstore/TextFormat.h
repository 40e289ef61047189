// The two text formats contacts are exchanged in, one record a line: CSV and HAMLOG.
#pragma once

#include <string>
#include <string_view>

#include "logstore/TLogItem.h"

namespace zurozi {

enum class TextFormat { Csv, Hamlog };

// "CSVファイル" or "HAMLOGファイル", as the progress captions name the file.
std::string TextFormatFileName(TextFormat format);

// The record's line with its CR LF.
void AppendTextLine(TextFormat format, std::string& out, const TLogItem& item);

// A fresh record from one line, not yet normalised (currentYear reads HAMLOG's two-digit
// years).
void ReadTextLine(TextFormat format, std::string_view line, TLogItem& item, int currentYear);

// True when the line has the shape of a record of the format (IsCsvShapedLine,
// IsHamlogShapedLine): an import looks for one among a file's first lines before it takes
// anything, so that a file of another kind adds no records.
bool IsTextFormatLine(TextFormat format, std::string_view line);

}  // namespace zurozi
