/*
 * Splits a country-file text into records at each ";" and takes the first eight colon-separated
 * header fields of each record. Each record that passes the checks becomes one TJccItem: the
 * primary prefix is its number, the name is converted from UTF-8 to CP932, and the rest after the
 * eighth colon is its prefix list. Each comma-separated prefix token is trimmed and stripped of
 * its bracketed overrides before AddPrefix takes it.
 */
#include "places/CountryFile.h"

#include <string>

#include "places/PrefixText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

// A text of blanks only gives an empty view; otherwise the span from the first to the last
// non-blank is kept, e.g. " K1 \r\n" gives "K1".
std::string_view Trimmed(std::string_view s) {
  const char* blanks = " \t\r\n";
  std::size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// A prefix without its overrides: (CQ zone) [ITU zone] <lat/lon> {continent} ~time zone~.
std::string_view BarePrefix(std::string_view token) {
  // With no override the cut is npos and the whole token is kept; "KH6(31)[61]" gives "KH6".
  std::size_t cut = token.find_first_of("([<{~");
  return Trimmed(token.substr(0, cut));
}

}  // namespace

std::vector<std::shared_ptr<TJccItem>> ReadCountryFile(std::string_view text) {
  std::vector<std::shared_ptr<TJccItem>> entities;
  while (!text.empty()) {
    std::size_t end = text.find(';');
    std::string_view record = text.substr(0, end);
    // A last record without a closing ";" is still read, and the loop then ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    // Name: CQ: ITU: continent: latitude: longitude: offset: primary prefix: prefixes
    std::vector<std::string_view> header;
    std::size_t pos = 0;
    // Only eight fields are split off here, so that pos is left just after the eighth colon, where
    // the prefix list begins.
    while (header.size() < 8) {
      std::size_t colon = record.find(':', pos);
      if (colon == std::string_view::npos) break;
      header.push_back(Trimmed(record.substr(pos, colon - pos)));
      pos = colon + 1;
    }
    // The blank tail after the last ";" has no colons and is dropped here, as is a record with an
    // empty name or primary prefix.
    if (header.size() < 8 || header[0].empty() || header[7].empty() || header[7][0] == '*')
      continue;

    auto e = std::make_shared<TJccItem>();
    e->SetNumber(std::string(header[7]));
    e->PlaceName = text::Utf8ToCp932(header[0]);
    std::string_view list = record.substr(pos);
    while (!list.empty()) {
      std::size_t comma = list.find(',');
      std::string_view token = Trimmed(list.substr(0, comma));
      list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
      if (!token.empty() && token[0] != '=') AddPrefix(e->Prefixes, BarePrefix(token));
    }
    entities.push_back(std::move(e));
  }
  return entities;
}

}  // namespace zurozi
