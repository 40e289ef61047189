// Call-sign prefixes of a DX entity as the list keeps them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zurozi {

// A prefix as typed, cleaned: blanks trimmed, trailing decimal digits removed, upper-cased
// ("vk9 " becomes "VK").
std::string CleanPrefix(std::string_view typed);

// The position of a cleaned prefix in the list (compared without regard to case), -1 when
// the list does not hold it.
int FindPrefix(const std::vector<std::string>& prefixes, std::string_view cleaned);

// Adds a cleaned prefix unless the list already holds it (compared without regard to case)
// or it is empty. True when it was added.
bool AddPrefix(std::vector<std::string>& prefixes, std::string_view typed);

}  // namespace zurozi
