/*
 * Builds the objects the printing tests share: one design context for the whole run, text items at
 * a given spot, records with a fixed date and start time, and the page texts of a display list in
 * UTF-8.
 */
#include "PrintingFixtures.h"

#include "text/Cp932Convert.h"

namespace zurozi::testing {

const printing::DesignContext& TestDesign() {
  // Static, so the pointer kept in the context outlives each call.
  static const FixedWidthMeasurer measurer;
  static const printing::DesignContext ctx{"JA1ZZZ", {2026, 12, 12, 21, 30, 0}, {}, &measurer};
  return ctx;
}

std::unique_ptr<printing::TPrnCommand> TextItem(int n, int left, int top) {
  auto item = printing::TPrnCommand::Create(n, printing::KindText, TestDesign());
  item->Left = left;
  item->Top = top;
  return item;
}

std::unique_ptr<TLogItem> Qso(const std::string& call, std::uint16_t route,
                              const std::string& manager) {
  auto r = std::make_unique<TLogItem>();
  r->Call = call;
  r->QslRoute = route;
  r->Manager = manager;
  r->Date = "2024-05-03";
  r->StaTime = "10:15";
  return r;
}

std::vector<std::vector<std::string>> PageTextsUtf8(const printing::DisplayList& doc) {
  std::vector<std::vector<std::string>> pages;
  for (const auto& page : doc.Pages()) {
    pages.emplace_back();
    // Page texts are CP932; converting them lets the tests compare against UTF-8 literals.
    for (const auto& t : printing::PageTexts(page)) pages.back().push_back(text::Cp932ToUtf8(t));
  }
  return pages;
}

}  // namespace zurozi::testing
