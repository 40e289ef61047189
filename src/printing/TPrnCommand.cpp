/*
 * Creates and edits the items placed on a print layout. Create fills an item from the command
 * catalogue and the DesignContext, and then sizes it to its text. The mask, length and Zen
 * settings together decide the text shown on the design surface, and FitToText measures that text.
 */
#include "printing/TPrnCommand.h"

#include <algorithm>

#include "printing/CommandCatalogue.h"
#include "printing/DateMask.h"
#include "printing/PrintText.h"
#include "text/Cp932Bytes.h"

namespace zurozi::printing {

std::string PadRight(const std::string& text, int width) {
  std::string out = text;
  // A text already as wide as width, or a width of 0 or less, is returned unchanged and never cut.
  if (width > 0 && out.size() < static_cast<std::size_t>(width)) out.resize(width, ' ');
  return out;
}

std::unique_ptr<TPrnCommand> TPrnCommand::Create(int n, std::uint8_t kind, const DesignContext& ctx) {
  auto item = std::make_unique<TPrnCommand>();
  const TCommandInfo& info = CommandCatalogue(n);
  item->Kind = kind;
  // DefaultLength must be set before SetMaxLength, which caps the length by it; with the default
  // of 0, the cap would be 0.
  item->DefaultLength = info.DefaultLength;
  item->SetCommand(n, ctx.now);
  item->SetMaxLength(info.DefaultLength);
  item->Title = info.CommandName;
  // Commands 25 to 31 show their catalogue name instead of a placeholder. This HalfText replaces
  // the one SetCommand made, while the mask set there stays.
  const std::string sample = (n >= 25 && n <= 31) ? info.CommandName
                                                       : PlaceholderText(n, ctx.ownCall, ctx.now);
  item->HalfText = PadRight(sample, info.DefaultLength);
  if (KeepsFullText(n)) item->FullText = ToFullWidth(item->HalfText);
  item->Font = ctx.windowFont;
  item->SavedFontColor = ctx.windowFont.Color;
  // Measuring comes last because the displayed text depends on the font, the text and the length
  // set above.
  if (ctx.measurer) item->FitToText(*ctx.measurer);
  return item;
}

void TPrnCommand::SetCommand(std::int32_t n, const DateTime& now) {
  command_ = n;
  if (n == CmdDate || n == CmdToday) SetMask("yyyy-mm-dd", now);
  else if (n == CmdStartTime || n == CmdEndTime || n == CmdNow) SetMask("hh:mm", now);
}

void TPrnCommand::SetMask(std::string mask, const DateTime& now) {
  // Only date and time commands store a mask; other commands keep an empty mask.
  if (!IsDateTimeCommand(command_)) return;
  mask_ = std::move(mask);
  const bool isDate = command_ == CmdDate || command_ == CmdToday;
  HalfText = FormatMask(mask_, isDate ? TodayOf(now) : TimeOf(now));
}

void TPrnCommand::SetMaxLength(int length) {
  int limit = std::clamp(DefaultLength, 0, 0xFFFF);
  // With DefaultLength 7, a length of 0 or 10 gives 7 and a length of 5 stays 5.
  if (length <= 0 || length > limit) length = limit;
  maxLength_ = static_cast<std::uint16_t>(length);
}

std::string TPrnCommand::DisplayedText() const {
  // With Zen on, FullText is shown uncut, whatever MaxLength is.
  if (Zen) return FullText;
  return text::CutBytes(HalfText, maxLength_);
}

void TPrnCommand::FitToText(const TextMeasurer& measurer) {
  const TextExtent e = measurer.Measure(Font, DisplayedText());
  Width = e.width;
  Height = e.height;
}

}  // namespace zurozi::printing
