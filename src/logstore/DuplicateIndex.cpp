#include "logstore/DuplicateIndex.h"

#include <charconv>

#include "logstore/AdifBands.h"
#include "logstore/AdifMapping.h"
#include "logstore/AdifModes.h"
#include "text/Cp932Bytes.h"

namespace zurozi {

DuplicateIndex::DuplicateIndex(const TLog& log) {
  records_.reserve(log.Count());
  for (std::size_t i = 0; i < log.Count(); ++i)
    if (!log.Get(i)->IsDeleted()) AddIfNew(*log.Get(i));
}

std::string DuplicateIndex::KeyOf(const TLogItem& item) {
  std::string key = text::UpperAscii(WorkedCall(item));
  key += '\x1F';
  if (const auto minute = UtcStartMinute(item)) {
    char digits[24];
    key.append(digits, std::to_chars(digits, digits + sizeof digits, *minute).ptr);
  } else {  // a date or time that cannot be read compares as written
    key += item.Date;
    key += ' ';
    key += item.StaTime;
  }
  key += '\x1F';
  if (const AdifBand* band = BandOfLogFrequency(item.Freq).band)
    key += band->name;
  else
    key += text::UpperAscii(item.Freq);
  key += '\x1F';
  if (const auto mode = AdifModeOf(item.EmType))
    key += mode->mode;
  else
    key += text::UpperAscii(item.EmType);
  return key;
}

std::uint64_t DuplicateIndex::Hash(const std::string& key) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

bool DuplicateIndex::AddIfNew(const TLogItem& item) {
  const std::string key = KeyOf(item);
  const std::uint64_t hash = Hash(key);
  const auto [begin, end] = records_.equal_range(hash);
  for (auto it = begin; it != end; ++it)
    if (KeyOf(*it->second) == key) return false;
  records_.emplace(hash, &item);
  return true;
}

}  // namespace zurozi
