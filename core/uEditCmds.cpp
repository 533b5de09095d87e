// The editing commands of the shown program: grid events, row commands, the names dialog.
#include "uEditCmds.h"

#include <Qt>
#include <algorithm>
#include <optional>

#include "uUserInterface.h"
#include "uHistory.h"
#include "uPanel.h"
#include "uProgs.h"
#include "uRes.h"
#include "uUserPrefs.h"

namespace {

const QString EmptyText;

// The program shown in the grid, or null before the first selection.
TProg* CurrentProg() { return Prog_InRange(ProgBank.Index) ? &ProgBank.Progs[ProgBank.Index] : nullptr; }

void SetCurrentModified() {
  if (TProg* P = CurrentProg()) P->Modified = true;
}

bool IsTrailingRow(int Row) { return Row == GridProg.RowCount() - 1; }

bool GridFull() { return Grid_Full(); }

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
}

namespace {
void LoadCurrentForEdit() { Grid_LoadCurrentForEdit(); }
}  // namespace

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

void Figure_Refresh(int IFigure) {
  Panel.displayLine = IFigure;
  for (int K = 1; K <= OutCount; ++K) ProgBank.FigureShown[K] = GridProg.CellOn(K, IFigure);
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
      UserInterface().Beep();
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
  ProgBank.FigureShown[Col] = GridProg.CellOn(Col, Row);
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
    UserInterface().Beep();
    return false;
  }
  TEditScope Scope(rsEditDuration.arg(Row));
  int32_t Duration;
  GridProg.SetCells(TGridProg::ColDuration, Row, Text);
  if (!Grid_ReadDuration(Text, Duration)) {
    UserInterface().ShowMessage(rsErrNotInteger);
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
    UserInterface().Beep();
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
    UserInterface().Beep();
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

void Prog_SetNames(int N) {
  if (!Prog_InRange(N)) return;
  TProg& P = ProgBank.Progs[N];
  // Names of the shown program go into its editing history.
  std::optional<TEditScope> Scope;
  if (N == ProgBank.Index) Scope.emplace(rsEditNames);
  const QString Caption = rsFmtSetNamesCaption.arg(Fmt3(N));
  QString Value = P.ShortName;
  if (UserInterface().InputQuery(Caption, rsSetNamesShortPrompt, Value)) {
    P.ShortName = Value.left(255);
    P.ShortNameByUser = true;
  }
  Value = P.LongName;
  if (UserInterface().InputQuery(Caption, rsSetNamesLongPrompt, Value)) {
    P.LongName = Value.left(255);
    P.LongNameByUser = true;
  }
  P.Modified = true;
  Prog_RefreshButton(N);
}

void ActProgSetNameExecute() { Prog_SetNames(ProgBank.Index); }

