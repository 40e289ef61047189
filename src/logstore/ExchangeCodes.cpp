/*
 * Decodes the one-letter zone and route codes from a field's first character, upper-casing only a
 * to z.
 */
#include "logstore/ExchangeCodes.h"

namespace zurozi {

namespace {
char UpperFirst(std::string_view field) {
  // An empty field gives '\0', which matches no case, so it reads as zone J and route JARL.
  if (field.empty()) return '\0';
  const char c = field.front();
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

std::string ZoneLetterOf(std::string_view field) {
  const char c = UpperFirst(field);
  return c == 'U' || c == 'Z' ? "U" : "J";
}

void ApplyRouteLetter(std::string_view field, TLogItem& item) {
  switch (UpperFirst(field)) {
    case 'D': item.QslRoute = RouteDirect; break;
    case 'M': item.QslRoute = RouteManager; break;
    case 'N': item.QslRoute = RouteNoQsl; break;
    case 'P':
      item.QslRoute = RouteJarl;
      item.QslFlags |= QslExcluded;
      break;
    default: item.QslRoute = RouteJarl; break;
  }
}

}  // namespace zurozi
