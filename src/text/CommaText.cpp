#include "text/CommaText.h"

#include "text/Cp932Bytes.h"

namespace zurozi::text {

namespace {
bool NeedsQuotes(std::string_view item) {
  for (std::size_t i = 0; i < item.size(); i += CharLength(item, i)) {
    unsigned char b = static_cast<unsigned char>(item[i]);
    if (b <= 32 || b == '"' || b == ',') return true;
  }
  return false;
}

std::string Quoted(std::string_view item) {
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
    // A first byte of a double-byte character left alone at the end would take the next
    // byte (a closing quote, a comma) for its second one when read: it is not written.
    std::string_view item = items[i];
    if (EndsInHalfCharacter(item)) item.remove_suffix(1);
    out += NeedsQuotes(item) ? Quoted(item) : std::string(item);
  }
  return out;
}

namespace {
// The first byte at or after pos, where a character starts, that ends an unquoted item: a
// byte of 32 or less or a comma. pos is where a character starts.
std::size_t UnquotedEnd(std::string_view text, std::size_t pos) {
  const std::size_t from = pos;
  for (;; ++pos) {
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) > 32 && text[pos] != ',') ++pos;
    if (pos >= text.size() || StartsCharacter(text, from, pos)) return pos;
  }
}

// The first double quote at or after pos where a character starts, or npos.
std::size_t QuoteAt(std::string_view text, std::size_t pos) {
  const std::size_t from = pos;
  for (;; ++pos) {
    pos = text.find('"', pos);
    if (pos == std::string_view::npos || StartsCharacter(text, from, pos)) return pos;
  }
}
}  // namespace

void SplitCommaTextInto(std::string_view text,
                        const std::function<std::string*(std::size_t index)>& target) {
  // A NUL byte ends the text: it is neither a blank nor part of an item, and reading on past
  // it would never advance.
  text = text.substr(0, text.find('\0'));
  std::size_t pos = 0, index = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos >= text.size()) return;
  std::string scratch;
  while (true) {
    std::string* item = target(index++);
    if (!item) item = &scratch;
    item->clear();
    if (text[pos] == '"') {
      ++pos;
      while (true) {
        const std::size_t quote = QuoteAt(text, pos);
        if (quote == std::string_view::npos) {  // no closing quote: the rest of the text
          item->append(text.substr(pos));
          pos = text.size();
          break;
        }
        item->append(text.substr(pos, quote - pos));
        pos = quote + 1;
        if (pos < text.size() && text[pos] == '"') {  // a doubled quote stands for one
          *item += '"';
          ++pos;
          continue;
        }
        break;
      }
    } else {
      const std::size_t end = UnquotedEnd(text, pos);
      item->assign(text.substr(pos, end - pos));
      pos = end;
    }
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos >= text.size()) break;
    if (text[pos] == ',') {
      ++pos;
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
      // A comma at the very end stands before one last empty item.
      if (pos >= text.size()) {
        if (std::string* last = target(index++)) last->clear();
        break;
      }
    }
  }
}

std::vector<std::string> SplitCommaText(std::string_view text) {
  std::vector<std::string> items;
  SplitCommaTextInto(text, [&items](std::size_t) { return &items.emplace_back(); });
  return items;
}

}  // namespace zurozi::text
