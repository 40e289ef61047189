/*
 * Parses profile text into a vector of Line records, each keeping its bytes and its own line end,
 * and marks each as a section header, a key entry or another line. Lookups fold names with Fold
 * and scan lines_ in order: FindSection gives the lines after the first header of that name, and
 * FindEntry searches only those. Writes replace, insert or append whole Line records built by
 * MakeLine and set modified_, so lines nobody writes keep their bytes. Text joins the lines back,
 * and UpdateFile writes that text once when modified_ is set or the file did not exist.
 */
#include "settings/ProfileFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>

#include "common/AtomicFile.h"
#include "common/Messages.h"
#include "common/ZError.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks around names and values; a stray carriage return counts as one.
bool IsTrimmed(char c) { return IsBlank(c) || c == '\r'; }

// Only space, tab and CR are trimmed from either end; every other byte stays, a CP932 double-byte
// blank included. Example: " ab\r" gives "ab".
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsTrimmed(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsTrimmed(s.back())) s.remove_suffix(1);
  return s;
}

// The comparison form of section and key names: trimmed, then ASCII letters upper-cased, so " Freq
// " and "FREQ" match.
std::string Fold(std::string_view name) { return text::UpperAscii(TrimBlanks(name)); }

// Bytes that would end or split a line become blanks.
std::string OneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return out;
}

std::string Enclosed(char open, std::string_view s, char close) {
  std::string out;
  out.reserve(s.size() + 2);
  out += open;
  out.append(s);
  out += close;
  return out;
}

// Gives -1 for any byte that is not a hex digit, which makes ParseInteger reject the whole text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The integer conversion of the settings reader: optional sign, then decimal digits, or hex
// digits after "0x" (up to 32 bits, taken as a signed value). Nothing for anything else.
std::optional<std::int32_t> ParseInteger(std::string_view s) {
  bool negative = false;
  // At most one sign is taken: "--5" leaves "-5", whose '-' then fails the digit checks.
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  // A bare sign or an empty text converts to nothing, so the caller's default is used.
  if (s.empty()) return std::nullopt;
  long long value = 0;
  // The size check needs a digit after the prefix: "0x" alone falls to the decimal loop and fails
  // on the 'x'.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    for (char c : s) {
      int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
      // Checked after each digit, so value never overflows long long; more than eight significant
      // hex digits fail.
      if (value > 0xFFFFFFFFLL) return std::nullopt;
    }
    // The 32 bits are taken as a signed value (C++20 conversion wraps), so "0xFFFFFFFF" gives -1
    // and "0x80000000" gives INT_MIN; a '-' negates the bits modulo 2^32, so "-0x1" also gives -1.
    auto bits = static_cast<std::uint32_t>(value);
    auto result = static_cast<std::int32_t>(bits);
    return negative ? static_cast<std::int32_t>(0u - bits) : result;
  }
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // INT_MAX + 1 is let through so that "-2147483648" can still become INT_MIN; without a '-',
    // "2147483648" is rejected by the range check below.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

ProfileFile::ProfileFile(std::string path) : path_(std::move(path)) {
  struct stat st {};
  // Only a stat failure with ENOENT counts as a missing file; any other failure goes on to
  // ReadWholeFile, which raises for a file it cannot read.
  if (::stat(path_.c_str(), &st) != 0 && errno == ENOENT) return;
  std::string bytes = ReadWholeFile(path_);  // raises for a file it cannot read, or a FIFO
  // Set before parsing, so an UpdateFile without changes leaves an existing file untouched.
  exists_ = true;
  Parse(bytes);
  // An empty file, or one of only blank and comment lines, passes and loads as an empty profile.
  if (!ReadsAsProfile())
    throw EFileError(msg::PathText(path_) +
                     SJ(" は設定ファイルとして読めません（[節] の行が一つもありません）。"));
}

// Unlike the path constructor, this one skips the ReadsAsProfile check and takes exists as given.
ProfileFile::ProfileFile(std::string path, std::string_view text, bool exists)
    : path_(std::move(path)), exists_(exists) {
  Parse(text);
}

ProfileFile ProfileFile::FromText(std::string path, std::string_view text) {
  // exists is true, so UpdateFile on such a profile writes only after a change.
  return ProfileFile(std::move(path), text, true);
}

// Each line keeps its own end so that Text can give the same bytes back; a last line without an
// end gets an empty end.
void ProfileFile::Parse(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Every leading byte-order mark is dropped, not just one, and none is kept for Text.
  while (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    std::size_t next = text.size();
    if (end == std::string_view::npos)
      end = text.size();
    else
      next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    Line line = MakeLine(std::string(text.substr(pos, end - pos)));
    line.end = std::string(text.substr(end, next - end));
    lines_.push_back(std::move(line));
    pos = next;
  }
  // The first line's end becomes the end for new lines and for a last line without one; with no
  // lines or an unterminated first line, CR LF stays.
  if (!lines_.empty() && !lines_.front().end.empty()) lineEnd_ = lines_.front().end;
}

// Returns at the first section line; until one is found, any line whose first non-blank byte is
// not ';' counts as content.
bool ProfileFile::ReadsAsProfile() const {
  bool content = false;
  for (const Line& line : lines_) {
    if (line.kind == LineKind::Section) return true;
    const auto first = line.text.find_first_not_of(" \t");
    if (first != std::string::npos && line.text[first] != ';') content = true;
  }
  return !content;
}

// Blank lines, ';' lines and lines without '=' stay Other; a line whose first non-blank byte is
// '[' is a Section; otherwise the text before the first '=' is the key.
ProfileFile::Line ProfileFile::MakeLine(std::string lineText) {
  Line line;
  line.text = std::move(lineText);
  std::string_view s = line.text;
  std::size_t start = 0;
  while (start < s.size() && IsTrimmed(s[start])) ++start;
  if (start == s.size() || s[start] == ';') return line;
  if (s[start] == '[') {
    // Step over double-byte characters whole: a second byte can be "]".
    std::size_t end = start + 1;
    while (end < s.size() && s[end] != ']') end += text::CharLength(s, end);
    line.kind = LineKind::Section;
    line.folded = Fold(s.substr(start + 1, std::min(end, s.size()) - start - 1));
    return line;
  }
  std::size_t eq = s.find('=');
  if (eq == std::string_view::npos) return line;
  // The key ends at the first '=', so a key cannot hold '=' while a value may: "a=b=c" has key "A"
  // and value "b=c".
  std::string folded = Fold(s.substr(start, eq - start));
  // A line such as "=x" has no key, stays Other and is never read or written as an entry.
  if (folded.empty()) return line;
  line.kind = LineKind::Entry;
  line.folded = std::move(folded);
  line.valueAt = eq + 1;
  return line;
}

// Only the first header with this folded name is found, so lines under a later header of the same
// name are never read or written, only removed by EraseSection. The range runs to the next header
// or to the end of the lines.
std::optional<ProfileFile::Range> ProfileFile::FindSection(std::string_view folded) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind != LineKind::Section || lines_[i].folded != folded) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && lines_[end].kind != LineKind::Section) ++end;
    return Range{i + 1, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> ProfileFile::FindEntry(std::string_view section,
                                                  std::string_view key) const {
  auto range = FindSection(Fold(section));
  if (!range) return std::nullopt;
  std::string folded = Fold(key);
  // With duplicate keys in the section, the first one is found.
  for (std::size_t i = range->begin; i < range->end; ++i)
    if (lines_[i].kind == LineKind::Entry && lines_[i].folded == folded) return i;
  return std::nullopt;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t maxBytes) const {
  auto at = FindEntry(section, key);
  if (!at) return std::string(defaultValue);
  const Line& line = lines_[*at];
  // The value starts right after '=' and is trimmed before the quote check, so the line k = " a "
  // reads as blank, a, blank.
  std::string_view value = TrimBlanks(std::string_view(line.text).substr(line.valueAt));
  // One pair is removed, and only when both ends are quotes; a value that is a single '"' stays as
  // it is.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return text::CutBytes(value, maxBytes);
}

std::int32_t ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                      std::int32_t defaultValue) const {
  // A missing key gives the default at once; a present one goes through ReadString, so quotes are
  // removed first: "0x10" gives 16, while "1O" gives the default.
  if (!ValueExists(section, key)) return defaultValue;
  return ParseInteger(ReadString(section, key, "")).value_or(defaultValue);
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key,
                           bool defaultValue) const {
  // Only 0 is false; a value that does not convert falls back to the default as 1 or 0, so "yes"
  // reads as the default.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool ProfileFile::ValueExists(std::string_view section, std::string_view key) const {
  return FindEntry(section, key).has_value();
}

bool ProfileFile::SectionExists(std::string_view section) const {
  return FindSection(Fold(section)).has_value();
}

std::vector<std::string> ProfileFile::ReadSectionKeys(std::string_view section) const {
  std::vector<std::string> keys;
  auto range = FindSection(Fold(section));
  if (!range) return keys;
  for (std::size_t i = range->begin; i < range->end; ++i) {
    const Line& line = lines_[i];
    if (line.kind != LineKind::Entry) continue;
    // valueAt - 1 is the position of '=', so each key comes back in its file spelling, trimmed but
    // not folded; duplicate keys each appear.
    keys.emplace_back(TrimBlanks(std::string_view(line.text).substr(0, line.valueAt - 1)));
  }
  return keys;
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  // Built before the lookup: a rewritten line takes the caller's spelling of the key, trimmed.
  std::string text = OneLine(TrimBlanks(key)) + "=" + OneLine(value);
  if (auto at = FindEntry(section, key)) {
    // The same value already there leaves the line, and the file, as it is.
    const Line& line = lines_[*at];
    // Compared with the raw text after '=', so a line "k = v" differs from "v" and is rewritten as
    // "k=v".
    if (std::string_view(line.text).substr(line.valueAt) != OneLine(value)) {
      Line changed = MakeLine(std::move(text));
      // The replaced line keeps its own line end, so the bytes around it do not change.
      changed.end = line.end;
      lines_[*at] = std::move(changed);
      modified_ = true;
    }
    return;
  }
  modified_ = true;
  if (auto range = FindSection(Fold(section))) {
    // The new line goes after the section's last entry, or right after the header when it has
    // none, so comments and blank lines after the entries stay below it.
    std::size_t insertAt = range->begin;
    for (std::size_t i = range->begin; i < range->end; ++i)
      if (lines_[i].kind == LineKind::Entry) insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), MakeLine(std::move(text)));
    return;
  }
  // A missing section is appended at the end; both new lines have no line end and take lineEnd_ in
  // Text.
  lines_.push_back(MakeLine(Enclosed('[', OneLine(TrimBlanks(section)), ']')));
  lines_.push_back(MakeLine(std::move(text)));
}

void ProfileFile::WriteText(std::string_view section, std::string_view key,
                            std::string_view raw) {
  // The quotes are chosen for the value as it will stand in the file: a value ending in a
  // NUL byte ends in a blank there, and is quoted like one.
  const std::string value = OneLine(raw);
  // A value already in quotes is quoted again: "x" with its quotes is stored as ""x"", and
  // ReadString takes off only the outer pair. An empty value is never quoted.
  bool quote = !value.empty() && (IsTrimmed(value.front()) || IsTrimmed(value.back()) ||
                                  (value.size() >= 2 && value.front() == '"' && value.back() == '"'));
  if (quote)
    WriteQuoted(section, key, value);
  else
    WriteString(section, key, value);
}

void ProfileFile::WriteQuoted(std::string_view section, std::string_view key,
                              std::string_view value) {
  WriteString(section, key, Enclosed('"', value, '"'));
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  // std::to_string gives plain decimal with '-' for negatives, which ParseInteger reads back to
  // the same value.
  WriteString(section, key, std::to_string(value));
}

void ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void ProfileFile::EraseSection(std::string_view section) {
  std::string folded = Fold(section);
  // Repeats until no header of that name remains; range->begin - 1 is the header line itself, so
  // each pass removes the header and the lines up to the next header.
  while (auto range = FindSection(folded)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->begin - 1),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    modified_ = true;
  }
}

std::string ProfileFile::Text() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    // Lines from the file use their own ends; new lines and an unterminated last line take
    // lineEnd_, so a profile with any lines ends in a line end.
    out += line.end.empty() ? lineEnd_ : line.end;
  }
  return out;
}

void ProfileFile::UpdateFile() {
  // A missing file is written even without changes, so loading and saving once creates it.
  if (!modified_ && exists_) return;
  try {
    WriteFileAtomically(path_, Text());
  } catch (const ZError&) {
    throw EFileError(msg::CannotWrite(path_));
  }
  // The flags change only after a successful write, so a failed UpdateFile keeps the changes and
  // can be retried.
  exists_ = true;
  modified_ = false;
}

}  // namespace zurozi
