/*
 * Builds the log list window over the whole log and keeps the grid's place in the settings file.
 * It lets the operator jump the current row to a typed number, the top or the end, and returns to
 * the new-entry row when records are rebuilt. Every jump treats the last row, RowCount() - 1, as
 * the new-entry row.
 */
#include "views/ui/TLogView.h"

#include <charconv>
#include <optional>

#include "common/Interaction.h"
#include "text/Cp932Bytes.h"
#include "text/Cp932Convert.h"

namespace zurozi::ui {

namespace {

// The text of an input box as a whole integer (blanks around it allowed); nothing otherwise.
std::optional<long long> WholeNumber(const std::string& text) {
  const std::string trimmed = text::TrimSpaces(text);
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  // from_chars takes no leading '+', so it is skipped here: " +12 " trims to "+12" and gives 12.
  if (first != last && *first == '+') ++first;
  long long value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  // An empty text or a lone "+" gives nothing, as do trailing characters ("12a") and a number
  // beyond long long.
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

}  // namespace

TLogView::TLogView(TLog& log, ColumnOrder& order, QString iniPath, QWidget* parent)
    : LogGridForm(log, order, std::make_unique<TLogRows>(log), QStringLiteral("LogView"),
                  std::move(iniPath), parent) {
  setWindowTitle(QString::fromUtf8("交信記録一覧"));
}

TLogView::~TLogView() = default;

void TLogView::ReadOwnKeys(const ProfileFile& ini, const std::string& section) {
  Grid().ReadPlace(ini, section);
}

void TLogView::WriteOwnKeys(ProfileFile& ini, const std::string& section) const {
  Grid().WritePlace(ini, section);
}

void TLogView::RecordsRebuilt() {
  Model().Reset();
  Grid().SetRow(Grid().RowCount() - 1);
}

void TLogView::JumpToNumber(Prompter& prompter) {
  const std::optional<std::string> answer = prompter.input(SJ("ジャンプ先番号"), "", "");
  if (!answer) return;
  const std::optional<long long> number = WholeNumber(*answer);
  if (!number) return;
  const long long last = Grid().RowCount() - 1;
  // With 101 rows, last is 100. An answer of 250 lands on row 100, and -3 or 0 lands on row 1.
  Grid().SetRow(static_cast<int>(*number > 0 ? std::min(*number, last) : 1));
}

void TLogView::JumpToTop() { Grid().SetRow(1); }
void TLogView::JumpToEnd() { Grid().SetRow(Grid().RowCount() - 1); }

}  // namespace zurozi::ui
