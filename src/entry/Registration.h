// The rules of registering the entry form's record: what refuses it, and how a changed copy
// goes back into the record it was made from.
#pragma once

#include <optional>
#include <string>

#include "entry/EntryContext.h"

namespace zurozi {

struct FieldValues;
class TLogItem;

// The error that refuses registering these values, checked in this order, or nothing:
// prefix and suffix both filled, "移動エリアは一方のみ入力してください。" (every mode); the call
// sign empty in the entry mode, "相手のコールサインが入力されていません。"; route "Manager"
// with the manager field empty, "ＱＳＬマネジャーのコールサインが入力されていません。".
std::optional<std::string> RegistrationRefusal(const FieldValues& values, FormMode mode);

// The stored working copy into the record it edits. The record keeps its own RecNo and the
// high byte of its QslFlags (its deleted mark included) as they are now, whatever happened to
// the record while the copy was open; everything else, cards included, comes from the copy.
void StoreIntoSource(const TLogItem& copy, TLogItem& source);

}  // namespace zurozi
