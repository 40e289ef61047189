// The page of past QSOs: the earlier QSOs with the call sign typed, in a log grid of the 33
// columns in the shared column order, the memo of the QSO selected in it under "メモ", and
// its card images under "画像メモ", shown only.
#pragma once

#include <QWidget>
#include <cstddef>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QSplitter;

namespace zurozi {
class ColumnOrder;
class StatusPanel;
class TLog;
}  // namespace zurozi

namespace zurozi::ui {

class CardImageArea;
struct CardAreaServices;
class DrawGrid;
class PastQsoModel;

class PastQsoPage : public QWidget {
  Q_OBJECT

 public:
  PastQsoPage(const TLog& log, ColumnOrder& order, StatusPanel& status,
              const CardAreaServices& cardServices, QWidget* parent = nullptr);
  ~PastQsoPage() override;

  DrawGrid& Grid() const { return *grid_; }
  QPlainTextEdit* Memo() const { return memo_; }
  CardImageArea& Cards() const { return *cards_; }

  // The past QSOs by log position, in log order. The grid gets one row per QSO (at least one
  // empty row) with the latest selected and its memo shown; the same list again changes
  // nothing, so that the row the operator chose stays.
  void ShowPast(const std::vector<std::size_t>& positions);
  // The records may have changed in place, or the shared column order: lay out and repaint.
  void Repaint();
  // Records were added, removed or reordered: what the page shows is let go (the records
  // it showed may be gone); the next ShowPast shows its list afresh.
  void Forget();
  // The heights of the grid and the memo ("Splitter1", "Splitter4") and of the image area
  // ("Splitter6"), and the width of the card list ("Splitter5").
  struct Sizes {
    int grid, memo, cardList, image;
  };
  Sizes PaneSizes() const;
  void SetPaneSizes(const Sizes& sizes);

 signals:
  // The operator dragged a column: the shared order has changed and every grid must follow.
  void ColumnOrderChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowMemoOfRow(int row);
  void ApplyPaneSizes();

  const TLog& log_;
  ColumnOrder& order_;
  StatusPanel& status_;
  std::unique_ptr<PastQsoModel> model_;
  DrawGrid* grid_;
  QPlainTextEdit* memo_;
  QSplitter* panes_;
  CardImageArea* cards_;
  std::vector<std::size_t> positions_;
  std::ptrdiff_t shown_ = -1;  // log position of the QSO whose memo is shown
  // The sizes wanted, applied when the page is first shown: a page never shown keeps them.
  Sizes wanted_{};
  bool shownOnce_ = false;
};

}  // namespace zurozi::ui
