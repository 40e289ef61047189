#include "text/CommaText.h"

#include "text/Cp932Bytes.h"

namespace zurozi::text {

namespace {
bool NeedsQuotes(const std::string& item) {
  for (std::size_t i = 0; i < item.size(); i += CharLength(item, i)) {
    unsigned char b = static_cast<unsigned char>(item[i]);
    if (b <= 32 || b == '"' || b == ',') return true;
  }
  return false;
}

std::string Quoted(const std::string& item) {
  std::string out = "\"";
  for (std::size_t i = 0; i < item.size();) {
    std::size_t len = CharLength(item, i);
    if (item[i] == '"') out += '"';
    out.append(item, i, len);
    i += len;
  }
  out += '"';
  return out;
}

bool IsBlank(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return b >= 1 && b <= 32;
}
}  // namespace

std::string JoinCommaText(const std::vector<std::string>& items) {
  if (items.size() == 1 && items[0].empty()) return "\"\"";
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    out += NeedsQuotes(items[i]) ? Quoted(items[i]) : items[i];
  }
  return out;
}

std::vector<std::string> SplitCommaText(std::string_view text) {
  // A zero byte ends the text: without this, an item stopped by it would be read again and
  // again at the same place, without end.
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> items;
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos >= text.size()) return items;
  while (true) {
    std::string item;
    if (pos < text.size() && text[pos] == '"') {
      ++pos;
      while (pos < text.size()) {
        if (text[pos] == '"') {
          if (pos + 1 < text.size() && text[pos + 1] == '"') {
            item += '"';
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        std::size_t len = CharLength(text, pos);
        item.append(text.substr(pos, len));
        pos += len;
      }
    } else {
      while (pos < text.size() && static_cast<unsigned char>(text[pos]) > 32 && text[pos] != ',') {
        std::size_t len = CharLength(text, pos);
        item.append(text.substr(pos, len));
        pos += len;
      }
    }
    items.push_back(std::move(item));
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos >= text.size()) break;
    if (text[pos] == ',') {
      ++pos;
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
      // A comma at the very end stands before one last empty item.
      if (pos >= text.size()) {
        items.emplace_back();
        break;
      }
    }
  }
  return items;
}

}  // namespace zurozi::text
