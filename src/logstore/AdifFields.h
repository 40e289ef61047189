// The ADIF fields this logbook reads and writes, and one record of them.
//
// A field is known by its ADIF name in either case; a field with an international form
// (NAME and NAME_INTL) is one field here with two values: the plain one, which ADIF keeps
// ASCII, and the international one, which only ADX files carry. Fields of other names are
// not kept at all, so a record holds a bounded number of values whatever a file holds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zurozi {

// In the order the writers put them out.
enum class AdifField : std::uint8_t {
  Call,
  QsoDate,
  TimeOn,
  QsoDateOff,
  TimeOff,
  Band,
  Freq,
  Mode,
  Submode,
  RstSent,
  RstRcvd,
  TxPwr,
  Name,
  Qth,
  Gridsquare,
  Dxcc,
  State,
  Cnty,
  Rig,
  QslSent,
  QslRcvd,
  QslSentVia,
  QslVia,
  QslMsg,
  Comment,
  Notes,
  MyState,
  MyCnty,
  MyCity,
  MyGridsquare,
  MyRig,
  MyAntenna,
  MyDxcc,
};
constexpr int kAdifFieldCount = static_cast<int>(AdifField::MyDxcc) + 1;

struct AdifFieldInfo {
  std::string_view name;      // upper case, as written
  std::string_view intlName;  // the international form, or empty
  bool multiline;             // a MultilineString: CR LF may stand inside its value
};

const AdifFieldInfo& InfoOf(AdifField field);

// A field name as a file writes it, in either case.
struct AdifFieldName {
  AdifField field;
  bool intl;  // the _INTL form
};
std::optional<AdifFieldName> FieldNamed(std::string_view name);

// One QSO as ADIF fields. Values are CP932 texts: the readers convert what the file holds,
// the writers convert what they put out.
class AdifRecord {
 public:
  void Clear();
  void Set(AdifField field, std::string_view value, bool intl = false);
  // The value of a field, emptied and marked present, for a reader to fill.
  std::string& Fresh(AdifField field, bool intl = false);
  bool Has(AdifField field) const { return (plainSet_ | intlSet_) & Bit(field); }
  bool HasPlain(AdifField field) const { return plainSet_ & Bit(field); }
  bool HasIntl(AdifField field) const { return intlSet_ & Bit(field); }
  // The international value when there is one, else the plain one, else the empty text.
  const std::string& Get(AdifField field) const;
  const std::string& Plain(AdifField field) const { return plain_[Index(field)]; }
  const std::string& Intl(AdifField field) const { return intl_[Index(field)]; }

  // Set by the ADI reader when the file ended before the record's <EOR>.
  bool endedEarly = false;

 private:
  static std::size_t Index(AdifField f) { return static_cast<std::size_t>(f); }
  static std::uint64_t Bit(AdifField f) { return std::uint64_t{1} << Index(f); }
  std::array<std::string, kAdifFieldCount> plain_, intl_;
  std::uint64_t plainSet_ = 0, intlSet_ = 0;
};

}  // namespace zurozi
