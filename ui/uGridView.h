// The program grid on screen: a table view over the grid data.
// Row 0 of the data is the horizontal header and column 0 the vertical header; data row r, column c
// is view row r-1, column c-1.
#pragma once

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "uEditCmds.h"
#include "uGrid.h"

class TGridModel : public QAbstractTableModel, public IGridListener {
  Q_OBJECT
 public:
  explicit TGridModel(QObject* Parent = nullptr);
  ~TGridModel() override;

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role) const override;
  bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;

  // IGridListener
  void GridBeginReset() override;
  void GridEndReset() override;
  void GridBeginInsertRows(int First, int Last) override;
  void GridEndInsertRows() override;
  void GridBeginRemoveRows(int First, int Last) override;
  void GridEndRemoveRows() override;
  void GridCellChanged(int Col, int Row) override;
  void GridCurrentChanged(int Col, int Row) override;

 Q_SIGNALS:
  void CurrentCellChanged(int Col, int Row);
};

class TGridView : public QTableView {
  Q_OBJECT
 public:
  explicit TGridView(QWidget* Parent = nullptr);
  TGridModel* GridModel() const { return FModel; }
  // Moves the view's current cell to the grid's current cell.
  void FollowCurrent(int Col, int Row);
  // The grid's data row and column of a view index.
  static int DataRow(const QModelIndex& I) { return I.row() + 1; }
  static int DataCol(const QModelIndex& I) { return I.column() + 1; }

 Q_SIGNALS:
  // A user action changed the shared state: the window redraws.
  void StateChanged();

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  bool eventFilter(QObject* Object, QEvent* Event) override;
  void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;

 private:
  // The duration column as wide as the design wants, narrower when the window lacks room, never
  // narrower than its title and a five-digit duration.
  void FitDurationColumn();
  int DurationMinWidth() const;
  void UpdateCorner();

  TGridModel* FModel;
  QAbstractButton* FCorner = nullptr;
  bool FFollowing = false;
};
