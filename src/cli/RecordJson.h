// One log record as a JSON object of one line, keys named as the record's fields, texts in
// UTF-8.
#pragma once

#include <string>

#include "logstore/TLogItem.h"

namespace zurozi::cli {

std::string RecordJson(const TLogItem& item);

}  // namespace zurozi::cli
