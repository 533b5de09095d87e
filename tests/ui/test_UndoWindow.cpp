// The editing commands in the real window: menus, keys, row selection, "Motif...", a whole session.
// Rows are selected from the row header; the session goes from a chase to the saved file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include "QtPrinters.h"
#include "WindowFixture.h"
#include "frmMain.h"
#include "uLifecycle.h"
#include "uCom.h"
#include "uComLine.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uGridView.h"
#include "uIni.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uTimer.h"
#include "uUndo.h"
#include "uUserPrefs.h"

class UndoWindowTest : public WindowTest {
 protected:
  // OpenWindow runs inside ASSERT_NO_FATAL_FAILURE, so a failure there stops the test instead of
  // letting it drive a window that never opened.
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
  }
  // The clipboard is shared by the whole system, so it is emptied after each test; rows copied in
  // one test could otherwise be pasted by the next.
  void TearDown() override {
    WindowTest::TearDown();
    QGuiApplication::clipboard()->clear();
  }

  // The grid is found by the object name that the main window gives it, so renaming it there
  // breaks every helper in this fixture.
  TGridView* Grid() { return Main->findChild<TGridView*>(QStringLiteral("GridProg")); }
  QAction* Action(const char* Name) { return Main->findChild<QAction*>(QString::fromLatin1(Name)); }
  // Ctrl is the default modifier, so Key(Qt::Key_Z) sends Ctrl+Z. Pass Qt::ControlModifier |
  // Qt::ShiftModifier to send Ctrl+Shift+Z.
  void Key(int K, Qt::KeyboardModifiers M = Qt::ControlModifier) { QTest::keyClick(Grid(), Qt::Key(K), M); }
  // Row and Col are 1-based like the program's figures, so ClickCell(1, 5) clicks model index (0,
  // 4). The view scrolls to the cell first, because visualRect of a cell outside the viewport
  // would give a point off screen.
  void ClickCell(int Row, int Col) {
    TGridView* G = Grid();
    const QModelIndex I = G->model()->index(Row - 1, Col - 1);
    G->scrollTo(I);
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, G->visualRect(I).center());
  }
  // Clicks the row header of data row Row.
  void ClickRowHeader(int Row, Qt::KeyboardModifiers M = {}) {
    // The row is scrolled into view before its header position is read, because
    // sectionViewportPosition is only meaningful for a section the viewport shows.
    TGridView* G = Grid();
    G->scrollTo(G->model()->index(Row - 1, 0));
    QHeaderView* V = G->verticalHeader();
    // This is the vertical middle of the section in header coordinates. For example, a section
    // starting at 40 that is 20 high gives Y = 50.
    const int Y = V->sectionViewportPosition(Row - 1) + V->sectionSize(Row - 1) / 2;
    QTest::mouseClick(V->viewport(), Qt::LeftButton, M, QPoint(V->width() / 2, Y));
  }
  // One character per output, '1' when the cell is on, then a comma and the text of column 33. For
  // a row with only output 1 on and 100 in column 33, this gives "1000…0,100", the same form the
  // pasted text and the saved Line_ values use.
  static QString RowText(int Row) {
    QString S;
    for (int K = 1; K <= OutCount; ++K) S += GridProg.CellOn(K, Row) ? '1' : '0';
    return S + "," + GridProg.Cells(33, Row);
  }
  // Runs the "Motif..." dialog: all outputs, the pattern at Kind of the list, its own step count.
  void RunPattern(int Kind, int Duration) {
    bool Shown = false;
    OnNextModal([&](QWidget* W) {
      Shown = W->objectName() == "fmPattern";
      W->findChild<QAbstractButton*>("btnAllOuts")->click();
      W->findChild<QComboBox*>("cbPatternKind")->setCurrentIndex(Kind);
      W->findChild<QSpinBox*>("edDuration")->setValue(Duration);
      W->findChild<QAbstractButton*>("btnOk")->click();
    });
    Action("ActGridPattern")->trigger();
    EXPECT_TRUE(Shown);
    // Window shortcuts such as Ctrl+C only fire in the active window, so the Key calls that follow
    // depend on the main window being active again.
    QApplication::setActiveWindow(Main.get());  // back from the dialog
  }
};

// Besides the menu order, this checks that copy, cut, paste and undo follow the platform's
// standard bindings. Redo must answer to both Ctrl+Y and Ctrl+Shift+Z, whatever the platform.
TEST_F(UndoWindowTest, EditMenuFollowsTheFileMenuWithUndoAndRedoFirst) {
  const QList<QAction*> Bar = Main->menuBar()->actions();
  ASSERT_GE(Bar.size(), 2);
  EXPECT_EQ(Bar[0]->menu()->objectName(), "mnuFile");
  QMenu* Edit = Bar[1]->menu();
  EXPECT_EQ(Edit->objectName(), "mnuEdit");
  EXPECT_EQ(Edit->title(), "Edition");
  EXPECT_EQ(Edit->actions()[0], Action("ActEditUndo"));
  EXPECT_EQ(Edit->actions()[1], Action("ActEditRedo"));
  QMenu* Pop = Main->findChild<QMenu*>("puGrid");
  EXPECT_EQ(Pop->actions()[0], Action("ActEditUndo"));
  EXPECT_EQ(Pop->actions()[1], Action("ActEditRedo"));
  for (const char* Name : {"ActGridCopy", "ActGridCut", "ActGridPaste", "ActGridPasteOver", "ActGridPattern"})
    EXPECT_TRUE(Pop->actions().contains(Action(Name))) << Name;
  EXPECT_EQ(Action("ActGridPattern")->text(), "Motif...");

  EXPECT_EQ(Action("ActEditUndo")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
  const QList<QKeySequence> Redo = Action("ActEditRedo")->shortcuts();
  EXPECT_TRUE(Redo.contains(QKeySequence("Ctrl+Y")));
  EXPECT_TRUE(Redo.contains(QKeySequence("Ctrl+Shift+Z")));
  EXPECT_EQ(Action("ActGridCopy")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Copy));
  EXPECT_EQ(Action("ActGridCut")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Cut));
  EXPECT_EQ(Action("ActGridPaste")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Paste));
  EXPECT_EQ(Action("ActGridPasteOver")->shortcut(), QKeySequence("Ctrl+Shift+V"));
}

// An output click sets "*" and names itself in the undo text. Once undone, undo is disabled and
// its text falls back to the bare "Annuler". The last two keys undo and then redo through the
// second binding, so the cell ends on "*".
TEST_F(UndoWindowTest, KeysUndoAndRedoAnOutputClick) {
  ClickCell(1, 5);
  EXPECT_EQ(GridProg.Cells(5, 1), "*");
  EXPECT_EQ(Action("ActEditUndo")->text(), "Annuler : sortie 5, ligne 1");
  EXPECT_TRUE(Action("ActEditUndo")->isEnabled());
  Key(Qt::Key_Z);
  EXPECT_EQ(GridProg.Cells(5, 1), "");
  EXPECT_EQ(Action("ActEditUndo")->text(), "Annuler");
  EXPECT_FALSE(Action("ActEditUndo")->isEnabled());
  EXPECT_EQ(Action("ActEditRedo")->text(), "Rétablir : sortie 5, ligne 1");
  Key(Qt::Key_Y);
  EXPECT_EQ(GridProg.Cells(5, 1), "*");
  Key(Qt::Key_Z);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(GridProg.Cells(5, 1), "*");
  EXPECT_TRUE(ProgBank.Progs[1].Loaded);
}

// Copy is missing from the list because it leaves the grid unchanged. With changes off, Ctrl+Z
// leaves the "*" in place, and a well-formed row on the clipboard is not pasted, so one figure row
// remains.
TEST_F(UndoWindowTest, CommandsAreOffWhileChangesAreNotAllowed) {
  ClickCell(1, 5);
  QTest::mouseClick(Main->findChild<QAbstractButton*>("rbProgAllowChange"), Qt::LeftButton);
  ASSERT_FALSE(Panel.rbProgAllowChange);
  for (const char* Name : {"ActEditUndo", "ActEditRedo", "ActGridCut", "ActGridPaste", "ActGridPasteOver", "ActGridPattern"})
    EXPECT_FALSE(Action(Name)->isEnabled()) << Name;
  Key(Qt::Key_Z);
  EXPECT_EQ(GridProg.Cells(5, 1), "*");
  QGuiApplication::clipboard()->setText("10000000000000000000000000000000,1");
  Key(Qt::Key_V);
  EXPECT_EQ(GridProg.FigureRows(), 1);
}

// The five diagonal clicks make five figure rows. Shift on the header of row 4 extends the
// selection from row 2, giving rows 2 to 4. Cutting them leaves 2 rows and puts three
// newline-ended lines on the clipboard. Undo brings back all 5 rows, including row 3's own "*".
TEST_F(UndoWindowTest, RowHeaderSelectsRowsAndShiftExtends) {
  for (int R = 1; R <= 5; ++R) ClickCell(R, R);
  ClickRowHeader(2);
  ClickRowHeader(4, Qt::ShiftModifier);
  EXPECT_EQ(Main->EditCommands->SelectedRows(), (std::vector<int>{2, 3, 4}));
  Key(Qt::Key_X);
  EXPECT_EQ(GridProg.FigureRows(), 2);
  EXPECT_EQ(QGuiApplication::clipboard()->text().count('\n'), 3);
  Key(Qt::Key_Z);
  EXPECT_EQ(GridProg.FigureRows(), 5);
  EXPECT_EQ(GridProg.Cells(3, 3), "*");
}

// Clipboard text that is not in row form is refused with a message box, and the grid keeps its
// single figure row.
TEST_F(UndoWindowTest, RefusedPasteShowsAMessage) {
  ClickCell(1, 1);
  QGuiApplication::clipboard()->setText("Liste de courses");
  QString Shown;
  OnNextModal([&](QWidget* W) {
    Shown = W->objectName();
    W->close();
  });
  Key(Qt::Key_V);
  EXPECT_EQ(Shown, "MessageBox");
  EXPECT_EQ(GridProg.FigureRows(), 1);
}

// In this session, entry 0 of the pattern list with step 100 puts output K on in row K, for 32
// rows. The copy is pasted with row 33 selected, the empty row after the last figure, so it is
// appended. Two undos remove both the paste and the pattern, down to one row and an unloaded
// program; one redo brings back the pattern only.
TEST_F(UndoWindowTest, ChaseCopiedBelowItselfUndoneRedoneThenPastedFromTextAndSaved) {
  // A 32-step chase over all outputs in a few clicks.
  RunPattern(0, 100);
  ASSERT_EQ(GridProg.FigureRows(), 32);
  EXPECT_EQ(Action("ActEditUndo")->text(), "Annuler : motif chenillard, 32 ligne(s)");
  EXPECT_EQ(RowText(1), "10000000000000000000000000000000,100");
  EXPECT_EQ(RowText(32), "00000000000000000000000000000001,100");
  // Copied below itself.
  ClickRowHeader(1);
  ClickRowHeader(32, Qt::ShiftModifier);
  Key(Qt::Key_C);
  ClickRowHeader(33);
  Key(Qt::Key_V);
  ASSERT_EQ(GridProg.FigureRows(), 64);
  EXPECT_EQ(RowText(33), RowText(1));
  EXPECT_EQ(RowText(64), RowText(32));
  // Both undone, one redone.
  Key(Qt::Key_Z);
  Key(Qt::Key_Z);
  EXPECT_EQ(GridProg.FigureRows(), 1);
  EXPECT_FALSE(ProgBank.Progs[1].Loaded);
  Key(Qt::Key_Y);
  EXPECT_EQ(GridProg.FigureRows(), 32);
  EXPECT_TRUE(ProgBank.Progs[1].Loaded);
  // Figures from a text editor, pasted above row 1.
  QGuiApplication::clipboard()->setText("11110000000000000000000000000000,40\r\n00000000000000000000000000001111,60\r\n");
  ClickRowHeader(1);
  Key(Qt::Key_V);
  ASSERT_EQ(GridProg.FigureRows(), 34);
  EXPECT_EQ(RowText(1), "11110000000000000000000000000000,40");
  EXPECT_EQ(RowText(3), "10000000000000000000000000000000,100");
  // Saved: the file holds exactly what the grid shows.
  const QString File = Dir.filePath("chenille.dat");
  // An empty file is created and set as the program's file, so that ActFileSave has a file to
  // write to.
  QFile F(File);
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  F.close();
  ProgBank.Progs[1].FileName = File;
  Action("ActFileSave")->trigger();
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
  const TIniFile Doc(File);
  // Keys are zero-padded to three digits, so R = 7 reads "Line_007". A single-program file uses
  // the section Prog_000. The empty Line_035 shows that nothing beyond the 34 rows was written.
  for (int R = 1; R <= GridProg.FigureRows(); ++R)
    EXPECT_EQ(Doc.ReadString("Prog_000", QStringLiteral("Line_%1").arg(R, 3, 10, QLatin1Char('0')), QString()),
              RowText(R))
        << R;
  EXPECT_TRUE(Doc.ReadString("Prog_000", "Line_035", QString()).isEmpty());
  // The saved state is the clean one: undo marks the program, redo back to it clears the mark.
  Key(Qt::Key_Z);
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  Key(Qt::Key_Y);
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
}

// Two clicks on the same cell turn it on and then off. This leaves figure 1 with every output off,
// but puts two commands on the undo stack.
TEST_F(UndoWindowTest, PatternDialogStartsFromTheSelectedOutputsAndCancelChangesNothing) {
  ClickCell(1, 1);
  ClickCell(1, 1);  // figure 1, all off
  TGridView* G = Grid();
  // Model columns 2 to 5 are outputs 3 to 6, so the dialog should tick outputs 3 and 6 but not
  // their neighbours 2 and 7. It should also propose 4 chase steps, one per selected output, and 8
  // steps for fill-and-empty.
  G->selectionModel()->select(QItemSelection(G->model()->index(0, 2), G->model()->index(0, 5)),
                              QItemSelectionModel::ClearAndSelect);
  QStringList Seen;
  OnNextModal([&](QWidget* W) {
    for (int K : {2, 3, 6, 7})
      Seen << QString("%1:%2").arg(K).arg(W->findChild<QAbstractButton*>(QString("btnOut%1").arg(K))->isChecked());
    auto* Steps = W->findChild<QSpinBox*>("edSteps");
    Seen << QString("chase steps %1").arg(Steps->value());
    W->findChild<QComboBox*>("cbPatternKind")->setCurrentIndex(2);  // fill and empty
    Seen << QString("fill steps %1").arg(Steps->value());
    W->findChild<QAbstractButton*>("btnCancel")->click();
  });
  Action("ActGridPattern")->trigger();
  EXPECT_EQ(Seen, QStringList({"2:0", "3:1", "6:1", "7:0", "chase steps 4", "fill steps 8"}));
  EXPECT_EQ(GridProg.FigureRows(), 1);
  // Cancel adds no command: the stack still holds only the two clicks, and the grid keeps one row.
  EXPECT_EQ(Main->EditCommands->History()->Current()->count(), 2);
}
