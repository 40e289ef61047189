// The history lists of the call-sign and date searches: most recent first, at most 20.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zurozi {

constexpr std::size_t kSearchHistoryLimit = 20;

// Puts a search pattern at the top of its history. An equal entry further down is moved up
// instead of added, so each text is listed once; the oldest entries beyond 20 fall off. The
// input dialog puts the raw entry at the top itself: pass it as dialogEntry and it is taken
// off first (it may differ from the pattern by blanks, case or kana). An empty pattern
// changes nothing.
void PutOnTopOfHistory(std::vector<std::string>& history, const std::string& pattern,
                       std::string_view dialogEntry = {});

}  // namespace zurozi
