// The program grid: the current program shown as one row per figure, one column per output and a
// duration column. The grid is more than a view: playback reads the output states of the figure it
// sends from the cells ("*" is on) and the figure count from the row count.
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

// Told of every change, so that a view can follow the grid.
class IGridListener {
 public:
  virtual ~IGridListener() = default;
  virtual void GridBeginReset() = 0;
  virtual void GridEndReset() = 0;
  virtual void GridBeginInsertRows(int First, int Last) = 0;
  virtual void GridEndInsertRows() = 0;
  virtual void GridBeginRemoveRows(int First, int Last) = 0;
  virtual void GridEndRemoveRows() = 0;
  virtual void GridCellChanged(int Col, int Row) = 0;
  virtual void GridCurrentChanged(int Col, int Row) = 0;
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
void Grid_InsertRow();
void Grid_DeleteRow();
void Grid_FromProg(int IProg);
void Grid_ToProg(int IProg);
void Figure_Refresh(int IFigure);
// The first edit of the shown program, when it is not loaded, loads it (keeping names the user
// gave) and names it as a new program.
void Grid_LoadCurrentForEdit();

// Reads a duration cell: blanks ignored, empty or "-" read 0, a decimal part is rounded; false for
// any other text.
bool Grid_ReadDuration(const QString& Text, int32_t& Value);

// Editing events of the grid.
void GridProgClickCell(int Row, int Col, bool RealClick);
void GridProgKeyDown(int Key);            // Qt::Key value, for the current cell, before the grid moves
void GridProgCellChanging(int Col, int Row);  // the cursor moves to (Col, Row)
bool GridProgCanEditCell(int Row, int Col);
// An edit of a duration cell ended with Text; false when the text was refused.
bool GridProgEditingDone(int Row, const QString& Text);

// Row commands.
void ActGridFigureInsertExecute();
void ActGridFigureAddExecute();
void ActGridFigureDelExecute();

// Cell colours (background and text); Default means the toolkit's own.
constexpr TColor clDefault = 0xFF000000;
struct TCellColors {
  TColor Background = clDefault;
  TColor Text = clDefault;
};
TCellColors GridProgGetCellColor(int Row, int Col);
