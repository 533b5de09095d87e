// Block edits of the shown program: paste, delete a range, insert generated figures.
#include "uGridEdit.h"

#include <algorithm>

#include "uEditCmds.h"
#include "uGrid.h"
#include "uHistory.h"

namespace {

// Null when the bank's index names no program; the functions below then do nothing.
TProg* ShownProg() { return Prog_InRange(ProgBank.Index) ? &ProgBank.Progs[ProgBank.Index] : nullptr; }

std::vector<TFigureState> StatesOf(const std::vector<TFigure>& Figures) {
  std::vector<TFigureState> S;
  S.reserve(Figures.size());
  for (const TFigure& F : Figures) S.push_back(FigureState_Of(F));
  return S;
}

// Shows the program again with the cursor on row Row.
void ShowAt(int Row) {
  const int Col = GridProg.Col();
  Grid_FromProg(ProgBank.Index);
  // The column is kept; the row is clamped to 1..RowCount-1, since the reloaded grid may be
  // shorter.
  GridProg.SetCurrent(Col, std::clamp(Row, 1, std::max(1, GridProg.RowCount() - 1)));
  Figure_Refresh(GridProg.Row());
}

}  // namespace

int Grid_UsedFigures() {
  const TProg* P = ShownProg();
  if (!P) return 0;
  int Count = 0;
  while (Count < FigureCount && P->Figures[Count + 1].Used) ++Count;
  return Count;
}

std::vector<TFigure> Grid_RowFigures(int First, int Last) {
  std::vector<TFigure> Figures;
  const TProg* P = ShownProg();
  if (!P) return Figures;
  Last = std::min(Last, Grid_UsedFigures());
  for (int J = std::max(First, 1); J <= Last; ++J) Figures.push_back(P->Figures[J]);
  return Figures;
}

bool Grid_PutFigures(const std::vector<TFigure>& Figures, int Row, bool Overwrite, const QString& EditText) {
  TProg* P = ShownProg();
  if (!P || Figures.empty()) return true;
  const int Count = Grid_UsedFigures();
  const int N = static_cast<int>(Figures.size());
  // Example: 10 figures, Row 9, 5 new figures: an overwrite gives max(10, 13) = 13 figures, an
  // insert 15. The check comes before the scope opens, so a refused paste records no edit.
  Row = std::clamp(Row, 1, Count + 1);
  const int NewCount = Overwrite ? std::max(Count, Row - 1 + N) : Count + N;
  if (NewCount > FigureCount) return false;
  TEditScope Scope(EditText);
  TProgSplice Splice;
  Splice.First = Row;
  Splice.New = StatesOf(Figures);
  // Only an overwrite removes rows, and only those in use, so past the last figure fewer are
  // replaced than written.
  if (Overwrite) Splice.Old = StatesOf(Grid_RowFigures(Row, Row + N - 1));
  // Equal meta data leaves the names alone: ProgSplice_Apply then sets only Loaded.
  Splice.OldMeta.Loaded = Splice.NewMeta.Loaded = P->Loaded;
  ProgSplice_Apply(ProgBank.Index, Splice, true);
  P->Modified = true;
  Grid_LoadCurrentForEdit();
  ShowAt(Row);
  return true;
}

void Grid_DeleteRows(int First, int Last, const QString& EditText) {
  TProg* P = ShownProg();
  if (!P) return;
  const int Count = Grid_UsedFigures();
  First = std::max(First, 1);
  Last = std::min(Last, Count);
  // An empty range returns before any edit scope opens.
  if (First > Last) return;
  TEditScope Scope(EditText);
  TProgSplice Splice;
  Splice.First = First;
  Splice.Old = StatesOf(Grid_RowFigures(First, Last));
  Splice.OldMeta.Loaded = Splice.NewMeta.Loaded = P->Loaded;
  ProgSplice_Apply(ProgBank.Index, Splice, true);
  P->Modified = true;
  ShowAt(First);
}
