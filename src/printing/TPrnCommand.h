// One item of a print layout: a text command placed freely, a column of the log grid, an
// image holder or a shape. Positions and sizes are in design units (96 per inch) from the
// top-left corner of the physical page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/Clock.h"
#include "printing/PrnStyle.h"
#include "printing/TPrnImage.h"
#include "printing/TextMeasurer.h"

namespace zurozi::printing {

enum ItemKind : std::uint8_t { KindText = 0, KindColumn = 1, KindImage = 2, KindShape = 3 };

// What a new or loaded item needs from its surroundings: the own call sign and the time for
// the texts shown on the design surface, the designer's font for new items, and the font
// metrics that size text items.
struct DesignContext {
  std::string ownCall;
  DateTime now;
  PrnFont windowFont;
  const TextMeasurer* measurer = nullptr;
};

class TPrnCommand {
 public:
  int Left = 0, Top = 0, Width = 0, Height = 0;
  PrnFont Font;
  PrnPen Pen;
  PrnBrush Brush;
  bool Zen = false;
  std::string Title;
  std::int32_t DefaultLength = 0;
  std::int32_t Condition = 0;
  std::uint8_t Kind = KindText;
  std::uint32_t SavedFontColor = kColorBlack;
  std::string HalfText;
  std::string FullText;
  std::unique_ptr<TPrnImage> Image;  // only for image holders

  // A new item for command n with its catalogue values, its placeholder text and the
  // designer's font, fitted to its text.
  static std::unique_ptr<TPrnCommand> Create(int n, std::uint8_t kind, const DesignContext& ctx);

  std::int32_t Command() const { return command_; }
  // Setting a date command (33, 44) gives the mask "yyyy-mm-dd", a time command (34, 35, 45)
  // "hh:mm".
  void SetCommand(std::int32_t n, const DateTime& now);

  const std::string& Mask() const { return mask_; }
  // Taken only by date and time commands; the shown text becomes now in the new mask.
  void SetMask(std::string mask, const DateTime& now);

  std::uint16_t MaxLength() const { return maxLength_; }
  // 0 means DefaultLength; never more than DefaultLength.
  void SetMaxLength(int length);

  // What the design surface shows: FullText with Zen on, else HalfText cut to MaxLength.
  std::string DisplayedText() const;
  // Sizes the item to the extent of its displayed text in its font.
  void FitToText(const TextMeasurer& measurer);

 private:
  std::int32_t command_ = 0;
  std::string mask_;
  std::uint16_t maxLength_ = 0;
};

// The text left-justified in a field of width bytes, filled with spaces.
std::string PadRight(const std::string& text, int width);

}  // namespace zurozi::printing
