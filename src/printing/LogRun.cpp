/*
 * Builds and outputs a log sheet run. BuildLogList filters and collects records into a PrintList.
 * RunLog checks the layout, takes the sorted records and counts pages. ComposeLogPages then draws
 * page after page through LogPageWriter, which draws the free items, the grid rows and the rules
 * on each page. The result is previewed, or sent to the printer after the page range is chosen.
 */
#include "printing/LogRun.h"

#include <algorithm>
#include <cstdio>

#include "common/Messages.h"
#include "printing/CommandCatalogue.h"
#include "printing/DateMask.h"
#include "printing/ItemPainter.h"
#include "printing/LogGridPainter.h"
#include "printing/PageOutput.h"
#include "logstore/SortKeys.h"
#include "printing/RenderCommand.h"
#include "printing/RunSelection.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

// Formats at most two integers; the result is cut to 47 characters.
std::string Printf(const char* fmt, int a, int b = 0) {
  char buf[48];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

// Deleted records never pass. OnlyRecive keeps only received ones, and excluded records need
// WithWkdCfm.
bool PassesFilter(const TLogItem& r, const LogRunOptions& o) {
  if (r.QslFlags & QslDeleted) return false;
  if (o.OnlyRecive && !(r.QslFlags & QslReceived)) return false;
  if ((r.QslFlags & QslExcluded) && !o.WithWkdCfm) return false;
  return true;
}

// At least one line, so page counts never divide by zero.
int LinesOf(const PrintLayout& layout) { return std::max(1, layout.LinesPerPage()); }

// The value of a free text item on a log page.
std::string HeaderValue(const TPrnCommand& item, const PrintStation& station, const DateTime& now,
                        int page, int totalPages) {
  switch (item.Command()) {
    case CmdUserText: return item.HalfText;
    case CmdToday: return FormatMask(item.Mask(), TodayOf(now));
    case CmdNow: return FormatMask(item.Mask(), TimeOf(now));
    case CmdPage: return Printf("%5d", page);
    // Page 3 of 12 gives "   3/12  ", which is trimmed to "3/12" and then right-justified in 9 as
    // "     3/12".
    case CmdPageOfPages: {
      char buf[48];
      std::snprintf(buf, sizeof buf, "%9s",
                    text::TrimSpaces(Printf("%4d/%-4d", page, totalPages)).c_str());
      return buf;
    }
    case CmdMyName: return station.MyName;
    case CmdMyAddress: return station.MyAddress;
    default: return "";
  }
}

class LogPageWriter {
 public:
  // painter_ is declared before grid_, so it is built first and grid_ gets a constructed painter.
  // The negative offsets shift design coordinates by the unprintable margin. Rows count the
  // heading, hence the extra 1.
  LogPageWriter(DisplayList& doc, const PrintLayout& layout, const PrintStation& station,
                const PageMetrics& page, const DateTime& now, int totalPages)
      : painter_(doc, -page.offsetX, -page.offsetY),
        grid_(painter_, layout, LinesOf(layout) + 1),
        layout_(layout),
        station_(station),
        now_(now),
        ctx_{station, LayoutUse::Log, false},
        totalPages_(totalPages),
        rows_(LinesOf(layout) + 1) {}

  ItemPainter& Painter() { return painter_; }

  // Draws one page and yields the index of the first record left for the next one.
  std::size_t Page(const std::vector<TLogItem*>& records, std::size_t next) {
    ++page_;
    painter_.Shapes(layout_);
    painter_.Images(layout_);
    for (const auto& item : layout_.Items)
      if (item->Kind == KindText)
        painter_.TextLines(*item, HeaderValue(*item, station_, now_, page_, totalPages_));
    for (int r = 0; r < rows_; ++r) {
      const TLogItem* record = nullptr;
      // Row 0 is always the heading. Data rows take the next record until the records run out;
      // rows left without one draw no text, but Rules still draws their lines.
      if (r > 0 && next < records.size()) {
        // The counter runs on across pages, so row numbers continue from page to page.
        ++rowCounter_;
        record = records[next++];
      }
      if (r == 0 || record) grid_.Row(r, [&](const TPrnCommand& col) { return Value(col, record); });
    }
    grid_.Rules();
    return next;
  }

 private:
  std::string Value(const TPrnCommand& col, const TLogItem* record) const {
    // A null record means the heading row, which shows the column titles.
    if (!record) return col.Title;
    if (col.Command() == CmdRowNumber) return Printf("%6d", rowCounter_);
    return PrintedValue(*record, col, ctx_);
  }

  ItemPainter painter_;
  LogGridPainter grid_;
  const PrintLayout& layout_;
  const PrintStation& station_;
  const DateTime now_;
  const RenderContext ctx_;
  const int totalPages_;
  const int rows_;
  int page_ = 0;
  int rowCounter_ = 0;
};

}  // namespace

// Examples: "12345" becomes "A123450" and stays as it is, being 7 long. "123" becomes "123    ".
// "10010A" ends in a letter and becomes "A10010A". Keys over 200 characters are returned unpadded,
// which keeps them within buf.
std::string JccSortKey(const std::string& jccg) {
  std::string s = jccg;
  if (s.empty()) return "";
  if (s.size() == 5) s = "A" + s + "0";
  char buf[300];
  const char last = s.back();
  const bool letter = (last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z');
  if (s.size() > 200) return s;
  if (letter) std::snprintf(buf, sizeof buf, "%7s", ("A" + s).c_str());
  else std::snprintf(buf, sizeof buf, "%-7s", s.c_str());
  return buf;
}

std::string LogSortKey(const TLogItem& r, int sort) {
  switch (sort) {
    case SortCall: return CallSortKey(r.Call);
    case SortJccg: return JccSortKey(r.JCCG);
    default: return DateSortKey(r);
  }
}

// For example, 25 records at 10 lines give (25 + 9) / 10 = 3 pages, and 0 records give 0.
int TotalPages(std::size_t records, int linesPerPage) {
  const std::size_t lines = static_cast<std::size_t>(std::max(1, linesPerPage));
  return static_cast<int>((records + lines - 1) / lines);
}

PrintList BuildLogList(const LogRunInput& in, int linesPerPage, Progress& progress) {
  PrintList list(in.options.Dup);
  // The remainder maps print modes 10–13 onto 0–3.
  const int mode = in.mode % kLogPrintModes;
  const int count = static_cast<int>(in.log.Count());
  auto offer = [&](TLogItem* r) {
    if (PassesFilter(*r, in.options)) list.Add(LogSortKey(*r, in.options.Sort), r);
  };
  if (mode == LogTest) {
    const std::size_t page = static_cast<std::size_t>(std::max(1, linesPerPage));
    // Walks back from the last QSO and stops once the list holds one page's worth.
    for (int i = count - 1; i >= 0 && list.Count() < page; --i) offer(in.log.Get(i));
    return list;
  }
  const bool selected = mode == LogSelected || mode == LogSelectedNot;
  // The item limit applies only to the selection modes with CheckMaxItems. Otherwise the limit is
  // the largest size_t, so the walk never stops early.
  const std::size_t most = selected && in.options.CheckMaxItems
                               ? static_cast<std::size_t>(std::max(1, in.options.MaxItems))
                               : static_cast<std::size_t>(-1);
  WalkPositions(in.log, in.options.StartPos, in.options.EndPos, progress, [&](TLogItem* r) {
    if (!selected || TemplateSelects(in.templ, *r, mode == LogSelectedNot)) offer(r);
    // The callback's result tells WalkPositions whether to go on.
    return list.Count() < most;
  });
  return list;
}

DisplayList ComposeLogPages(const std::vector<TLogItem*>& records, const PrintLayout& layout,
                            const PrintStation& station, const PageMetrics& page,
                            const DateTime& now, StoppableProgress& progress) {
  DisplayList doc;
  const int total = TotalPages(records.size(), LinesOf(layout));
  LogPageWriter writer(doc, layout, station, page, now, total);
  writer.Painter().BeginDoc(SJ("RezezA98- ﾛｸﾞ印刷(") +
                            msg::PathText(msg::FileNameOf(layout.LoadFileName)) + ")");
  // Progress is shown as the index of the last record drawn, from 0 to size − 1.
  progress.start(SJ("レポートの準備"), 0, static_cast<int>(records.size()) - 1);
  progress.offerStop();
  std::size_t next = 0;
  // The stop request is checked before each page, so a stopped run keeps only the whole pages
  // drawn so far.
  while (next < records.size() && !progress.stopRequested()) {
    next = writer.Page(records, next);
    progress.progress(static_cast<int>(next) - 1);
    // A new page is started only when records remain, so no blank page trails the document.
    if (next < records.size()) writer.Painter().NewPage();
  }
  progress.hide();
  doc.EndDoc();
  return doc;
}

RunOutcome RunLog(const LogRunInput& in, const PrintLayout& layout, const PrintStation& station,
                  PrintServices& s) {
  if (!layout.HasContent()) return RunOutcome::NoLayout;
  PrintList list = BuildLogList(in, LinesOf(layout), s.progress);
  // This check comes after the list is built, so the log is walked even for a layout without
  // columns.
  if (layout.Columns.empty()) {
    s.prompter.message(MsgType::Error, MsgButtons::Ok,
                       SJ("ログ印刷に必要なコマンドが配置されていません。"));
    return RunOutcome::NoLayout;
  }
  if (list.Empty()) {
    s.prompter.message(MsgType::Information, MsgButtons::Ok, SJ("印刷するデータがありません。"));
    return RunOutcome::NothingToPrint;
  }
  const std::vector<TLogItem*>& records = list.Sorted();
  const int total = TotalPages(records.size(), LinesOf(layout));
  const bool toPrinter = in.mode >= kLogPrintModes;
  std::optional<PageRange> range;
  if (toPrinter) {
    // The printer path asks for the page range before composing; cancelling there draws nothing.
    range = s.target.ChoosePages(total);
    if (!range) return RunOutcome::Cancelled;
  }
  const DisplayList doc =
      ComposeLogPages(records, layout, station, s.target.Metrics(), s.clock.now(), s.progress);
  if (s.progress.stopRequested()) return RunOutcome::Stopped;
  if (!toPrinter) {
    s.target.Preview(doc);
    return RunOutcome::Previewed;
  }
  return OutcomeOf(SendPages(s, doc, *range, SJ("ログ印刷")));
}

}  // namespace zurozi::printing
