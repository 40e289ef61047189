// Records for the search, sort and exchange tests.
#pragma once

#include <memory>
#include <string>

#include "logstore/TLog.h"
#include "logstore/TLogItem.h"

namespace zurozi::testing {

// A contact with every field filled, Japanese texts included, QSL route Direct, card sent
// and received, his QRPp and my QRP, in UTC, with a memo and one card image.
TLogItem FilledContact();

// A record with the given call, date and start time; everything else empty.
std::unique_ptr<TLogItem> Contact(const std::string& call, const std::string& date = "",
                                  const std::string& time = "");

// The calls of the log's records in order, joined by blanks.
std::string CallsOf(const TLog& log);

}  // namespace zurozi::testing
