/*
 * Records drawing operations page by page. A drawing call made before BeginDoc opens a first page,
 * so no operation is dropped.
 */
#include "printing/DisplayList.h"

namespace zurozi::printing {

void DisplayList::BeginDoc() {
  // Drops every page of an earlier document, so one list can record a new document.
  pages_.clear();
  pages_.emplace_back();
  ended_ = false;
}

void DisplayList::NewPage() { pages_.emplace_back(); }

void DisplayList::Add(DrawOp op) {
  if (pages_.empty()) pages_.emplace_back();
  pages_.back().ops.push_back(std::move(op));
}

std::vector<std::string> PageTexts(const DisplayPage& page) {
  std::vector<std::string> texts;
  for (const DrawOp& op : page.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
  return texts;
}

}  // namespace zurozi::printing
