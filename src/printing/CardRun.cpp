/*
 * Builds and prints a QSL card run. BuildCardList walks the log between StartPos and EndPos,
 * keeping the records that TakesRecord accepts and, in the selected modes, the template accepts;
 * test and one-shot runs take only the single record. RunCards then asks for the pages and has
 * ComposeCards draw one card per page. It sends the document to preview or printer and maps the
 * pages that went out back to records through RecordsOnPages, so that only those records can get
 * the card-sent flag.
 */
#include "printing/CardRun.h"

#include <algorithm>

#include "common/Messages.h"
#include "printing/DesignUnits.h"
#include "printing/ItemPainter.h"
#include "printing/PageOutput.h"
#include "logstore/SortKeys.h"
#include "printing/RenderCommand.h"
#include "printing/RunSelection.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

// Whether a normal, selected or negated run takes the record.
bool TakesRecord(const TLogItem& r, const CardRunOptions& o) {
  // With AllPrint, sent and deleted records print too, and no-QSL records print only when
  // NotPrintNoQSL is off. Without AllPrint, no-QSL records are always left out, whatever
  // NotPrintNoQSL says.
  if (o.AllPrint) return !o.NotPrintNoQSL || r.QslRoute != RouteNoQsl;
  return (r.QslFlags & (QslSent | QslDeleted)) == 0 && r.QslRoute != RouteNoQsl;
}

void DrawCard(ItemPainter& painter, const TLogItem& record, const PrintLayout& layout,
              const RenderContext& ctx) {
  // Shapes and images go down before the text, so text items print over them.
  painter.Shapes(layout);
  painter.Images(layout);
  for (const auto& item : layout.Items)
    if (item->Kind == KindText) painter.TextLines(*item, PrintedValue(record, *item, ctx));
}

}  // namespace

std::string CardKey(const TLogItem& r) {
  // Direct cards are keyed on the record's own call. The others use the manager's call when routed
  // via a manager. The leading "0" or "1" keeps direct cards apart from the rest, and ahead of
  // them in byte order.
  if (r.QslRoute == RouteDirect) return "0" + CallSortKey(r.Call);
  return "1" + CallSortKey(r.QslRoute == RouteManager ? r.Manager : r.Call);
}

PrintList BuildCardList(const CardRunInput& in, Progress& progress) {
  PrintList list;
  if (in.mode == CardTest || in.mode == CardOneShot) {
    // A null single record leaves the list empty, which RunCards reports as nothing to print.
    if (in.single) list.Add("", in.single);
    return list;
  }
  const bool selected = in.mode == CardSelected || in.mode == CardSelectedNot;
  WalkPositions(in.log, in.options.StartPos, in.options.EndPos, progress, [&](TLogItem* r) {
    if (TakesRecord(*r, in.options) &&
        (!selected || TemplateSelects(in.templ, *r, in.mode == CardSelectedNot)))
      list.Add(CardKey(*r), r);
    return true;
  });
  return list;
}

DisplayList ComposeCards(const std::vector<TLogItem*>& records, const PrintLayout& layout,
                         const PrintStation& station, const CardRunOptions& options,
                         const PageMetrics& page, StoppableProgress& progress) {
  DisplayList doc;
  ItemPainter painter(doc, MmToDesignUnits(layout.PrintOffsetX) - page.offsetX,
                      MmToDesignUnits(layout.PrintOffsetY) - page.offsetY);
  painter.BeginDoc(SJ("RezezA98- ｶｰﾄﾞ印刷(") + msg::PathText(msg::FileNameOf(layout.LoadFileName)) + ")");
  const RenderContext ctx{station, LayoutUse::Card, options.PrintZero};
  const int n = static_cast<int>(records.size());
  // From RunCards, n is at least 1, because an empty list returns earlier; so the range 0 to n − 1
  // is never inverted.
  progress.start(SJ("カード印刷"), 0, n - 1);
  progress.offerStop();
  for (int i = 0; i < n && !progress.stopRequested(); ++i) {
    progress.progress(i);
    // With DownOrder and n = 3, page 0 draws record 2 and page 2 draws record 0.
    DrawCard(painter, *records[options.DownOrder ? n - 1 - i : i], layout, ctx);
    // There is no page break after the last card, so the document has exactly one page per card
    // drawn.
    if (i < n - 1) painter.NewPage();
  }
  progress.hide();
  doc.EndDoc();
  return doc;
}

std::vector<TLogItem*> RecordsOnPages(const std::vector<TLogItem*>& records, bool downOrder,
                                      const std::vector<PageRange>& pages) {
  const int n = static_cast<int>(records.size());
  std::vector<bool> sent(records.size(), false);
  for (const PageRange& range : pages) {
    const PageRange r = ClampRange(range, n);
    // Page numbers are 1-based: with n = 5, page 1 marks index 0, or index 4 with DownOrder.
    // Overlapping ranges set the same flag, so each record is taken once.
    for (int p = r.from; p <= r.to; ++p) sent[static_cast<std::size_t>(downOrder ? n - p : p - 1)] = true;
  }
  std::vector<TLogItem*> result;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (sent[i]) result.push_back(records[i]);
  return result;
}

RunOutcome RunCards(const CardRunInput& in, const PrintLayout& layout, const PrintStation& station,
                    PrintServices& s) {
  PrintList list = BuildCardList(in, s.progress);
  if (list.Empty()) {
    s.prompter.message(MsgType::Information, MsgButtons::Ok, SJ("カードはすべて発送済みです。"));
    return RunOutcome::NothingToPrint;
  }
  // openLayout may fill the layout, so the layout is checked for emptiness again before giving up.
  if (layout.Items.empty() && in.openLayout) in.openLayout();
  if (layout.Items.empty()) return RunOutcome::NoLayout;
  const std::vector<TLogItem*>& records = list.Sorted();
  const auto range = s.target.ChoosePages(static_cast<int>(records.size()));
  if (!range) return RunOutcome::Cancelled;
  const DisplayList doc =
      ComposeCards(records, layout, station, in.options, s.target.Metrics(), s.progress);
  // A stopped composition neither previews nor prints, and no marks are offered.
  if (s.progress.stopRequested()) return RunOutcome::Stopped;
  RunOutcome outcome = RunOutcome::Printed;
  std::vector<PageRange> sent;
  if (s.prompter.message(MsgType::Confirmation, MsgButtons::YesNo, SJ("プレビューしますか？")) ==
      Answer::Yes) {
    // Preview yields the ranges sent from the preview; an empty result leaves nothing to mark.
    sent = s.target.Preview(doc);
    outcome = RunOutcome::Previewed;
  } else {
    const SendResult result = SendPages(s, doc, *range, SJ("カード印刷"));
    // Any result other than Sent ends the run here, before the card-sent question.
    if (result != SendResult::Sent) return OutcomeOf(result);
    sent.push_back(*range);
  }
  // Only the cards that went to the printer are marked, and the question comes only when
  // at least one did.
  const std::vector<TLogItem*> printedRecords = RecordsOnPages(records, in.options.DownOrder, sent);
  if (in.mode != CardTest && !printedRecords.empty() &&
      s.prompter.message(MsgType::Confirmation, MsgButtons::YesNo,
                         SJ("ｶｰﾄﾞ発送ﾏｰｸをつけますか？")) == Answer::Yes) {
    for (TLogItem* r : printedRecords) r->QslFlags |= QslSent;
    in.log.SetModified(true);
    if (in.marksChanged) in.marksChanged();
  }
  return outcome;
}

}  // namespace zurozi::printing
