// The grid model: cells, rows, the current cell, and the copy between a program and the grid.
#include "uGrid.h"

#include <algorithm>
#include <cmath>

#include "uProgs.h"
#include "uRes.h"

TGridProg GridProg;

namespace {

// A shared empty text, so that Cells can return a reference for a cell outside the grid.
const QString EmptyText;


}  // namespace

// ---- TGridProg ----

TGridProg::TGridProg() { Clear(); }

const QString& TGridProg::Cells(int Col, int Row) const {
  if (Col < 0 || Col >= ColCount || Row < 0 || Row >= RowCount()) return EmptyText;
  return FRows[static_cast<size_t>(Row)][static_cast<size_t>(Col)];
}

// Cells outside the grid are ignored, and writing the text a cell already holds sends no notice.
void TGridProg::SetCells(int Col, int Row, const QString& Text) {
  if (Col < 0 || Col >= ColCount || Row < 0 || Row >= RowCount()) return;
  QString& Cell = FRows[static_cast<size_t>(Row)][static_cast<size_t>(Col)];
  if (Cell == Text) return;
  Cell = Text;
  if (Notify()) FListener->GridCellChanged(Col, Row);
}

bool TGridProg::CellOn(int Col, int Row) const { return Cells(Col, Row) == rsGridOn; }

void TGridProg::SetCurrent(int Col, int Row) {
  const int OldCol = FCol, OldRow = FRow;
  FCol = Col;
  FRow = Row;
  // The cursor never stays on the header row or outside the columns; a notice goes out only when
  // the clamped position differs from the old one.
  ClampCurrent();
  if ((FCol != OldCol || FRow != OldRow) && Notify()) FListener->GridCurrentChanged(FCol, FRow);
}

void TGridProg::ClampCurrent() {
  // Rows 1..RowCount-1, so the trailing row can be current; with only the header and one blank
  // row, the row is 1.
  FRow = std::clamp(FRow, 1, std::max(1, RowCount() - 1));
  FCol = std::clamp(FCol, 0, ColCount - 1);
}

void TGridProg::InsertRowAt(int Row) {
  // Row 0 is the header, so insertion is at row 1 at the earliest; RowCount puts the new blank row
  // after the trailing one.
  Row = std::clamp(Row, 1, RowCount());
  if (Notify()) FListener->GridBeginInsertRows(Row, Row);
  FRows.insert(FRows.begin() + Row, TRow{});
  if (Notify()) FListener->GridEndInsertRows();
}

void TGridProg::RemoveRowAt(int Row) {
  // The header row can't be removed; a removal can leave the cursor past the end, so it is clamped
  // and the move announced.
  if (Row < 1 || Row >= RowCount()) return;
  if (Notify()) FListener->GridBeginRemoveRows(Row, Row);
  FRows.erase(FRows.begin() + Row);
  if (Notify()) FListener->GridEndRemoveRows();
  const int OldRow = FRow;
  ClampCurrent();
  if (FRow != OldRow && Notify()) FListener->GridCurrentChanged(FCol, FRow);
}

void TGridProg::AppendRow() { InsertRowAt(RowCount()); }

void TGridProg::Clear() {
  if (Notify()) FListener->GridBeginReset();
  // Two rows, the header and the blank trailing row, so FigureRows is 0.
  FRows.assign(2, TRow{});
  TRow& Header = FRows[0];
  Header[0] = rsGridHeaderFirst;
  for (int K = 1; K <= OutCount; ++K) Header[static_cast<size_t>(K)] = QString::number(K);
  Header[ColDuration] = rsGridHeaderDuration;
  FRow = 1;
  FCol = 1;
  if (Notify()) FListener->GridEndReset();
}

void TGridProg::BeginUpdate() {
  // Only the outermost BeginUpdate starts a reset; Notify stays false while FUpdating is above 0,
  // so the notices inside are held back.
  if (FUpdating++ == 0 && FListener) FListener->GridBeginReset();
}

void TGridProg::EndUpdate() {
  // The last EndUpdate ends the reset, so a view rereads the whole grid once.
  if (--FUpdating == 0 && FListener) FListener->GridEndReset();
}

// ---- Grid operations ----

void Grid_Init() {
  GridProg.BeginUpdate();
  GridProg.Clear();
  GridProg.EndUpdate();
}

void Grid_AddRow() {
  if (Grid_Full()) return;
  GridProg.AppendRow();
  // After appending, the old trailing row at RowCount-2 is the new figure: with 2 rows before, row
  // 1 becomes figure 1 and is numbered "1".
  const int Numbered = GridProg.RowCount() - 2;
  GridProg.SetCells(0, Numbered, QString::number(Numbered));
}

void Grid_ToProg(int IProg) {
  if (!Prog_InRange(IProg)) return;
  Prog_ClearFigures(IProg);
  TProg& P = ProgBank.Progs[IProg];
  // The figures are already cleared, so an unloaded program is left with none in use.
  if (!P.Loaded) return;
  const int Last = std::min(GridProg.FigureRows(), FigureCount);
  for (int R = 1; R <= Last; ++R) {
    TFigure& F = P.Figures[R];
    F.Used = true;
    for (int K = 1; K <= OutCount; ++K) F.Outs[K] = GridProg.CellOn(K, R);
    // A cell still holding refused text keeps the figure's previous duration.
    int32_t Duration;
    if (Grid_ReadDuration(GridProg.Cells(TGridProg::ColDuration, R), Duration)) F.Duration = Duration;
  }
}

bool Grid_ReadDuration(const QString& Text, int32_t& Value) {
  const QString T = Text.trimmed();
  // "  - " reads 0; "12" reads 12 through the integer path; an integer beyond the int32 range is
  // refused, not cut.
  if (T.isEmpty() || T == QLatin1String("-")) {
    Value = 0;
    return true;
  }
  bool Ok = false;
  const qlonglong I = T.toLongLong(&Ok);
  if (Ok) {
    if (I < INT32_MIN || I > INT32_MAX) return false;
    Value = static_cast<int32_t>(I);
    return true;
  }
  // A number with a decimal part, written with a point or a comma, is rounded.
  QString D = T;
  // "2,5" becomes "2.5" and rounds to 3 (halves round away from zero); "12.4" gives 12.
  D.replace(QLatin1Char(','), QLatin1Char('.'));
  const double X = D.toDouble(&Ok);
  if (!Ok || !std::isfinite(X)) return false;
  const double R = std::round(X);
  if (R < INT32_MIN || R > INT32_MAX) return false;
  Value = static_cast<int32_t>(R);
  return true;
}

