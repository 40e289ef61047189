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

}  // namespace zurozi
