// One contact (QSO) of the log, its QSL card images, and its stored form.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zurozi {

class TReader;
class TWriter;

// One QSL card image of a contact.
struct TQSL_Card {
  std::string FileName;  // path of the image file
  std::string CardMemo;  // memo about the image
  bool operator==(const TQSL_Card&) const = default;
};

// The card images of a contact: named entries, each owning its card.
class TQSL_List {
 public:
  struct Entry {
    std::string Name;
    std::unique_ptr<TQSL_Card> Card;
  };

  TQSL_List() = default;
  TQSL_List(const TQSL_List& other) { Assign(other); }
  TQSL_List& operator=(const TQSL_List& other) {
    if (this != &other) Assign(other);
    return *this;
  }

  // Copies SelIndex and a fresh copy of every card under the same name.
  void Assign(const TQSL_List& other);
  void Add(std::string name, TQSL_Card card);
  void Clear() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }
  const Entry& operator[](std::size_t i) const { return entries_[i]; }
  Entry& operator[](std::size_t i) { return entries_[i]; }
  const std::vector<Entry>& Entries() const { return entries_; }
  std::vector<Entry>& Entries() { return entries_; }

  bool operator==(const TQSL_List& other) const;

  std::int32_t SelIndex = 0;  // the entry selected when last edited; -1 for none

 private:
  std::vector<Entry> entries_;
};

// QslRoute values.
enum QslRouteValue : std::uint16_t { RouteJarl = 0, RouteDirect = 1, RouteManager = 2, RouteNoQsl = 3 };

// QslFlags bits.
enum QslFlagBits : std::uint16_t {
  QslSent = 1u << 0,      // カード発送
  QslReceived = 1u << 1,  // カード受領
  QslExcluded = 1u << 2,  // Wkd/Cfm除外
  QslSkipOnLoad = 1u << 14,
  QslDeleted = 1u << 15,
};

class TLogItem {
 public:
  // The newest version of the stored form, the one the log is written with.
  static constexpr int kCurrentVersion = 7;

  bool IsNew = false;
  std::int32_t RecNo = 0;
  std::uint16_t QslRoute = 0;
  std::uint16_t QslFlags = 0;
  std::uint16_t QrpFlags = 0;
  std::string Cross, Call, Stroke, Manager, Date, StaTime, EndTime, JstUtc, HisRst, MyRst, Freq,
      EmType, OutPut, JCCG, Grid, HisName, HisQTH, HisHome, HisRig, HisAnt, MyQTH, MyStroke,
      MyJCCG, MyGrid, MyRig, MyAnt, CalledBy, Rmks, CardRmks, Memo;
  TQSL_List QslCards;

  // The thirty text fields in declared order, for the routines that walk them all.
  static constexpr int kTextCount = 30;
  using TextMember = std::string TLogItem::*;
  static const std::array<TextMember, kTextCount>& TextMembers();

  void CopyFrom(const TLogItem& other);

  // The two bytes every stored record starts with.
  static constexpr std::string_view kRecordMark{"\x02\x04", 2};

  // Reads a stored record of the given file version (0 to 7). Raises ZError when the bytes
  // do not hold a record: no record mark where it must be, a value of the wrong kind, a text
  // holding a NUL byte (which the writer never writes: it writes a NUL in a text as a blank),
  // or the end of the file inside the record.
  void ReadFrom(TReader& reader, int version);
  // The full record (version 7) and the base record alone (version 4).
  void WriteTo(TWriter& writer) const;
  void WriteBaseTo(TWriter& writer) const;

  bool IsDeleted() const { return (QslFlags & QslDeleted) != 0; }
  bool IsUtc() const;

  // The template match of the multi-condition search: this record is the template.
  bool Matches(const TLogItem& record) const;
  // The clean-up applied to every imported record; raises EConvertError for a bad date.
  void Normalize();
  // Toggles one QslFlags bit by the rules of the flag commands; false when nothing changed.
  bool ToggleFlag(std::uint16_t bit);

  // Field-by-field equality of the stored fields (RecNo and IsNew not compared).
  bool SameData(const TLogItem& other) const;
};

}  // namespace zurozi
