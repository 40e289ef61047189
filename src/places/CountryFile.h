// DX entities from the country file "cty.dat" (the contest loggers' list of DXCC entities
// and their call-sign prefixes, as Debian's hamradio-files package ships it).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "places/TJccItem.h"

namespace zurozi {

// One entry per entity: Number = its primary prefix, PlaceName = its name, Prefixes = its
// prefixes cleaned as the entry editor cleans them (trailing digits removed, upper case,
// each once). Whole call signs ("=...") and the zone and continent overrides are left out,
// and so are entities whose primary prefix starts with "*" (not DXCC entities). A record
// without its eight header fields is passed over.
std::vector<std::shared_ptr<TJccItem>> ReadCountryFile(std::string_view text);

}  // namespace zurozi
