// A record into the form's field values and back.
#pragma once

#include "entry/FieldValues.h"
#include "logstore/TLogItem.h"

namespace zurozi {

// Every field from the record: the texts, the route button (none checked for a route outside
// 0 to 3), the three card boxes from QslFlags bits 0 to 2, the four QRP boxes from QrpFlags
// bits 0 to 3, the memo and the card images with their selected card.
void LoadRecord(const TLogItem& record, FieldValues& values);

// The three card boxes from QslFlags bits 0 to 2 and the four QRP boxes from QrpFlags bits
// 0 to 3 (of a QRP pair with both bits set, QRPp stays checked, as clicking them in box
// order would leave it).
void LoadBoxes(const TLogItem& record, FieldValues& values);

// The fields into the record: the card images and selected card, the memo, every text; the
// route when a button is checked; QslFlags keeps its high byte, its low byte becomes the three
// boxes; QrpFlags becomes the four QRP boxes. RecNo and IsNew are left as they are.
void StoreRecord(const FieldValues& values, TLogItem& record);

}  // namespace zurozi
