// Where the print runs take their layout from: the layout open in the designer window of its
// kind, or none. The print commands ask it first; with none (or an empty one) a run opens a
// layout file for itself through the open-layout dialog.
#pragma once

#include "printing/RenderCommand.h"

namespace zurozi::printing {
class PrintLayout;
}

namespace zurozi::ui {

class PrintLayoutSource {
 public:
  virtual ~PrintLayoutSource() = default;
  // The open layout of that kind (card or log), or null when no designer window holds one.
  virtual printing::PrintLayout* OpenLayout(printing::LayoutUse use) = 0;
};

}  // namespace zurozi::ui
