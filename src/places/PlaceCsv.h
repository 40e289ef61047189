// Place entries from a UTF-8 CSV text, one entry a line: number, reading, name, prefixes
// (the prefixes of a DX entity separated by blanks or further commas). Empty lines and
// lines starting with "#" are passed over. Lets a station load a full JCC/JCG list from any
// source.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "places/TJccItem.h"

namespace zurozi {

// Raises ZError naming the source and the line for a line without a number, reading and
// name, or with a character that Shift-JIS cannot hold.
std::vector<std::shared_ptr<TJccItem>> ReadPlaceCsv(std::string_view utf8,
                                                    const std::string& sourceName);

// The fields of one CSV line: separated by commas, a field in double quotes may hold commas,
// a doubled quote inside stands for one.
std::vector<std::string> SplitCsvLine(std::string_view line);

}  // namespace zurozi
