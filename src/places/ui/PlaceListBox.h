// The owner-drawn list of the place-name list form: one line per entry, its number, name and
// band marks in a fixed-pitch font, drawn from the entry itself when it comes into view, so
// a list of thousands of entries fills at once.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <vector>

#include "places/TJccList.h"

namespace zurozi::ui {

class PlaceListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  void SetPairs(std::vector<TJccPair> pairs);
  const std::vector<TJccPair>& Pairs() const { return pairs_; }
  TJccItem* Entry(int row) const;

  // The maintenance's changes, row by row (rows in range; the caller checks them).
  void Insert(int row, TJccPair pair);
  void Remove(int row);
  // The entry at `from` ends at `to`, the rows between close up.
  void Move(int from, int to);
  // The entry of this row was edited: its sort key follows its number, its line is redrawn.
  void EntryChanged(int row);

  int rowCount(const QModelIndex& parent = {}) const override;
  // The display text is the drawn line.
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<TJccPair> pairs_;
};

class PlaceListBox : public QListView {
  Q_OBJECT

 public:
  explicit PlaceListBox(QWidget* parent = nullptr);

  PlaceListModel& Model() const { return *model_; }
  // The width of one half-width character of the list's font (fractional: a fixed-pitch
  // face at a point size need not be a whole number of pixels wide).
  qreal CharWidth() const;
  // Where column n of a line starts, from the text's left edge.
  int ColumnX(int column) const;
  // The offset of a line's text from the list's left edge: the frame and 2 pixels.
  int TextLeft() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void TakeFontMetrics();

  PlaceListModel* model_;
};

}  // namespace zurozi::ui
