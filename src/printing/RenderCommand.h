// What one placed item prints for one QSO record.
#pragma once

#include <string>

#include "common/Clock.h"
#include "logstore/TLogItem.h"
#include "printing/PrintStation.h"
#include "printing/TPrnCommand.h"

namespace zurozi::printing {

enum class LayoutUse { Card, Log };

struct RenderContext {
  const PrintStation& station;
  LayoutUse use = LayoutUse::Card;
  bool printZero = false;  // card runs: full-width zeros of commands 2 to 8 print as "φ"
};

// Whether a print condition 0 to 4 holds for the record; other values always hold.
bool ConditionHolds(int condition, const TLogItem& record);

// The raw value of the item's command for the record, before post-processing. Header-only
// commands (44, 45, 63, 64) and the row counter (62) give nothing here.
std::string RenderCommand(const TLogItem& record, const TPrnCommand& item, const RenderContext& ctx);

// The printed value: RenderCommand, then the full-width form when Zen is on, the slashed
// zero of commands 2 to 8 on cards with printZero, and the cut of commands 23 to 31 to
// MaxLength bytes (never half a double-byte character).
std::string PrintedValue(const TLogItem& record, const TPrnCommand& item, const RenderContext& ctx);

// The post-processing alone, for values made elsewhere (headers, row numbers).
std::string PostProcess(std::string value, const TPrnCommand& item, const RenderContext& ctx);

}  // namespace zurozi::printing
