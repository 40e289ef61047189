// The page the designer shows: the default printer's page, its printable area and offset in
// design units. Without a printer the card designer shows a Japanese postcard (100 × 148 mm)
// and the log designer an A4 sheet, printable to their edges, as the PDF output prints them.
#pragma once

#include "printing/LayoutDesigner.h"
#include "printing/PageMetrics.h"

namespace zurozi::ui {

printing::PageMetrics PrinterPage(printing::LayoutKind kind);

}  // namespace zurozi::ui
