/*
 * Checks the form's values before registering, and writes a working copy back into its source
 * record while keeping the source's identity and high flag byte.
 */
#include "entry/Registration.h"

#include "entry/FieldValues.h"
#include "logstore/TLogItem.h"
#include "text/Cp932Convert.h"

namespace zurozi {

std::optional<std::string> RegistrationRefusal(const FieldValues& v, FormMode mode) {
  // Checked first, so this message wins even in the condition mode.
  if (!v[FieldCross].empty() && !v[FieldStroke].empty())
    return SJ("移動エリアは一方のみ入力してください。");
  if (mode == FormMode::Entry && v[FieldCall].empty())
    return SJ("相手のコールサインが入力されていません。");
  if (v.Route == RouteManager && v[FieldManager].empty())
    return SJ("ＱＳＬマネジャーのコールサインが入力されていません。");
  return std::nullopt;
}

void StoreIntoSource(const TLogItem& copy, TLogItem& source) {
  const std::int32_t recNo = source.RecNo;
  // Both values are saved before CopyFrom overwrites them.
  const std::uint16_t highByte = source.QslFlags & 0xFF00;
  source.CopyFrom(copy);
  source.IsNew = false;
  source.RecNo = recNo;
  // The low byte comes from the copy and the high byte from the source, as it is now.
  source.QslFlags = static_cast<std::uint16_t>((copy.QslFlags & 0x00FF) | highByte);
}

}  // namespace zurozi
