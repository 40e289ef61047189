/*
 * Turns log QSOs into Wkd/Cfm bits on place entries. MarkQso upper-cases the number and marks its
 * prefecture prefix, its gun or city prefix and the number itself through MarkSlot. MarkSlot looks
 * each one up in the list and sets bits in both the all-modes mask and the QSO's mode-class mask.
 * Set reports each newly set bit to the notes tally when one is attached. Research clears every
 * mask first, so the tally sees the whole log marked again from zero.
 */
#include "places/PlaceMarks.h"

#include "logstore/TLog.h"
#include "places/BandIndex.h"
#include "places/MarkNotes.h"
#include "places/PlaceCategory.h"
#include "places/TJccList.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi {

PlaceMarks::PlaceMarks(TJccList& list, Progress& progress, const ModeLists& modes)
    : list_(list), progress_(progress), modes_(modes) {}

void PlaceMarks::MarkQso(std::string_view number, std::string_view frequency, std::uint16_t flags,
                         std::uint16_t route, std::string_view mode) {
  if (number.empty() || (flags & (QslExcluded | QslDeleted))) return;
  const auto slot = BandIndex(frequency);
  if (!slot) return;
  const int modeClass = modes_.Of(mode);
  const std::string n = text::UpperAscii(number);
  const int category = PlaceCategory(n);
  // For a two-character number the prefecture call and the final call reach the same entry; the
  // second call finds the bit already set and changes nothing.
  if (category != CategoryDx) MarkSlot(n.substr(0, 2), *slot, modeClass, flags, route);
  if (category == CategoryTown)
    MarkSlot(n.substr(0, 5), *slot, modeClass, flags, route);
  else if (category == CategoryWard)
    MarkSlot(n.substr(0, 4), *slot, modeClass, flags, route);
  MarkSlot(n, *slot, modeClass, flags, route);
}

void PlaceMarks::MarkQso(const TLogItem& r) {
  MarkQso(r.JCCG, r.Freq, r.QslFlags, r.QslRoute, r.EmType);
}

void PlaceMarks::MarkNumber(const std::string& number, std::string_view frequency,
                            std::uint16_t flags, std::uint16_t route, std::string_view mode) {
  const auto slot = BandIndex(frequency);
  if (!slot) return;
  MarkSlot(number, *slot, modes_.Of(mode), flags, route);
}

void PlaceMarks::MarkSlot(const std::string& number, int slot, int modeClass, std::uint16_t flags,
                          std::uint16_t route) {
  TJccItem* e = list_.FindByNumber(number);
  if (!e) return;
  const bool received = (flags & QslReceived) != 0;
  auto worked = [this](const std::string& n, int s, int c) { notes_->NoteWorked(n, s, c); };
  auto confirmed = [this](const std::string& n, int s, int c) { notes_->NoteConfirmed(n, s, c); };
  // A QSO on route RouteNoQsl counts as worked only once its card is received.
  if (route != RouteNoQsl || received) {
    Set(e->WkdMask[0], number, slot, 0, worked);
    // With mode class 0 this repeats the all-modes mask and changes nothing.
    Set(e->WkdMask[modeClass], number, slot, modeClass, worked);
  }
  if (received) {
    Set(e->CfmMask[0], number, slot, 0, confirmed);
    Set(e->CfmMask[modeClass], number, slot, modeClass, confirmed);
  }
}

template <typename Note>
void PlaceMarks::Set(std::uint16_t& mask, const std::string& number, int slot, int modeClass,
                     Note note) {
  const std::uint16_t bit = BandBit(slot);
  // Returning on a set bit keeps a repeated QSO from being noted twice.
  if (mask & bit) return;
  if (notes_) {
    // The first band of a mask also adds the entry to the "  ALL" row, as a recount would.
    if (mask == 0) note(number, kAllBandsSlot, modeClass);
    note(number, slot, modeClass);
  }
  mask |= bit;
}

void PlaceMarks::ClearMarks() {
  progress_.start(SJ("Wkd/Cfmの初期化"), 0, static_cast<int>(list_.Count()) - 1);
  for (std::size_t i = 0; i < list_.Count(); ++i) {
    list_.Item(i).ClearMarks();
    progress_.progress(static_cast<int>(i));
  }
  progress_.hide();
}

void PlaceMarks::Research(const TLog& log) {
  // Clearing first makes every mask zero, so Set notes each entry's first band on the ALL row
  // again.
  ClearMarks();
  if (notes_) notes_->ResearchStarting();
  progress_.start(SJ("Wkd/Cfmの調査"), 0, static_cast<int>(log.Count()) - 1);
  for (std::size_t i = 0; i < log.Count(); ++i) {
    MarkQso(*log.Get(i));
    progress_.progress(static_cast<int>(i));
  }
  progress_.hide();
  if (notes_) notes_->ResearchFinished();
}

}  // namespace zurozi
