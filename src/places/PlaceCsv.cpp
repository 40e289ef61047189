/*
 * Reads a UTF-8 CSV of place entries into TJccItems. A leading byte-order mark is dropped, the
 * text is cut at line feeds with a trailing CR removed, and blank lines and lines starting with
 * "#" are skipped. Each other line is split by SplitCsvLine, and every field must fit CP932; it is
 * then converted and trimmed. A short line, an empty number or a character CP932 cannot hold
 * raises ZError naming the source and the line.
 */
#include "places/PlaceCsv.h"

#include "common/Messages.h"
#include "common/ZError.h"
#include "places/PrefixText.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

std::vector<std::string> SplitCsvLine(std::string_view line) {
  // Starting with one field means an empty line gives one empty field, and a trailing comma adds
  // an empty last field: "a,b," gives three fields.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

namespace {

std::string Cp932Field(const std::string& utf8, const std::string& where) {
  if (!text::FitsCp932(utf8))
    throw ZError(where + SJ(": Shift-JISにない文字があります。"));
  return text::TrimSpaces(text::Utf8ToCp932(utf8));
}

}  // namespace

std::vector<std::shared_ptr<TJccItem>> ReadPlaceCsv(std::string_view utf8,
                                                    const std::string& sourceName) {
  std::vector<std::shared_ptr<TJccItem>> entries;
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);  // a byte-order mark
  // Every line is counted, the skipped ones too, so a message names the line as it stands in the
  // file.
  std::size_t lineNo = 0;
  while (!utf8.empty()) {
    ++lineNo;
    std::size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The "#" test runs only after the blank test, so line[0] exists; a line with blanks before
    // its "#" is not skipped.
    if (line.find_first_not_of(" \t") == std::string_view::npos || line[0] == '#') continue;

    const std::string where = msg::PathText(sourceName) + " " + std::to_string(lineNo) + SJ("行目");
    std::vector<std::string> fields = SplitCsvLine(line);
    if (fields.size() < 3) throw ZError(where + SJ(": 番号・読み・地名がありません。"));
    auto e = std::make_shared<TJccItem>();
    e->SetNumber(Cp932Field(fields[0], where));
    if (e->Number.empty()) throw ZError(where + SJ(": 番号がありません。"));
    e->Reading = Cp932Field(fields[1], where);
    e->PlaceName = Cp932Field(fields[2], where);
    // The fields from the fourth on hold prefixes, each split again at blanks or tabs: the fields
    // "JA JE" and "JR" give three AddPrefix calls.
    for (std::size_t f = 3; f < fields.size(); ++f) {
      const std::string prefixes = Cp932Field(fields[f], where);
      std::size_t pos = 0;
      while (pos < prefixes.size()) {
        std::size_t blank = prefixes.find_first_of(" \t", pos);
        if (blank == std::string::npos) blank = prefixes.size();
        AddPrefix(e->Prefixes, std::string_view(prefixes).substr(pos, blank - pos));
        // Steps over exactly one separator byte.
        pos = blank + 1;
      }
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace zurozi
