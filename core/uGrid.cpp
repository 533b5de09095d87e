#include "uGrid.h"

#include <Qt>
#include <algorithm>
#include <cmath>

#include "uAppUi.h"
#include "uHistory.h"
#include "uPanel.h"
#include "uProgs.h"
#include "uRes.h"
#include "uSelector.h"
#include "uUserPrefs.h"

TGridProg GridProg;

namespace {

const QString EmptyText;

// The program shown in the grid, or null before the first selection.
TProg* CurrentProg() { return Prog_InRange(ProgBank.Index) ? &ProgBank.Progs[ProgBank.Index] : nullptr; }

void SetCurrentModified() {
  if (TProg* P = CurrentProg()) P->Modified = true;
}

bool IsTrailingRow(int Row) { return Row == GridProg.RowCount() - 1; }

// A toggle, an edit or a row command on the trailing row would create figure 1000.
bool GridFull() { return GridProg.FigureRows() >= TGridProg::MaxFigures; }

void Renumber() {
  for (int R = 1; R <= GridProg.FigureRows(); ++R) GridProg.SetCells(0, R, QString::number(R));
}

// Every numbered row is a figure in use: when figure Row becomes used, so do the figures above it
// that were not. Each newly used figure takes its outputs from its row and shows in its duration
// cell the duration its slot holds, which is what a save will write.
void UseFiguresUpTo(TProg& P, int Row) {
  const int Last = std::min(Row, FigureCount);
  for (int J = 1; J <= Last; ++J) {
    TFigure& F = P.Figures[J];
    if (F.Used) continue;
    F.Used = true;
    for (int K = 1; K <= OutCount; ++K) F.Outs[K] = GridProg.CellOn(K, J);
    if (GridProg.Cells(TGridProg::ColDuration, J).isEmpty())
      GridProg.SetCells(TGridProg::ColDuration, J, QString::number(F.Duration));
  }
}

}  // namespace

// The first edit of a program that is not loaded loads it. Names the user gave with the names
// dialog stay; the others become the new program's names.
void Grid_LoadCurrentForEdit() {
  TProg* P = CurrentProg();
  if (!P || P->Loaded) return;
  P->Loaded = true;
  if (!P->ShortNameByUser) P->ShortName = rsNewProgShortName;
  if (!P->LongNameByUser) P->LongName = rsNewProgLongName;
  Prog_RefreshButton(ProgBank.Index);
  App_GuiRefresh();
}

namespace {
void LoadCurrentForEdit() { Grid_LoadCurrentForEdit(); }
}  // namespace

// ---- TGridProg ----

TGridProg::TGridProg() { Clear(); }

const QString& TGridProg::Cells(int Col, int Row) const {
  if (Col < 0 || Col >= ColCount || Row < 0 || Row >= RowCount()) return EmptyText;
  return FRows[static_cast<size_t>(Row)][static_cast<size_t>(Col)];
}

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
  ClampCurrent();
  if ((FCol != OldCol || FRow != OldRow) && Notify()) FListener->GridCurrentChanged(FCol, FRow);
}

void TGridProg::ClampCurrent() {
  FRow = std::clamp(FRow, 1, std::max(1, RowCount() - 1));
  FCol = std::clamp(FCol, 0, ColCount - 1);
}

void TGridProg::InsertRowAt(int Row) {
  Row = std::clamp(Row, 1, RowCount());
  if (Notify()) FListener->GridBeginInsertRows(Row, Row);
  FRows.insert(FRows.begin() + Row, TRow{});
  if (Notify()) FListener->GridEndInsertRows();
}

void TGridProg::RemoveRowAt(int Row) {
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
  if (FUpdating++ == 0 && FListener) FListener->GridBeginReset();
}

void TGridProg::EndUpdate() {
  if (--FUpdating == 0 && FListener) FListener->GridEndReset();
}

// ---- Grid operations ----

void Grid_Init() {
  GridProg.BeginUpdate();
  GridProg.Clear();
  GridProg.EndUpdate();
}

void Grid_AddRow() {
  if (GridFull()) return;
  GridProg.AppendRow();
  const int Numbered = GridProg.RowCount() - 2;
  GridProg.SetCells(0, Numbered, QString::number(Numbered));
}

void Grid_InsertRow() {
  if (GridFull()) return;
  GridProg.InsertRowAt(GridProg.Row());
  Renumber();
  Figure_Refresh(GridProg.Row());
}

void Grid_DeleteRow() {
  if (IsTrailingRow(GridProg.Row())) return;
  GridProg.RemoveRowAt(GridProg.Row());
  Renumber();
  Figure_Refresh(GridProg.Row());
}

void Grid_FromProg(int IProg) {
  if (!Prog_InRange(IProg)) return;
  const TProg& P = ProgBank.Progs[IProg];
  GridProg.BeginUpdate();
  Grid_Init();
  for (int J = 1; J <= FigureCount; ++J) {
    const TFigure& F = P.Figures[J];
    if (!F.Used) continue;
    Grid_AddRow();
    // Used figures are 1..n without a gap, so the row just numbered is figure J.
    const int R = GridProg.RowCount() - 2;
    for (int K = 1; K <= OutCount; ++K) GridProg.SetCells(K, R, F.Outs[K] ? rsGridOn : EmptyText);
    GridProg.SetCells(TGridProg::ColDuration, R, QString::number(F.Duration));
  }
  GridProg.EndUpdate();
  GridProgClickCell(1, 1, false);
}

void Grid_ToProg(int IProg) {
  if (!Prog_InRange(IProg)) return;
  Prog_ClearFigures(IProg);
  TProg& P = ProgBank.Progs[IProg];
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

void Figure_Refresh(int IFigure) {
  Panel.displayLine = IFigure;
  for (int K = 1; K <= OutCount; ++K) Panel.LedsOut[K] = GridProg.CellOn(K, IFigure);
}

bool Grid_ReadDuration(const QString& Text, int32_t& Value) {
  const QString T = Text.trimmed();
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
  D.replace(QLatin1Char(','), QLatin1Char('.'));
  const double X = D.toDouble(&Ok);
  if (!Ok || !std::isfinite(X)) return false;
  const double R = std::round(X);
  if (R < INT32_MIN || R > INT32_MAX) return false;
  Value = static_cast<int32_t>(R);
  return true;
}

// ---- Editing events ----

void GridProgClickCell(int Row, int Col, bool RealClick) {
  if (Row <= 0 || Row >= GridProg.RowCount() || Col < 0 || Col >= TGridProg::ColDuration) return;
  if (Col == 0 && Row != GridProg.Row()) GridProg.SetCurrent(GridProg.Col(), Row);
  Panel.displayLine = Row;
  Figure_Refresh(Row);
  if (!Panel.rbProgAllowChange || Col < 1 || Col > OutCount) return;
  if (RealClick) {
    TEditScope Scope(rsEditToggle.arg(Col).arg(Row));
    if (IsTrailingRow(Row) && GridFull()) {
      AppUi().Beep();
      return;
    }
    const bool On = !GridProg.CellOn(Col, Row);
    GridProg.SetCells(Col, Row, On ? rsGridOn : EmptyText);
    if (TProg* P = CurrentProg()) {
      P->Modified = true;
      UseFiguresUpTo(*P, Row);
      P->Figures[Row].Outs[Col] = On;
      LoadCurrentForEdit();
    }
  }
  Panel.LedsOut[Col] = GridProg.CellOn(Col, Row);
  if (IsTrailingRow(Row)) Grid_AddRow();
}

void GridProgKeyDown(int Key) {
  const int Row = GridProg.Row();
  const int Col = GridProg.Col();
  TEditScope Scope(Col == TGridProg::ColDuration ? rsEditDuration.arg(Row) : rsEditToggle.arg(Col).arg(Row));
  if ((Key == Qt::Key_Up || Key == Qt::Key_Down) && Col == TGridProg::ColDuration) {
    TProg* P = CurrentProg();
    int32_t Duration;
    if (P && Row <= FigureCount && Grid_ReadDuration(GridProg.Cells(Col, Row), Duration))
      P->Figures[Row].Duration = Duration;
    SetCurrentModified();
  } else if (Key == Qt::Key_Space && Col >= 1 && Col <= OutCount) {
    GridProgClickCell(Row, Col, true);
  } else if (Key == Qt::Key_Space && Col == TGridProg::ColDuration) {
    Panel.displayLine = Row;
    SetCurrentModified();
  }
  if (Panel.rbProgAllowChange) Figure_Refresh(GridProg.Row());
}

void GridProgCellChanging(int Col, int Row) {
  GridProg.SetCurrent(Col, Row);
  Figure_Refresh(GridProg.Row());
}

bool GridProgCanEditCell(int Row, int Col) {
  return Panel.rbProgAllowChange && Col == TGridProg::ColDuration && Row >= 1 && Row < GridProg.RowCount();
}

bool GridProgEditingDone(int Row, const QString& Text) {
  if (Row < 1 || Row >= GridProg.RowCount()) return false;
  if (IsTrailingRow(Row) && GridFull()) {
    AppUi().Beep();
    return false;
  }
  TEditScope Scope(rsEditDuration.arg(Row));
  int32_t Duration;
  GridProg.SetCells(TGridProg::ColDuration, Row, Text);
  if (!Grid_ReadDuration(Text, Duration)) {
    AppUi().ShowMessage(rsErrNotInteger);
    return false;
  }
  if (TProg* P = CurrentProg()) {
    P->Figures[Row].Duration = Duration;
    UseFiguresUpTo(*P, Row);
    P->Modified = true;
  }
  if (IsTrailingRow(Row)) Grid_AddRow();
  LoadCurrentForEdit();
  return true;
}

// ---- Row commands ----

void ActGridFigureInsertExecute() {
  if (GridFull()) {
    AppUi().Beep();
    return;
  }
  TEditScope Scope(rsEditInsert.arg(GridProg.Row()));
  Grid_InsertRow();
  if (!ProgBank.Loading) {
    SetCurrentModified();
    LoadCurrentForEdit();
    Grid_ToProg(ProgBank.Index);
  }
}

void ActGridFigureAddExecute() {
  if (GridFull()) {
    AppUi().Beep();
    return;
  }
  TEditScope Scope(rsEditAdd);
  Grid_AddRow();
  if (!ProgBank.Loading && !ProgBank.IndexChanging) {
    SetCurrentModified();
    LoadCurrentForEdit();
    Grid_ToProg(ProgBank.Index);
    const int Last = GridProg.RowCount() - 2;
    GridProg.SetCurrent(GridProg.Col(), Last);
    Figure_Refresh(Last);
  }
}

void ActGridFigureDelExecute() {
  if (IsTrailingRow(GridProg.Row())) return;
  TEditScope Scope(rsEditDelete.arg(GridProg.Row()));
  Grid_DeleteRow();
  SetCurrentModified();
  // Deleting the only row of a program not yet loaded leaves nothing to load.
  if (GridProg.FigureRows() > 0) LoadCurrentForEdit();
  Grid_ToProg(ProgBank.Index);
}

// ---- Colours ----

TCellColors GridProgGetCellColor(int Row, int Col) {
  if (Row <= 0 || Col <= 0 || Col > TGridProg::ColDuration) return {};
  if (Col == TGridProg::ColDuration)
    return Panel.rbSpeedProg ? TCellColors{0xC0C000, clBlack} : TCellColors{clGray, clSilver};
  if (GridProg.CellOn(Col, Row)) return {clLime, clDefault};
  const bool OddGroup = ((Col - 1) / 8) % 2 == 0;  // outputs 1-8 and 17-24
  if (OddGroup && UserPrefs.GuiGridCellColorByGroupe) return {0xB87F80, clDefault};
  return {clGray, clDefault};
}
