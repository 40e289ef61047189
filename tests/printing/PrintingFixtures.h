// Stand-ins shared by the printing tests: a fixed-width text measurer, a report target that
// records what the run sends it, and short ways to build records and layout items.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ZError.h"
#include "logstore/TLog.h"
#include "printing/DisplayList.h"
#include "printing/PrintLayout.h"
#include "printing/PrintServices.h"
#include "printing/ReportTarget.h"
#include "printing/TPrnCommand.h"
#include "printing/TextMeasurer.h"
#include "support/Fakes.h"

namespace zurozi::testing {

// Every byte is 8 units wide, every line 16 units high.
class FixedWidthMeasurer : public printing::TextMeasurer {
 public:
  printing::TextExtent Measure(const printing::PrnFont&, const std::string& text) const override {
    return {static_cast<int>(text.size()) * 8, 16};
  }
};

class RecordingTarget : public printing::ReportTarget {
 public:
  printing::PageMetrics metrics = printing::PageMetrics::EdgeToEdge(100, 148);
  std::optional<printing::PageRange> choice = printing::PageRange{1, 9999};
  std::vector<int> offeredLastPages;
  int previews = 0;
  std::vector<printing::PageRange> printed;
  std::size_t pagesSeen = 0;

  printing::PageMetrics Metrics() const override { return metrics; }
  std::optional<printing::PageRange> ChoosePages(int lastPage) override {
    offeredLastPages.push_back(lastPage);
    return choice;
  }
  // The ranges the operator prints from the preview.
  std::vector<printing::PageRange> printedFromPreview;
  // A printer that refuses the document.
  bool failing = false;

  std::vector<printing::PageRange> Preview(const printing::DisplayList& doc) override {
    ++previews;
    pagesSeen = doc.PageCount();
    return printedFromPreview;
  }
  bool Print(const printing::DisplayList& doc, printing::PageRange range,
             StoppableProgress& progress) override {
    pagesSeen = doc.PageCount();
    if (failing) throw ZError("printer refused");
    for (int p = range.from; p <= range.to; ++p) {
      if (progress.stopRequested()) return false;
      progress.progress(p);
    }
    printed.push_back(range);
    return true;
  }
};

// The progress box of a run, recorded; the operator stops the run once stopAfter positions
// were shown after an offer to stop (never when negative), at any offer or only at the
// offer numbered stopAtOffer (1-based, counted in `offers`).
class FakeRunProgress : public StoppableProgress {
 public:
  std::vector<std::string> captions;  // CP932
  std::vector<int> positions;
  int stopAfter = -1;
  int stopAtOffer = 0;
  int offers = 0;
  bool offered = false;
  bool visible = false;

  void start(const std::string& caption, int, int) override {
    captions.push_back(caption);
    offered = false;
    visible = true;
  }
  void progress(int pos) override {
    positions.push_back(pos);
    if (offered) ++sinceOffer_;
  }
  void hide() override { visible = false; }
  void offerStop() override {
    offered = true;
    sinceOffer_ = 0;
    ++offers;
  }
  bool stopRequested() const override {
    return offered && stopAfter >= 0 && sinceOffer_ >= stopAfter &&
           (stopAtOffer == 0 || offers == stopAtOffer);
  }

 private:
  int sinceOffer_ = 0;
};

// The stand-ins a print run talks to, bundled.
struct FakePrintServices {
  FakePrompter prompter;
  FakeRunProgress progress;
  FakeWaitBox waitBox;
  FakeClock clock;
  RecordingTarget target;
  printing::PrintServices services{prompter, progress, waitBox, clock, target};
};

// The design context of the tests: own call JA1ZZZ, 2026-12-12 21:30, the fixed measurer.
const printing::DesignContext& TestDesign();

// A text item for command n at a position.
std::unique_ptr<printing::TPrnCommand> TextItem(int n, int left, int top);

// A record with a call and a route; the log takes it with Append.
std::unique_ptr<TLogItem> Qso(const std::string& call, std::uint16_t route = RouteJarl,
                              const std::string& manager = "");

// The texts of every page, converted to UTF-8.
std::vector<std::vector<std::string>> PageTextsUtf8(const printing::DisplayList& doc);

}  // namespace zurozi::testing
