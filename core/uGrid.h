// The program grid: the current program, one row per figure, a column per output and one for durations.
// The grid is more than a view: playback reads the output states of the figure it sends from the
// cells ("*" is on) and the figure count from the row count.
//
// Layout: row 0 is the header ("-", "1".."32", "Durée"); rows 1..n are figures 1..n; one blank
// trailing row follows the last figure. Column 0 holds the figure number, columns 1..32 the outputs,
// column 33 the duration. The grid never holds more than 999 figures.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "uColors.h"

// Told of every change, so that a view can follow the grid; each notice does nothing unless a view
// overrides it.
class IGridListener {
 public:
  virtual ~IGridListener() = default;
  virtual void GridBeginReset() {}
  virtual void GridEndReset() {}
  virtual void GridBeginInsertRows(int /*First*/, int /*Last*/) {}
  virtual void GridEndInsertRows() {}
  virtual void GridBeginRemoveRows(int /*First*/, int /*Last*/) {}
  virtual void GridEndRemoveRows() {}
  virtual void GridCellChanged(int /*Col*/, int /*Row*/) {}
  virtual void GridCurrentChanged(int /*Col*/, int /*Row*/) {}
};

class TGridProg {
 public:
  static constexpr int ColCount = 34;
  static constexpr int ColDuration = 33;
  static constexpr int MaxFigures = 999;

  TGridProg();

  int RowCount() const { return static_cast<int>(FRows.size()); }
  // Figure rows: the row count less the header and the trailing row.
  int FigureRows() const { return RowCount() - 2; }
  // The text of a cell; empty outside the grid.
  const QString& Cells(int Col, int Row) const;
  void SetCells(int Col, int Row, const QString& Text);
  bool CellOn(int Col, int Row) const;

  // The current cell.
  int Row() const { return FRow; }
  int Col() const { return FCol; }
  void SetCurrent(int Col, int Row);

  // Row operations on the raw rows (no renumbering).
  void InsertRowAt(int Row);
  void RemoveRowAt(int Row);
  void AppendRow();
  // Back to the header row and one blank row.
  void Clear();

  // Changes between BeginUpdate and EndUpdate reach the listener as one reset.
  void BeginUpdate();
  void EndUpdate();

  void SetListener(IGridListener* Listener) { FListener = Listener; }

 private:
  using TRow = std::array<QString, ColCount>;
  std::vector<TRow> FRows;
  int FRow = 1;
  int FCol = 1;
  int FUpdating = 0;
  IGridListener* FListener = nullptr;

  bool Notify() const { return FListener && FUpdating == 0; }
  void ClampCurrent();
};

extern TGridProg GridProg;

// Grid operations.
void Grid_Init();
void Grid_AddRow();
void Grid_ToProg(int IProg);
// A toggle, an edit or a row command on the trailing row would create figure 1000.
inline bool Grid_Full() { return GridProg.FigureRows() >= TGridProg::MaxFigures; }

// Reads a duration cell: blanks ignored, empty or "-" read 0, a decimal part is rounded; false for
// any other text.
bool Grid_ReadDuration(const QString& Text, int32_t& Value);

