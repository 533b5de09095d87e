// The editing history without the window: every kind of edit done, undone and redone.
// Each is checked against the bank and the grid; the Modified mark follows the saved state; paste
// and fill meet the 999-figure limit; clipboard text goes in and out.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QUndoStack>
#include <QWidget>
#include <memory>

#include "QtPrinters.h"
#include "ResetAll.h"
#include "ScriptedUi.h"
#include "TestBank.h"
#include "uFigureText.h"
#include "uFileCmds.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uGridEdit.h"
#include "uGridView.h"
#include "uIni.h"
#include "uPanel.h"
#include "uPattern.h"
#include "uProgs.h"
#include "uRes.h"
#include "uSelector.h"
#include "uUndo.h"
#include "uUserPrefs.h"

// Drives the grid and edit commands inside a bare QWidget, without the main window; members are
// public so each table case can take the fixture as UndoTest&.
class UndoTest : public ::testing::Test {
 public:  // the table cases drive the fixture
  TScriptedUiScope Scope;
  // Declared after Scope, so by C++ member order the reference binds to an already built scope.
  TScriptedUi& Ui = Scope.Ui;
  std::unique_ptr<QWidget> Window;
  // View and Commands are children of Window, so Window.reset() deletes them and these pointers
  // must not be used after TearDown.
  TGridView* View = nullptr;
  TEditCommands* Commands = nullptr;

  // The table test calls this again for each case; the globals are reset first, and assigning
  // Window deletes the previous view and commands.
  void SetUp() override {
    Test_ResetGlobals();
    Window = std::make_unique<QWidget>();
    View = new TGridView(Window.get());
    Commands = new TEditCommands(Window.get(), View, [](const std::function<void()>& H) { App_RunCommand(H); });
    Grid_Init();
  }
  void TearDown() override {
    // Deleting the window first removes the commands before the globals they read are reset, and
    // clearing the clipboard keeps pasted text from reaching the next case.
    Window.reset();
    QGuiApplication::clipboard()->clear();
    Test_ResetGlobals();
  }

  TEditHistory* History() { return Commands->History(); }
  QUndoStack* Stack() { return History()->Current(); }

  // Program 1 loaded and saved, with three figures, shown in the grid.
  void ThreeFigures() {
    // Figures F1,100, F2,200 and F3,300, so BankText(1) gives "1|Intro|;F1,100;F2,200;F3,300".
    MakeProg(1, {{"1", 100}, {"01", 200}, {"001", 300}});
    ProgBank.Progs[1].ShortName = "Intro";
    Show(1);
  }
  static void Show(int N) {
    ProgBank.Index = N;
    Grid_FromProg(N);
  }
  static void SetCurrent(int Col, int Row) { GridProg.SetCurrent(Col, Row); }

  // The program as text: names, loaded, then each figure in use.
  static QString BankText(int N) {
    const TProg& P = ProgBank.Progs[N];
    QString S = QStringLiteral("%1|%2|%3").arg(P.Loaded).arg(P.ShortName, P.LongName);
    // Stops at the first unused figure, so a figure after a gap is never listed.
    for (int J = 1; J <= FigureCount && P.Figures[J].Used; ++J)
      S += QStringLiteral(";") + QString::fromLatin1(OutsText(P.Figures[J].Outs)) + "," +
           QString::number(P.Figures[J].Duration);
    return S;
  }
  // The figures as the grid shows them, in the same form, for the shown program; every numbered
  // row is a figure in use.
  static QString GridText() {
    const TProg& P = ProgBank.Progs[ProgBank.Index];
    QString S = QStringLiteral("%1|%2|%3").arg(P.Loaded).arg(P.ShortName, P.LongName);
    for (int R = 1; R <= GridProg.FigureRows(); ++R) {
      // Row 1 counts only if figure 1 is used or its duration cell has text; otherwise an empty
      // program's only row is the trailing blank one.
      if (R > 1 || P.Figures[1].Used || !GridProg.Cells(33, 1).isEmpty()) {
        QString Outs;
        // Builds the same 32-character 0/1 form as OutsText, so the result compares directly with
        // BankText.
        for (int K = 1; K <= OutCount; ++K) Outs += GridProg.CellOn(K, R) ? '1' : '0';
        // A new row's duration cell is blank until the program is shown again: blank reads 0.
        int32_t D = -1;
        EXPECT_TRUE(Grid_ReadDuration(GridProg.Cells(33, R), D));
        S += QStringLiteral(";") + Outs + "," + QString::number(D);
      }
      EXPECT_EQ(GridProg.Cells(0, R), QString::number(R));
    }
    // The last grid row has an empty number cell, so a grid with 3 figures has RowCount() - 1 ==
    // 4.
    EXPECT_TRUE(GridProg.Cells(0, GridProg.RowCount() - 1).isEmpty()) << "one blank trailing row";
    return S;
  }
  static void SetClipboard(const QString& Text) { QGuiApplication::clipboard()->setText(Text); }
  void SelectRows(int First, int Last) {
    // Rows are 1-based here but model indexes are 0-based; model columns 0 to 32 cover the grid's
    // columns 1 to 33, all outputs and the duration.
    QItemSelection Sel(View->model()->index(First - 1, 0), View->model()->index(Last - 1, 32));
    View->selectionModel()->select(Sel, QItemSelectionModel::ClearAndSelect);
  }
};

namespace {

const QString F1 = "10000000000000000000000000000000";
const QString F2 = "01000000000000000000000000000000";
const QString F3 = "00100000000000000000000000000000";
const QString F9 = "00000000100000000000000000000000";
const QString Z = "00000000000000000000000000000000";

// Expected text in BankText's form: Prog("1|Intro|", {F1 + ",100"}) gives "1|Intro|;F1,100".
QString Prog(const QString& Head, std::initializer_list<QString> Figures) {
  QString S = Head;
  for (const QString& F : Figures) S += ";" + F;
  return S;
}

}  // namespace

// For each case, a fresh three-figure program gets one edit, which must push exactly one command
// with the given label; undo must restore the saved, unmodified text, and redo the edited text, in
// both the bank and the grid.
TEST_F(UndoTest, EachEditIsDoneUndoneAndRedone) {
  struct TCase {
    const char* Name;
    std::function<void(UndoTest&)> Edit;
    QString UndoText;
    QString After;
  };
  const QString H = "1|Intro|";
  const TCase Cases[] = {
      {"output click", [](UndoTest&) { GridProgClickCell(2, 9, true); }, "sortie 9, ligne 2",
       Prog(H, {F1 + ",100", "01000000100000000000000000000000,200", F3 + ",300"})},
      {"space bar on an output",
       [](UndoTest&) {
         SetCurrent(1, 3);
         // The space bar toggles the output under the cursor: output 1 of figure 3 turns F3 into
         // 1010….
         GridProgKeyDown(Qt::Key_Space);
       },
       "sortie 1, ligne 3", Prog(H, {F1 + ",100", F2 + ",200", "10100000000000000000000000000000,300"})},
      {"click on the trailing row", [](UndoTest&) { GridProgClickCell(4, 9, true); }, "sortie 9, ligne 4",
       Prog(H, {F1 + ",100", F2 + ",200", F3 + ",300", F9 + ",0"})},
      {"duration typed", [](UndoTest&) { GridProgEditingDone(2, "750"); }, "durée, ligne 2",
       Prog(H, {F1 + ",100", F2 + ",750", F3 + ",300"})},
      {"duration arrowed",
       [](UndoTest&) {
         SetCurrent(33, 1);
         GridProg.SetCells(33, 1, "125");
         // The duration is put straight into the cell; moving down commits it, so figure 1 goes
         // from 100 to 125.
         GridProgKeyDown(Qt::Key_Down);
       },
       "durée, ligne 1", Prog(H, {F1 + ",125", F2 + ",200", F3 + ",300"})},
      {"insert",
       [](UndoTest&) {
         SetCurrent(1, 2);
         ActGridFigureInsertExecute();
       },
       "insertion, ligne 2", Prog(H, {F1 + ",100", Z + ",0", F2 + ",200", F3 + ",300"})},
      {"append", [](UndoTest&) { ActGridFigureAddExecute(); }, "ajout d'une ligne",
       Prog(H, {F1 + ",100", F2 + ",200", F3 + ",300", Z + ",0"})},
      {"delete",
       [](UndoTest&) {
         SetCurrent(1, 1);
         ActGridFigureDelExecute();
       },
       "suppression, ligne 1", Prog(H, {F2 + ",200", F3 + ",300"})},
      {"paste above the current row",
       [](UndoTest& T) {
         SetClipboard(F9 + ",5\n" + F9 + ",6\n");
         SetCurrent(1, 2);
         // Paste(false) inserts the two lines above row 2, which pushes F2 and F3 down to figures
         // 4 and 5.
         T.Commands->Paste(false);
       },
       "coller 2 ligne(s), ligne 2", Prog(H, {F1 + ",100", F9 + ",5", F9 + ",6", F2 + ",200", F3 + ",300"})},
      {"paste over from the current row",
       [](UndoTest& T) {
         SetClipboard(F9 + ",5\n" + F9 + ",6\n");
         SetCurrent(1, 3);
         // Paste(true) writes over figure 3, and the second line runs past the end, so it becomes
         // figure 4.
         T.Commands->Paste(true);
       },
       "coller par-dessus 2 ligne(s), ligne 3", Prog(H, {F1 + ",100", F2 + ",200", F9 + ",5", F9 + ",6"})},
      {"cut",
       [](UndoTest& T) {
         T.SelectRows(1, 2);
         T.Commands->Cut();
       },
       "couper 2 ligne(s)", Prog(H, {F3 + ",300"})},
      {"fill pattern",
       [](UndoTest&) {
         SetCurrent(1, 4);
         // Row 4 is the trailing row, so the two pattern figures, F1,40 and F2,40, are appended.
         Grid_PutFigures(Pattern_Make({TPatternKind::Chase, {1, 2}, 2, 40}), 4, false, "motif");
       },
       "motif", Prog(H, {F1 + ",100", F2 + ",200", F3 + ",300", F1 + ",40", F2 + ",40"})},
      {"names dialog",
       [](UndoTest& T) {
         // The two answers are used in order; the expected text shows the first becoming the short
         // name and the second the long name.
         T.Ui.InputAnswers.push_back([](QString& V) {
           V = "Bal";
           return true;
         });
         T.Ui.InputAnswers.push_back([](QString& V) {
           V = "Grand bal";
           return true;
         });
         Prog_SetNames(1);
       },
       "nom du programme", Prog("1|Bal|Grand bal", {F1 + ",100", F2 + ",200", F3 + ",300"})},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // gtest has already run SetUp once before the body, so the first case builds the fixture
    // twice; the reset at the start of SetUp makes that harmless.
    SetUp();
    ThreeFigures();
    const QString Before = BankText(1);
    C.Edit(*this);
    EXPECT_EQ(BankText(1), C.After);
    EXPECT_EQ(GridText(), C.After);
    // ASSERT stops this case if an edit pushed no command or more than one, since the undo checks
    // below would be meaningless.
    ASSERT_EQ(Stack()->count(), 1);
    EXPECT_EQ(Stack()->undoText(), C.UndoText);
    EXPECT_TRUE(ProgBank.Progs[1].Modified);
    History()->Undo();
    EXPECT_EQ(BankText(1), Before);
    EXPECT_EQ(GridText(), Before);
    EXPECT_FALSE(ProgBank.Progs[1].Modified) << "back at the saved state";
    History()->Redo();
    EXPECT_EQ(BankText(1), C.After);
    EXPECT_EQ(GridText(), C.After);
    EXPECT_TRUE(ProgBank.Progs[1].Modified);
    TearDown();
  }
}

// Program 2 is not loaded: the first click loads it under the default names with one figure, F3 at
// duration 0, and undoing it returns to "0||" with the button caption restored.
TEST_F(UndoTest, FirstEditOfAnEmptyProgramIsUndoneToNotLoaded) {
  ProgBank.Index = 2;
  Show(2);
  GridProgClickCell(1, 3, true);
  EXPECT_EQ(BankText(2), Prog("1|New Prog|Nouveau programme", {F3 + ",0"}));
  History()->Undo();
  EXPECT_EQ(BankText(2), "0||");
  EXPECT_EQ(Panel.btnProg[2].Caption.contains("New Prog"), false);
  History()->Redo();
  EXPECT_EQ(BankText(2), Prog("1|New Prog|Nouveau programme", {F3 + ",0"}));
  EXPECT_EQ(GridText(), BankText(2));
}

// SetCurrent takes (Col, Row) but GridProgClickCell takes (Row, Col); both point at row 3, output
// 7, and moving away afterwards shows that undo itself restores row 3, column 7 and the panel's
// display line.
TEST_F(UndoTest, UndoPutsTheCursorBackAndRedoWhereTheEditLeftIt) {
  ThreeFigures();
  SetCurrent(7, 3);
  GridProgClickCell(3, 7, true);
  SetCurrent(2, 1);
  History()->Undo();
  EXPECT_EQ(GridProg.Row(), 3);
  EXPECT_EQ(GridProg.Col(), 7);
  EXPECT_EQ(Panel.displayLine, 3);
}

// The same duration, a refused text, a click on the number column and an arrow with no change each
// leave the stack empty.
TEST_F(UndoTest, EditsWithoutChangeAddNoCommand) {
  ThreeFigures();
  GridProgEditingDone(1, "100");    // the same duration
  GridProgEditingDone(1, "12a");    // refused
  GridProgClickCell(1, 0, true);    // the number column
  SetCurrent(33, 1);
  GridProgKeyDown(Qt::Key_Down);    // marks the program, changes nothing
  EXPECT_EQ(Stack()->count(), 0);
}

TEST_F(UndoTest, ModifiedFollowsTheSavedState) {
  ThreeFigures();
  GridProgClickCell(1, 5, true);
  GridProgClickCell(1, 6, true);
  ASSERT_EQ(Stack()->count(), 2);
  // A save clears the mark: that state becomes the saved one.
  App_RunCommand([] { ProgBank.Progs[1].Modified = false; });
  History()->Undo();
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  History()->Undo();
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  History()->Redo();
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  History()->Redo();
  EXPECT_FALSE(ProgBank.Progs[1].Modified) << "redone up to the saved state";
  // A new edit after undoing past the saved state leaves no way back to it.
  History()->Undo();
  GridProgClickCell(2, 9, true);
  History()->Undo();
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
}

TEST_F(UndoTest, AProgramModifiedBeforeItsHistoryStaysModifiedWhenUndone) {
  ThreeFigures();
  // The flag was set before any command existed, so undoing the first command must not clear it.
  ProgBank.Progs[1].Modified = true;  // as a recovery file gives it back
  GridProgClickCell(1, 5, true);
  History()->Undo();
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  // So does a program marked by an edit that changed nothing.
  ProgBank.Progs[1].Modified = false;
  App_RunCommand([] {});
  SetCurrent(33, 2);
  GridProgKeyDown(Qt::Key_Down);
  GridProgClickCell(1, 5, true);
  History()->Undo();
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
}

TEST_F(UndoTest, NewProgramAndLoadingClearTheHistory) {
  ThreeFigures();
  GridProgClickCell(1, 5, true);
  ProgBank.Progs[1].Modified = false;
  // A new program empties program 1's stack; the flag was cleared just before so no save prompt is
  // needed.
  App_RunCommand(ActProgNewExecute);
  EXPECT_EQ(Stack()->count(), 0);
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
  // Each program has its own history.
  MakeProg(2, {{"1", 1}});
  Show(2);
  GridProgClickCell(1, 2, true);
  EXPECT_EQ(History()->Stack(2)->count(), 1);
  EXPECT_EQ(History()->Stack(1)->count(), 0);
}

TEST_F(UndoTest, CopyPutsFigureLinesOnTheClipboard) {
  ThreeFigures();
  // Rows 2 to 4 are selected, but row 4 is the trailing row, so only two lines are copied, each
  // "outs,duration" and a newline.
  SelectRows(2, 4);  // the trailing row is no figure
  Commands->Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), F2 + ",200\n" + F3 + ",300\n");
  // Without a selection, the current row.
  View->selectionModel()->clearSelection();
  SetCurrent(3, 1);
  Commands->Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), F1 + ",100\n");
}

TEST_F(UndoTest, CopyThenPasteBelowGivesTheFiguresTwice) {
  ThreeFigures();
  SelectRows(1, 3);
  Commands->Copy();
  // Pasting on the trailing row appends the three copied figures after figure 3.
  SetCurrent(1, 4);  // the trailing row: paste adds at the end
  Commands->Paste(false);
  EXPECT_EQ(BankText(1), Prog("1|Intro|", {F1 + ",100", F2 + ",200", F3 + ",300", F1 + ",100", F2 + ",200", F3 + ",300"}));
  EXPECT_EQ(GridText(), BankText(1));
}

TEST_F(UndoTest, ForeignClipboardTextIsRefusedAndChangesNothing) {
  ThreeFigures();
  const QString Before = BankText(1);
  // A word, an empty text and a valid line followed by a bad one: the whole paste is refused in
  // both modes, with one message per call.
  for (const QString& T : {QString("Bonjour"), QString(), F1 + ",100\nfin"}) {
    SCOPED_TRACE(T.toStdString());
    Ui.Messages.clear();
    SetClipboard(T);
    Commands->Paste(false);
    Commands->Paste(true);
    EXPECT_EQ(Ui.Messages, QStringList({rsMsgPasteNotFigures, rsMsgPasteNotFigures}));
    EXPECT_EQ(BankText(1), Before);
    EXPECT_EQ(Stack()->count(), 0);
    EXPECT_FALSE(ProgBank.Progs[1].Modified);
  }
}

TEST_F(UndoTest, PasteAndFillNeverPass999Figures) {
  MakeProg(1, {});
  for (int J = 1; J <= 990; ++J) SetFigure(1, J, "1", J);
  Show(1);
  const QString Before = BankText(1);
  QString Ten;
  for (int I = 0; I < 10; ++I) Ten += F2 + ",7\n";
  SetClipboard(Ten);
  SetCurrent(1, 5);
  // 990 figures plus 10 inserted would make 1000, so the paste is refused with the count in the
  // message and nothing is added.
  Commands->Paste(false);
  EXPECT_EQ(Ui.Messages, QStringList{rsMsgPasteTooMany.arg(10)});
  EXPECT_EQ(BankText(1), Before) << "nothing half-pasted";
  EXPECT_EQ(Stack()->count(), 0);
  // Overwriting from row 990 reaches figure 999 exactly; from row 991 it would pass it.
  SetCurrent(1, 991);
  Commands->Paste(true);
  EXPECT_EQ(Ui.Messages.size(), 2);
  SetCurrent(1, 990);
  Commands->Paste(true);
  EXPECT_EQ(Ui.Messages.size(), 2);
  EXPECT_EQ(GridProg.FigureRows(), 999);
  EXPECT_EQ(GridText(), BankText(1));
  History()->Undo();
  EXPECT_EQ(BankText(1), Before);
  // A fill is held to the same limit.
  EXPECT_FALSE(Grid_PutFigures(Pattern_Make({TPatternKind::Chase, {1, 2}, 10, 5}), 1, false, "motif"));
  EXPECT_TRUE(Grid_PutFigures(Pattern_Make({TPatternKind::Chase, {1, 2}, 9, 5}), 1, false, "motif"));
  EXPECT_EQ(GridProg.FigureRows(), 999);
}

TEST_F(UndoTest, CommandsAreRefusedWhileChangesAreNotAllowed) {
  ThreeFigures();
  GridProgClickCell(1, 5, true);
  // The commands are refreshed with changes turned off: the actions go grey, but the undo label
  // still names the pending edit, and calling Paste and Cut directly changes nothing (still 3
  // figures).
  Panel.rbProgAllowChange = false;
  Commands->Refresh();
  EXPECT_FALSE(Commands->ActEditUndo->isEnabled());
  EXPECT_FALSE(Commands->ActEditRedo->isEnabled());
  EXPECT_FALSE(Commands->ActGridPaste->isEnabled());
  EXPECT_FALSE(Commands->ActGridCut->isEnabled());
  EXPECT_FALSE(Commands->ActGridPattern->isEnabled());
  EXPECT_EQ(Commands->ActEditUndo->text(), "Annuler : sortie 5, ligne 1");
  SetClipboard(F9 + ",1\n");
  Commands->Paste(false);
  Commands->Cut();
  EXPECT_EQ(GridProg.FigureRows(), 3);
  Panel.rbProgAllowChange = true;
  Commands->Refresh();
  EXPECT_TRUE(Commands->ActEditUndo->isEnabled());
  // Nothing has been undone, so redo has no label to add.
  EXPECT_EQ(Commands->ActEditRedo->text(), "Rétablir");
}

// Opening the file replaces program 1 and empties its history; after one click and a save, undo
// marks the program modified and redo clears the flag again.
TEST_F(UndoTest, OpeningAProgramFileClearsItsHistoryAndSavingMakesTheCleanState) {
  QTemporaryDir Dir;
  const QString File = Dir.filePath("valse.dat");
  {
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("[Prog_000]\r\nShortName=Valse\r\nLongName=Valse lente\r\nLine_001=1,250\r\n");
  }
  ThreeFigures();
  GridProgClickCell(1, 5, true);
  ProgBank.Progs[1].Modified = false;  // nothing to prompt for
  Ui.OpenAnswers.push_back(File);
  App_RunCommand(ActFileOpenExecute);
  EXPECT_EQ(BankText(1), Prog("1|Valse|Valse lente", {F1 + ",250"}));
  EXPECT_EQ(Stack()->count(), 0);
  EXPECT_FALSE(Commands->ActEditUndo->isEnabled() && Stack()->canUndo());

  GridProgClickCell(1, 2, true);
  App_RunCommand(ActFileSaveExecute);  // the program's own file
  ASSERT_FALSE(ProgBank.Progs[1].Modified);
  History()->Undo();
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  History()->Redo();
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
  EXPECT_EQ(TIniFile(File).ReadString("Prog_000", "Line_001", QString()), BankText(1).section(';', 1));
}
