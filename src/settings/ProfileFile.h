// A Windows profile (INI) file held in memory: [section] lines and key=value lines of CP932
// text. Sections and keys are matched without regard to ASCII letter case; comments, blank
// lines and sections nobody asks for are kept exactly as they stand. CR LF, LF and a lone CR
// all end a line, and each line is written back with the end it had (new lines take the
// first line's); a UTF-8 byte-order mark at the start is passed over and not written back.
// The file is read once when the object is made and written once, atomically, by
// UpdateFile, so that loading or saving all the settings costs one read and one write.
// Whatever it holds, loading what a save wrote and saving again gives the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zurozi {

class ProfileFile {
 public:
  // The longest string value a read gives (the profile API's buffer less its terminator).
  static constexpr std::size_t kMaxValueBytes = 1023;

  // Reads the file at path; a missing file gives an empty profile that UpdateFile creates.
  // Raises EFileError when the file exists but cannot be read, or holds text without a
  // single [section] line (another encoding, another kind of file), so that a save never
  // replaces settings that merely could not be read with defaults.
  explicit ProfileFile(std::string path);
  // A profile over the given bytes, for checks that must not touch any file.
  static ProfileFile FromText(std::string path, std::string_view text);

  const std::string& Path() const { return path_; }

  // The value of the key, blanks around it removed and one pair of enclosing double quotes
  // taken off, cut to maxBytes without splitting a double-byte character. The default only
  // when the key is missing: a key with an empty value gives the empty text.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue,
                         std::size_t maxBytes = kMaxValueBytes) const;
  // Decimal, or hexadecimal after "0x"/"0X" when the value is longer than two characters;
  // a missing key or a value that does not convert to a 32-bit integer gives the default.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;
  // An integer; any non-zero value is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  bool SectionExists(std::string_view section) const;
  // The key names of the section in file order.
  std::vector<std::string> ReadSectionKeys(std::string_view section) const;

  // Writes key=value exactly as given (a new key goes after the section's last key, a new
  // section at the end of the file). Line breaks and NUL bytes in the value would split the
  // line and are written as blanks.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  // Writes a free text so that ReadString gives it back unchanged: a value with blanks at
  // either end, or one already enclosed in double quotes, is put between double quotes.
  // Line breaks and NUL bytes become blanks first, and the quotes are chosen for the value
  // so blanked, so that it too reads back as it was written.
  void WriteText(std::string_view section, std::string_view key, std::string_view value);
  // Writes the value between double quotes, as the pick lists are stored.
  void WriteQuoted(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  // "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);
  // Removes every section of that name with all its lines.
  void EraseSection(std::string_view section);

  // The file's bytes as UpdateFile would write them.
  std::string Text() const;
  // True after a write or an erase changed something.
  bool Modified() const { return modified_; }
  // Writes the file atomically when something changed or when it does not exist yet.
  // Raises EFileError "<file> に書き込めません" when the file system refuses the write; the
  // previous file is then left whole.
  void UpdateFile();

 private:
  enum class LineKind { Other, Section, Entry };
  struct Line {
    std::string text;     // as in the file, without its line end
    std::string end;      // its line end: CR LF, LF or CR; empty for a new line or a last
                          // line without one, which take the file's usual one
    LineKind kind = LineKind::Other;
    std::string folded;   // section or key name, trimmed, ASCII upper case
    std::size_t valueAt = 0;  // Entry: where the value starts, after the "="
  };
  // The first line of a section's lines and the line after its last one.
  struct Range {
    std::size_t begin, end;
  };

  ProfileFile(std::string path, std::string_view text, bool exists);
  void Parse(std::string_view text);
  // False when the file holds something other than blank and comment lines, yet not one
  // section line: it is no profile this class can read.
  bool ReadsAsProfile() const;
  static Line MakeLine(std::string text);
  std::optional<Range> FindSection(std::string_view folded) const;
  std::optional<std::size_t> FindEntry(std::string_view section, std::string_view key) const;

  std::string path_;
  std::vector<Line> lines_;
  std::string lineEnd_ = "\r\n";  // the first line's end; CR LF for a file without one
  bool exists_ = false;
  bool modified_ = false;
};

}  // namespace zurozi
