// The layout file reader over arbitrary bytes: it must end in a layout or a ZError, never in
// a crash, a hang or a huge allocation. Whatever was read is then drawn as a card and as a
// log page, so that no stored value can make the drawing overflow.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/Interaction.h"
#include "common/NullInteraction.h"
#include "common/ZError.h"
#include "logstore/ByteSource.h"
#include "logstore/TReader.h"
#include "printing/CardRun.h"
#include "printing/LayoutFile.h"
#include "printing/LogRun.h"

namespace {

// Every byte one design unit wide, so that fitting items runs too.
class ByteMeasurer : public zurozi::printing::TextMeasurer {
 public:
  zurozi::printing::TextExtent Measure(const zurozi::printing::PrnFont&,
                                       const std::string& text) const override {
    return {static_cast<int>(text.size()), 16};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ByteMeasurer measurer;
  static const zurozi::printing::DesignContext ctx{"JA1ZZZ", {2026, 1, 2, 3, 4, 5}, {}, &measurer};
  zurozi::NullPrompter prompter;
  zurozi::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  zurozi::printing::PrintLayout layout;
  try {
    zurozi::TReader reader(source);
    zurozi::printing::ReadLayout(layout, reader, ctx, prompter);
  } catch (const zurozi::ZError&) {
  }
  using namespace zurozi::printing;
  static zurozi::TLogItem record = [] {
    zurozi::TLogItem r;
    r.Call = "JA1ABC";
    r.Date = "2024-05-03";
    r.StaTime = "10:15";
    r.HisQTH = "\x93\x8C\x8B\x9E";  // 東京
    return r;
  }();
  static const PrintStation station;
  zurozi::NullProgress progress;
  const PageMetrics page = PageMetrics::EdgeToEdge(100, 148);
  ComposeCards({&record}, layout, station, CardRunOptions{}, page, progress);
  if (!layout.Columns.empty())
    ComposeLogPages({&record, &record}, layout, station, page, ctx.now, progress);
  return 0;
}
