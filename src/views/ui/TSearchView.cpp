/*
 * Keeps the search results as a vector of record pointers behind the grid's row source. Showing,
 * clearing or dropping results replaces that vector, resets the model and then places the current
 * row, so the grid never reads the old vector after a reset.
 */
#include "views/ui/TSearchView.h"

#include "platform/QtText.h"

namespace zurozi::ui {

// The results as the grid's rows.
class TSearchView::Rows : public LogRowSource {
 public:
  std::size_t Count() const override { return records.size(); }
  TLogItem* Record(std::size_t index) const override {
    // An index past the results gives null rather than reading beyond the vector.
    return index < records.size() ? records[index] : nullptr;
  }
  std::vector<TLogItem*> records;
};

namespace {

QString NoResultsCaption() { return QString::fromUtf8("検索結果"); }

}  // namespace

TSearchView::TSearchView(TLog& log, ColumnOrder& order, QString iniPath, QWidget* parent)
    : LogGridForm(log, order, std::make_unique<Rows>(), QStringLiteral("SearchView"),
                  std::move(iniPath), parent),
      rows_(static_cast<Rows&>(RowSource())) {
  setWindowTitle(NoResultsCaption());
}

TSearchView::~TSearchView() = default;

const std::vector<TLogItem*>& TSearchView::Results() const { return rows_.records; }

std::vector<const TLogItem*> TSearchView::ResultRecords() const {
  return {rows_.records.begin(), rows_.records.end()};
}

void TSearchView::ShowResults(std::vector<TLogItem*> records, const std::string& caption,
                              CurrentRow current) {
  rows_.records = std::move(records);
  Model().Reset();
  const int count = static_cast<int>(Model().RecordCount());
  // With 3 results, LastResult makes row 3 current and NewEntry row 4. With none, row 1, the
  // new-entry row, is current either way.
  Grid().SetRow(current == CurrentRow::NewEntry || count == 0 ? count + 1 : count);
  setWindowTitle(FromSj(caption));
}

void TSearchView::ClearResults() {
  setWindowTitle(NoResultsCaption());
  DropResults();
}

void TSearchView::DropResults() {
  rows_.records.clear();
  Model().Reset();
  Grid().SetRow(1);
}

}  // namespace zurozi::ui
