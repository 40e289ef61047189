/*
 * Decides when a picked frequency needs digits typed after it and joins the two, cut to the
 * field's 7 bytes.
 */
#include "entry/FrequencyCompletion.h"

#include "text/Cp932Bytes.h"

namespace zurozi {

namespace {
constexpr std::size_t kFreqLength = 7;  // the frequency field's length
}

bool NeedsFrequencyCompletion(std::string_view picked) {
  return picked.size() < kFreqLength && !picked.empty() && picked.back() == '.';
}

std::string CompleteFrequency(std::string_view picked, std::string_view typed) {
  return text::CutBytes(std::string(picked) + std::string(typed), kFreqLength);
}

}  // namespace zurozi
