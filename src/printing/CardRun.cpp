#include "printing/CardRun.h"

#include <algorithm>

#include "common/Messages.h"
#include "printing/DesignUnits.h"
#include "printing/ItemPainter.h"
#include "logstore/SortKeys.h"
#include "printing/RenderCommand.h"
#include "printing/RunSelection.h"
#include "text/Cp932Convert.h"

namespace zurozi::printing {

namespace {

// Whether a normal, selected or negated run takes the record.
bool TakesRecord(const TLogItem& r, const CardRunOptions& o) {
  if (o.AllPrint) return !o.NotPrintNoQSL || r.QslRoute != RouteNoQsl;
  return (r.QslFlags & (QslSent | QslDeleted)) == 0 && r.QslRoute != RouteNoQsl;
}

void DrawCard(ItemPainter& painter, const TLogItem& record, const PrintLayout& layout,
              const RenderContext& ctx) {
  painter.Shapes(layout);
  painter.Images(layout);
  for (const auto& item : layout.Items)
    if (item->Kind == KindText) painter.TextLines(*item, PrintedValue(record, *item, ctx));
}

}  // namespace

std::string CardKey(const TLogItem& r) {
  if (r.QslRoute == RouteDirect) return "0" + CallSortKey(r.Call);
  return "1" + CallSortKey(r.QslRoute == RouteManager ? r.Manager : r.Call);
}

PrintList BuildCardList(const CardRunInput& in, Progress& progress) {
  PrintList list;
  if (in.mode == CardTest || in.mode == CardOneShot) {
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
                         const PageMetrics& page, Progress& progress) {
  DisplayList doc;
  ItemPainter painter(doc, MmToDesignUnits(layout.PrintOffsetX) - page.offsetX,
                      MmToDesignUnits(layout.PrintOffsetY) - page.offsetY);
  painter.BeginDoc(SJ("RezezA98- ｶｰﾄﾞ印刷(") + msg::PathText(msg::FileNameOf(layout.LoadFileName)) + ")");
  const RenderContext ctx{station, LayoutUse::Card, options.PrintZero};
  const int n = static_cast<int>(records.size());
  progress.start(SJ("カード印刷"), 0, n - 1);
  for (int i = 0; i < n; ++i) {
    progress.progress(i);
    DrawCard(painter, *records[options.DownOrder ? n - 1 - i : i], layout, ctx);
    if (i < n - 1) painter.NewPage();
  }
  progress.hide();
  doc.EndDoc();
  return doc;
}

RunOutcome RunCards(const CardRunInput& in, const PrintLayout& layout, const PrintStation& station,
                    PrintServices& s) {
  PrintList list = BuildCardList(in, s.progress);
  if (list.Empty()) {
    s.prompter.message(MsgType::Information, MsgButtons::Ok, SJ("カードはすべて発送済みです。"));
    return RunOutcome::NothingToPrint;
  }
  if (layout.Items.empty()) return RunOutcome::NoLayout;
  const std::vector<TLogItem*>& records = list.Sorted();
  const auto range = s.target.ChoosePages(static_cast<int>(records.size()));
  if (!range) return RunOutcome::Cancelled;
  const DisplayList doc =
      ComposeCards(records, layout, station, in.options, s.target.Metrics(), s.progress);
  RunOutcome outcome = RunOutcome::Printed;
  if (s.prompter.message(MsgType::Confirmation, MsgButtons::YesNo, SJ("プレビューしますか？")) ==
      Answer::Yes) {
    s.target.Preview(doc);
    outcome = RunOutcome::Previewed;
  } else {
    s.waitBox.show(SJ("カード印刷"));
    s.target.Print(doc, *range);
    s.waitBox.hide();
  }
  if (in.mode != CardTest &&
      s.prompter.message(MsgType::Confirmation, MsgButtons::YesNo,
                         SJ("ｶｰﾄﾞ発送ﾏｰｸをつけますか？")) == Answer::Yes) {
    for (TLogItem* r : records) r->QslFlags |= QslSent;
    in.log.SetModified(true);
    if (in.marksChanged) in.marksChanged();
  }
  return outcome;
}

}  // namespace zurozi::printing
