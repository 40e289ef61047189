/*
 * Copies a log record into the form's field values and back. The catalogue's member pointers carry
 * the text fields, and the kFlagBoxes table pairs each check box with a bit of QslFlags or
 * QrpFlags. The route is mapped to -1 when no button applies.
 */
#include "entry/RecordFields.h"

namespace zurozi {

namespace {

// Ties a check-box field to one flag word of the record and the bit it sets there.
struct FlagBox {
  int field;
  std::uint16_t TLogItem::*word;
  std::uint16_t bit;
};

constexpr FlagBox kFlagBoxes[] = {
    {FieldQslSend, &TLogItem::QslFlags, QslSent},
    {FieldQslRecive, &TLogItem::QslFlags, QslReceived},
    {FieldWExcept, &TLogItem::QslFlags, QslExcluded},
    {FieldHisQrp, &TLogItem::QrpFlags, 1u << 0},
    {FieldHisQrpp, &TLogItem::QrpFlags, 1u << 1},
    {FieldMyQrp, &TLogItem::QrpFlags, 1u << 2},
    {FieldMyQrpp, &TLogItem::QrpFlags, 1u << 3},
};

}  // namespace

void LoadRecord(const TLogItem& record, FieldValues& values) {
  for (int f = 0; f < kFieldCount; ++f)
    if (auto member = FieldCatalogue(f).member) values[f] = record.*member;
  // A route above RouteNoQsl becomes -1, so no route button is checked.
  values.Route = record.QslRoute <= RouteNoQsl ? record.QslRoute : -1;
  LoadBoxes(record, values);
  values.Memo = record.Memo;
  values.Cards = record.QslCards;
}

void LoadBoxes(const TLogItem& record, FieldValues& values) {
  for (const FlagBox& b : kFlagBoxes) values.SetChecked(b.field, (record.*b.word & b.bit) != 0);
}

void StoreRecord(const FieldValues& values, TLogItem& record) {
  record.QslCards = values.Cards;
  record.Memo = values.Memo;
  for (int f = 0; f < kFieldCount; ++f)
    if (auto member = FieldCatalogue(f).member) record.*member = values[f];
  // A value of -1 (no button checked) leaves the record's route as it was.
  if (values.Route >= 0) record.QslRoute = static_cast<std::uint16_t>(values.Route);
  // The high byte is kept and the low byte cleared, then the loop below sets a low bit for each
  // checked card box. QrpFlags is cleared completely, since all of its used bits come from the
  // boxes.
  record.QslFlags &= 0xFF00;
  record.QrpFlags = 0;
  for (const FlagBox& b : kFlagBoxes)
    if (values.IsChecked(b.field)) record.*b.word |= b.bit;
}

}  // namespace zurozi
