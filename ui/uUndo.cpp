// The editing history and the grid's editing commands.
#include "uUndo.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QUndoCommand>
#include <QUndoStack>
#include <QWidget>
#include <algorithm>
#include <set>

#include "frmPattern.h"
#include "uUserInterface.h"
#include "uFigureText.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uGridEdit.h"
#include "uGridView.h"
#include "uPanel.h"
#include "uPattern.h"
#include "uRes.h"
#include "uSelector.h"

namespace {

// One edit of program N: its splice, and where the cursor stood before and after it.
class TSpliceCommand : public QUndoCommand {
 public:
  // Holds both states of program IProg as a splice, so one object can move the program either way.
  TSpliceCommand(int IProg, TProgSplice Splice, const QString& Text, QPoint CursorBefore, QPoint CursorAfter)
      : QUndoCommand(Text), FProg(IProg), FSplice(std::move(Splice)), FBefore(CursorBefore), FAfter(CursorAfter) {}

  void undo() override { Apply(false); }
  // QUndoStack::push calls redo at once, but the edit is already in the program, so that first
  // call only clears FDone; later redos after an undo apply the splice.
  void redo() override {
    if (FDone) {
      FDone = false;  // pushed after the edit was made
      return;
    }
    Apply(true);
  }

 private:
  int FProg;
  TProgSplice FSplice;
  QPoint FBefore, FAfter;  // x: column, y: row
  bool FDone = true;

  // The splice always goes to the program; only the program on display also rebuilds the grid and
  // puts the cursor back where it stood on that side of the edit.
  void Apply(bool Forward) {
    ProgSplice_Apply(FProg, FSplice, Forward);
    if (FProg == ProgBank.Index) {
      Grid_FromProg(FProg);
      const QPoint C = Forward ? FAfter : FBefore;
      // The row stays within the data rows, and at least 1: with RowCount 10 a saved row 12
      // becomes 9, and with RowCount 1 any row becomes 1.
      GridProg.SetCurrent(C.x(), std::clamp(C.y(), 1, std::max(1, GridProg.RowCount() - 1)));
      Figure_Refresh(GridProg.Row());
    }
    Prog_RefreshButton(FProg);
  }
};

}  // namespace

// ---- TEditHistory ----

TEditHistory::TEditHistory(QObject* Parent) : QObject(Parent) {
  // One stack per program, 1 to ProgCount, so each program keeps its own history while another is
  // shown.
  for (int N = 1; N <= ProgCount; ++N) {
    auto* S = new QUndoStack(this);
    S->setObjectName(QStringLiteral("UndoStack%1").arg(N));
    // Back at the saved state the program is no longer modified; away from it, it is.
    connect(S, &QUndoStack::cleanChanged, this, [this, N](bool Clean) {
      // FSyncing is set whenever the stack is being brought in line with the flag, so those
      // changes do not write back into the flag.
      if (!FSyncing) ProgBank.Progs[N].Modified = !Clean;
    });
    FStacks[N] = S;
  }
  EditHistory_Set(this);
}

TEditHistory::~TEditHistory() {
  // The stacks go with the history; clearing them says nothing about the programs.
  FSyncing = true;
  // Set first, so the stacks' clean-state signals while they are destroyed do not mark any
  // program.
  EditHistory_Set(nullptr);
}

QUndoStack* TEditHistory::Stack(int IProg) const { return Prog_InRange(IProg) ? FStacks[IProg] : nullptr; }

// Makes the stack's clean state agree with the program's Modified flag. setClean makes the current
// position the saved one; resetClean leaves no position clean, so no undo or redo can make a
// marked program look saved.
void TEditHistory::SyncProg(int IProg) {
  QUndoStack* S = Stack(IProg);
  if (!S) return;
  FSyncing = true;
  // A program without the mark is as saved (or as loaded); a marked program is not, whatever the
  // stack thought.
  if (!ProgBank.Progs[IProg].Modified)
    S->setClean();
  else if (S->isClean())
    S->resetClean();
  FSyncing = false;
}

void TEditHistory::Sync() {
  // While an edit is being recorded the stacks are left as they are; EditBegin already synced the
  // program being edited.
  if (FRecording) return;
  for (int N = 1; N <= ProgCount; ++N) SyncProg(N);
}

void TEditHistory::Undo() {
  QUndoStack* S = Current();
  if (!S || FRecording || !S->canUndo()) return;
  // Sync first, so that undoing back from a position saved since the last sync counts as a change.
  SyncProg(ProgBank.Index);
  S->undo();
  // Set directly as well, because cleanChanged is only emitted when the clean state actually
  // changes.
  ProgBank.Progs[ProgBank.Index].Modified = !S->isClean();
}

void TEditHistory::Redo() {
  QUndoStack* S = Current();
  if (!S || FRecording || !S->canRedo()) return;
  SyncProg(ProgBank.Index);
  S->redo();
  ProgBank.Progs[ProgBank.Index].Modified = !S->isClean();
}

// Records the whole program and the grid cursor; EditEnd compares the program against this
// snapshot and pushes the difference as one command.
void TEditHistory::EditBegin(int IProg, const QString& Text) {
  if (!Prog_InRange(IProg)) return;
  SyncProg(IProg);
  FRecording = true;
  FProg = IProg;
  FText = Text;
  FBefore = Prog_Snapshot(IProg);
  FRowBefore = GridProg.Row();
  FColBefore = GridProg.Col();
}

void TEditHistory::EditEnd() {
  if (!FRecording) return;
  FRecording = false;
  // Only the difference between before and after is kept; an edit that changed nothing leaves no
  // entry in the history.
  TProgSplice Splice = ProgSplice_Diff(FBefore, Prog_Snapshot(FProg));
  FBefore = TProgState{};
  if (Splice.Empty()) return;
  // The edit marked its program; leaving the saved state, the stack says the same.
  FStacks[FProg]->push(new TSpliceCommand(FProg, std::move(Splice), FText, QPoint(FColBefore, FRowBefore),
                                          QPoint(GridProg.Col(), GridProg.Row())));
}

// The old history no longer fits the new contents, so it is dropped without touching the flag, and
// the stack then follows the program's new Modified flag.
void TEditHistory::ProgReplaced(int IProg) {
  QUndoStack* S = Stack(IProg);
  if (!S) return;
  FSyncing = true;
  S->clear();
  FSyncing = false;
  SyncProg(IProg);
}

// ---- TEditCommands ----

TEditCommands::TEditCommands(QWidget* Window, TGridView* Grid, THandle Handle)
    : QObject(Window), FWindow(Window), FGrid(Grid), FHandle(std::move(Handle)), FHistory(new TEditHistory(this)) {
  // Each action's shortcut works as soon as the action is added to the window, whether or not a
  // menu shows it.
  ActEditUndo = Make(QStringLiteral("ActEditUndo"), rsActUndo, [this] { FHistory->Undo(); });
  ActEditUndo->setShortcuts(QKeySequence::Undo);
  ActEditRedo = Make(QStringLiteral("ActEditRedo"), rsActRedo, [this] { FHistory->Redo(); });
  // The platform's own redo keys, plus Ctrl+Y and Ctrl+Shift+Z where missing, without listing one
  // twice.
  QList<QKeySequence> RedoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
  for (const QKeySequence& K : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
    if (!RedoKeys.contains(K)) RedoKeys << K;
  ActEditRedo->setShortcuts(RedoKeys);
  ActGridCopy = Make(QStringLiteral("ActGridCopy"), rsActCopyRows, [this] { Copy(); });
  ActGridCopy->setShortcuts(QKeySequence::Copy);
  ActGridCut = Make(QStringLiteral("ActGridCut"), rsActCutRows, [this] { Cut(); });
  ActGridCut->setShortcuts(QKeySequence::Cut);
  ActGridPaste = Make(QStringLiteral("ActGridPaste"), rsActPasteRows, [this] { Paste(false); });
  ActGridPaste->setShortcuts(QKeySequence::Paste);
  ActGridPasteOver = Make(QStringLiteral("ActGridPasteOver"), rsActPasteRowsOver, [this] { Paste(true); });
  ActGridPasteOver->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
  ActGridPattern = Make(QStringLiteral("ActGridPattern"), rsActPattern, [this] { Pattern(); });
  Refresh();
}

QAction* TEditCommands::Make(const QString& Name, const QString& Caption, const std::function<void()>& Handler) {
  auto* A = new QAction(Caption, FWindow);
  A->setObjectName(Name);
  A->setStatusTip(Caption);
  // The handler is not called directly but passed to FHandle.
  connect(A, &QAction::triggered, this, [this, Handler] { FHandle(Handler); });
  FWindow->addAction(A);
  return A;
}

// The commands go before the menu's existing first action, in groups split by separators; a final
// separator is added only when the menu already had items to set apart.
void TEditCommands::AddToEditMenu(QMenu* Menu) {
  QAction* Before = Menu->actions().isEmpty() ? nullptr : Menu->actions().constFirst();
  Menu->insertActions(Before, {ActEditUndo, ActEditRedo});
  QAction* Sep = Menu->insertSeparator(Before);
  Menu->insertActions(Before, {ActGridCut, ActGridCopy, ActGridPaste, ActGridPasteOver});
  Menu->insertSeparator(Before);
  Menu->insertAction(Before, ActGridPattern);
  if (Before) Menu->insertSeparator(Before);
  Q_UNUSED(Sep);
}

void TEditCommands::AddToGridMenu(QMenu* Menu) { AddToEditMenu(Menu); }

// The undo and redo captions name the next step; editing commands also need changes to be allowed,
// Copy only needs a program to be shown.
void TEditCommands::Refresh() {
  QUndoStack* S = FHistory->Current();
  const bool Allow = Panel.rbProgAllowChange;
  const bool CanUndo = S && S->canUndo();
  const bool CanRedo = S && S->canRedo();
  const QString UndoText = CanUndo ? rsFmtActUndo.arg(S->undoText()) : rsActUndo;
  const QString RedoText = CanRedo ? rsFmtActRedo.arg(S->redoText()) : rsActRedo;
  if (ActEditUndo->text() != UndoText) ActEditUndo->setText(UndoText);
  if (ActEditRedo->text() != RedoText) ActEditRedo->setText(RedoText);
  ActEditUndo->setEnabled(Allow && CanUndo);
  ActEditRedo->setEnabled(Allow && CanRedo);
  const bool Shown = Prog_InRange(ProgBank.Index);
  ActGridCopy->setEnabled(Shown);
  for (QAction* A : {ActGridCut, ActGridPaste, ActGridPasteOver, ActGridPattern}) A->setEnabled(Allow && Shown);
}

// Rows of the selection, sorted and each listed once, limited to used figures: selecting rows 3 to
// 5 over two columns gives 3, 4, 5. With nothing usable selected, the current row is used if it
// holds a figure; otherwise the list is empty.
std::vector<int> TEditCommands::SelectedRows() const {
  std::set<int> Rows;
  const int Used = Grid_UsedFigures();
  if (FGrid && FGrid->selectionModel())
    for (const QModelIndex& I : FGrid->selectionModel()->selectedIndexes())
      if (TGridView::DataRow(I) <= Used) Rows.insert(TGridView::DataRow(I));
  if (Rows.empty() && GridProg.Row() <= Used) Rows.insert(GridProg.Row());
  return {Rows.begin(), Rows.end()};
}

// Selected output columns, sorted and each listed once; columns above OutCount are left out.
std::vector<int> TEditCommands::SelectedOuts() const {
  std::set<int> Outs;
  if (FGrid && FGrid->selectionModel())
    for (const QModelIndex& I : FGrid->selectionModel()->selectedIndexes())
      if (TGridView::DataCol(I) <= OutCount) Outs.insert(TGridView::DataCol(I));
  return {Outs.begin(), Outs.end()};
}

// The figures of the selected rows, top to bottom, go to the clipboard as text; with no figures
// the clipboard is left alone.
void TEditCommands::Copy() {
  std::vector<TFigure> Figures;
  for (int R : SelectedRows()) {
    const std::vector<TFigure> One = Grid_RowFigures(R, R);
    Figures.insert(Figures.end(), One.begin(), One.end());
  }
  if (Figures.empty()) return;
  QGuiApplication::clipboard()->setText(Figures_ToText(Figures));
}

void TEditCommands::Cut() {
  if (!Panel.rbProgAllowChange) return;
  const std::vector<int> Rows = SelectedRows();
  if (Rows.empty()) return;
  Copy();
  // The deletions run inside one edit scope, labelled with the number of rows.
  TEditScope Scope(rsEditCut.arg(Rows.size()));
  // Runs of adjacent rows, from the bottom up, so that the rows still to delete keep their numbers.
  size_t End = Rows.size();
  // Rows 2, 3 and 7 are deleted as 7 alone, then 2 to 3.
  while (End > 0) {
    size_t Begin = End - 1;
    while (Begin > 0 && Rows[Begin - 1] == Rows[Begin] - 1) --Begin;
    Grid_DeleteRows(Rows[Begin], Rows[End - 1], QString());
    End = Begin;
  }
}

void TEditCommands::Paste(bool Overwrite) {
  if (!Panel.rbProgAllowChange || !Prog_InRange(ProgBank.Index)) return;
  std::vector<TFigure> Figures;
  if (!Figures_FromText(QGuiApplication::clipboard()->text(), Figures)) {
    UserInterface().ShowMessage(rsMsgPasteNotFigures);
    return;
  }
  // Pasting starts at the cursor, but no further down than just after the last used figure: with 5
  // used figures and the cursor on row 9 it starts at row 6.
  const int Row = std::min(GridProg.Row(), Grid_UsedFigures() + 1);
  const QString Text = (Overwrite ? rsEditPasteOver : rsEditPaste).arg(Figures.size()).arg(Row);
  // A false result means the figures did not fit; the message gives their count.
  if (!Grid_PutFigures(Figures, Row, Overwrite, Text)) UserInterface().ShowMessage(rsMsgPasteTooMany.arg(Figures.size()));
}

void TEditCommands::Pattern() {
  if (!Panel.rbProgAllowChange || !Prog_InRange(ProgBank.Index)) return;
  const int Row = std::min(GridProg.Row(), Grid_UsedFigures() + 1);
  TfmPattern Dlg(FWindow);
  std::vector<int> Outs = SelectedOuts();
  // With fewer than two output columns selected, the pattern is offered over every output.
  if (Outs.size() < 2) {
    Outs.clear();
    for (int K = 1; K <= OutCount; ++K) Outs.push_back(K);
  }
  Dlg.SetOuts(Outs);
  Dlg.SetRow(Row);
  TPatternRequest Request;
  if (!Dlg.Execute(Request)) return;
  const std::vector<TFigure> Figures = Pattern_Make(Request);
  // An empty pattern changes nothing and records no edit.
  if (Figures.empty()) return;
  const QString Text = rsEditPattern.arg(TfmPattern::KindShortText(Request.Kind)).arg(Figures.size());
  if (!Grid_PutFigures(Figures, Row, false, Text)) UserInterface().ShowMessage(rsMsgPatternTooMany.arg(Figures.size()));
}
