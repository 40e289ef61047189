// The printer's page as the print runs and the designer see it, in design units: the
// physical page, the printable area and the printing offset (the unprintable margin at the
// left and top).
#pragma once

namespace zurozi::printing {

struct PageMetrics {
  int pageWidth = 0, pageHeight = 0;
  int printableWidth = 0, printableHeight = 0;
  int offsetX = 0, offsetY = 0;

  // A page of the given size in millimetres that can be printed to its edges (a PDF page).
  static PageMetrics EdgeToEdge(double widthMm, double heightMm);
};

}  // namespace zurozi::printing
