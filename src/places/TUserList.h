// The user list: "KOTAN.USR", a text file of call signs with a name, a JCC/JCG number and a
// remark each, indexed by call sign in a binary index file beside it. A look-up searches the
// index and reads the one record from the text file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Interaction.h"
#include "places/TListClass.h"

namespace zurozi {

// One record of the index.
struct TUserListIndex {
  std::string Key;          // call sign, trimmed and upper-cased
  std::int32_t Offset = 0;  // byte offset of the record in the text file
  std::int32_t Length = 0;  // bytes of the record's line, without the line end
};

// What a look-up found; all empty when nothing was found.
struct UserInfo {
  std::string Mark;         // column 1: "*" for a support station
  std::string JccgNumber;   // columns 21 to 26
  std::string StationName;  // columns 9 to 20
  std::string Remarks;      // column 27 on
  std::string Label;        // appended to a window caption
};

class TUserList : public TListClass {
 public:
  // Only this many bytes of a record take part in a look-up.
  static constexpr std::size_t kMaxRecord = 255;
  // The event sounds of a hit.

  TUserList(std::string sourceFile, std::string caption, std::string indexFile,
            ListServices services, StatusPanel& statusPanel, SoundEvents& sounds);

  std::int32_t NextOffset = 0;  // offset of the next line while the index is built

  // The first record of that call sign (trimmed and upper-cased by the caller), with its
  // label and event sound; the status panel says that the list is searched meanwhile.
  // Raises ZError when the record cannot be read from the text file.
  UserInfo FindUser(const std::string& call);

  std::size_t ItemCount() const override { return items_.size(); }
  const TUserListIndex& Entry(std::size_t i) const { return items_[i]; }

 protected:
  void ReadItem(TReader& reader) override;
  void WriteItem(TWriter& writer, std::size_t index) override;
  void AddTextLine(std::string_view line, std::size_t lineEnd) override;
  void ClearItems() override;

 private:
  std::string ReadRecord(const TUserListIndex& entry) const;

  StatusPanel& statusPanel_;
  SoundEvents& sounds_;
  std::vector<TUserListIndex> items_;
};

}  // namespace zurozi
