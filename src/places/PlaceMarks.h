// The Wkd/Cfm marks of the place-name list: every QSO marks its prefecture, the city or gun
// that holds it and the place itself as worked on its band and mode class, and as confirmed
// once its card has come back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Interaction.h"
#include "places/ModeClass.h"

namespace zurozi {

class MarkNotes;
class TJccList;
class TLog;
class TLogItem;

class PlaceMarks {
 public:
  PlaceMarks(TJccList& list, Progress& progress, const ModeLists& modes = {});

  // The settings' mode lists changed.
  void SetModeLists(const ModeLists& modes) { modes_ = ModeClasses(modes); }
  // The tally to tell of new marks while it exists; nullptr when it does not.
  void SetNotes(MarkNotes* notes) { notes_ = notes; }

  // Marks the places of one QSO. Nothing for an empty number or a record excluded from
  // Wkd/Cfm or deleted.
  void MarkQso(std::string_view number, std::string_view frequency, std::uint16_t flags,
               std::uint16_t route, std::string_view mode);
  void MarkQso(const TLogItem& record);
  // Marks one number (upper case) as the QSO's flags and route say.
  void MarkNumber(const std::string& number, std::string_view frequency, std::uint16_t flags,
                  std::uint16_t route, std::string_view mode);
  // Zeroes every mask of every entry, with the progress box.
  void ClearMarks();
  // Clears the marks and marks every record of the log again, with the progress box.
  void Research(const TLog& log);

 private:
  void MarkSlot(const std::string& number, int slot, int modeClass, std::uint16_t flags,
                std::uint16_t route);
  template <typename Note>
  void Set(std::uint16_t& mask, const std::string& number, int slot, int modeClass, Note note);

  TJccList& list_;
  Progress& progress_;
  ModeClasses modes_;
  MarkNotes* notes_ = nullptr;
};

}  // namespace zurozi
