/*
 * Clamps a page range into the document, so {0, 9} with 5 pages gives {1, 5}.
 */
#include "printing/ReportTarget.h"

#include <algorithm>

namespace zurozi::printing {

PageRange ClampRange(PageRange range, int pageCount) {
  return {std::max(range.from, 1), std::min(range.to, pageCount)};
}

}  // namespace zurozi::printing
