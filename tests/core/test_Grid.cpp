// The grid data: figures shown, clicks and keys, row commands, durations, the 999-figure limit, colours.
#include <Qt>

#include "CoreFixture.h"
#include "uSelector.h"
#include "uPanel.h"
#include "uEditCmds.h"

using GridTest = CoreTest;

namespace {
// Character k is output k, so these three texts switch on output 1, 2 and 3 respectively.
const char* const Out1 = "1";
const char* const Out2 = "01";
const char* const Out3 = "001";
}  // namespace

// Three figures give five rows: the header row 0, figure rows 1 to 3 and one empty trailing row.
// Column 0 numbers the rows, columns 1 to 32 hold the outputs with "*" for on, and column 33 holds
// the duration. Cells takes the column first, then the row.
TEST_F(GridTest, ShowsFiguresAndKeepsOneTrailingRow) {
  MakeProg(1, {{Out1, 100}, {Out2, 200}, {"10000000000000000000000000000001", -5}});
  Show(1);
  ASSERT_EQ(GridProg.RowCount(), 5);
  EXPECT_EQ(GridProg.FigureRows(), 3);
  EXPECT_EQ(GridProg.Cells(0, 0), "-");
  EXPECT_EQ(GridProg.Cells(32, 0), "32");
  EXPECT_EQ(GridProg.Cells(33, 0), "Durée");
  EXPECT_EQ(GridProg.Cells(0, 3), "3");
  EXPECT_EQ(GridProg.Cells(33, 2), "200");
  EXPECT_EQ(GridProg.Cells(33, 3), "-5");
  EXPECT_EQ(GridProg.Cells(32, 3), "*");
  EXPECT_TRUE(GridProg.Cells(0, 4).isEmpty());  // the trailing row has no number
  // The first row is shown on the line display and is the figure the LED row shows.
  EXPECT_EQ(Panel.displayLine, 1);
  // FigureShown follows the outputs of the shown figure: figure 1 has output 1 on and output 2
  // off.
  EXPECT_TRUE(ProgBank.FigureShown[1]);
  EXPECT_FALSE(ProgBank.FigureShown[2]);
}

// With changes allowed, an empty program shows the header, a numbered row 1 and the trailing row,
// 3 rows in all. Without them only 2 rows are shown.
TEST_F(GridTest, EmptyProgramShowsANumberedRowOnlyWhenChangesAreAllowed) {
  Show(2);
  EXPECT_EQ(GridProg.RowCount(), 3);
  EXPECT_EQ(GridProg.Cells(0, 1), "1");
  Panel.rbProgAllowChange = false;
  Show(2);
  EXPECT_EQ(GridProg.RowCount(), 2);
}

// GridProgClickCell takes the row first, then the output. The first toggle on an empty program
// loads it, marks it modified and gives it the default names. It keeps the duration already in
// slot 1 (640) rather than resetting it.
TEST_F(GridTest, FirstToggleLoadsAndNamesTheProgram) {
  Show(3);
  ProgBank.Progs[3].Figures[1].Duration = 640;  // left by an earlier clear
  GridProgClickCell(1, 5, true);
  const TProg& P = ProgBank.Progs[3];
  EXPECT_TRUE(P.Loaded);
  EXPECT_TRUE(P.Modified);
  EXPECT_EQ(P.ShortName, "New Prog");
  EXPECT_EQ(P.LongName, "Nouveau programme");
  EXPECT_TRUE(P.Figures[1].Used);
  EXPECT_TRUE(P.Figures[1].Outs[5]);
  EXPECT_EQ(P.Figures[1].Duration, 640);
  EXPECT_EQ(GridProg.Cells(5, 1), "*");
  EXPECT_TRUE(ProgBank.FigureShown[5]);
  EXPECT_TRUE(Panel.btnProg[3].Caption.contains("New Prog"));
}

// Two figures fill rows 1 and 2, so row 3 is the trailing row; clicking there makes figure 3 and a
// new trailing row 4.
TEST_F(GridTest, ClickOnTheTrailingRowMakesANewFigure) {
  MakeProg(1, {{Out1, 100}, {Out2, 100}});
  Show(1);
  GridProgClickCell(3, 7, true);
  EXPECT_EQ(GridProg.FigureRows(), 3);
  EXPECT_EQ(GridProg.Cells(0, 3), "3");
  EXPECT_TRUE(GridProg.Cells(0, 4).isEmpty());
  EXPECT_TRUE(ProgBank.Progs[1].Figures[3].Used);
  // A second click toggles the output off again.
  GridProgClickCell(3, 7, true);
  EXPECT_TRUE(GridProg.Cells(7, 3).isEmpty());
  EXPECT_FALSE(ProgBank.Progs[1].Figures[3].Outs[7]);
}

// With rbProgAllowChange off, the click and the space bar only move the line display to row 2. No
// cell changes and no mark is set, and the duration cell of row 1 cannot be edited.
TEST_F(GridTest, WithoutAllowChangeClicksOnlyMoveTheDisplay) {
  MakeProg(1, {{Out1, 100}, {Out2, 100}});
  Show(1);
  Panel.rbProgAllowChange = false;
  GridProgClickCell(2, 1, true);
  GridProg.SetCurrent(1, 2);
  GridProgKeyDown(Qt::Key_Space);
  EXPECT_TRUE(GridProg.Cells(1, 2).isEmpty());
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
  EXPECT_EQ(Panel.displayLine, 2);
  EXPECT_TRUE(ProgBank.FigureShown[2]);
  EXPECT_FALSE(GridProgCanEditCell(1, 33));
  // The row commands still work.
  ActGridFigureAddExecute();
  EXPECT_EQ(GridProg.FigureRows(), 3);
}

TEST_F(GridTest, SpaceBarTogglesLikeAClick) {
  MakeProg(1, {{Out1, 100}});
  Show(1);
  GridProg.SetCurrent(4, 1);
  GridProgKeyDown(Qt::Key_Space);
  EXPECT_EQ(GridProg.Cells(4, 1), "*");
  EXPECT_TRUE(ProgBank.Progs[1].Figures[1].Outs[4]);
}

// The insert puts an all-off figure with duration 0 at row 2. Old figures 2 and 3 move to slots 3
// and 4 with their durations 200 and 300, slot 5 stays unused, and the line display stays on row
// 2.
TEST_F(GridTest, InsertAboveRowTwoMovesLaterFiguresDown) {
  MakeProg(1, {{Out1, 100}, {Out2, 200}, {Out3, 300}});
  Show(1);
  GridProg.SetCurrent(1, 2);
  ActGridFigureInsertExecute();
  const TProg& P = ProgBank.Progs[1];
  ASSERT_EQ(GridProg.FigureRows(), 4);
  EXPECT_EQ(GridProg.Cells(0, 4), "4");
  EXPECT_TRUE(P.Modified);
  EXPECT_TRUE(P.Figures[2].Used);
  EXPECT_EQ(RowText(2), QString(32, QLatin1Char('0')));
  EXPECT_EQ(P.Figures[2].Duration, 0);
  EXPECT_TRUE(P.Figures[3].Outs[2]);
  EXPECT_EQ(P.Figures[3].Duration, 200);
  EXPECT_TRUE(P.Figures[4].Outs[3]);
  EXPECT_EQ(P.Figures[4].Duration, 300);
  EXPECT_FALSE(P.Figures[5].Used);
  EXPECT_EQ(Panel.displayLine, 2);
}

// After the delete, old figure 2 (output 2, duration 200) is figure 1 and the 300-millisecond
// figure is figure 2; slot 3 is freed.
TEST_F(GridTest, DeleteRowOneMovesEveryFigureUp) {
  MakeProg(1, {{Out1, 100}, {Out2, 200}, {Out3, 300}});
  Show(1);
  GridProg.SetCurrent(1, 1);
  ActGridFigureDelExecute();
  const TProg& P = ProgBank.Progs[1];
  ASSERT_EQ(GridProg.FigureRows(), 2);
  EXPECT_TRUE(P.Figures[1].Outs[2]);
  EXPECT_EQ(P.Figures[1].Duration, 200);
  EXPECT_EQ(P.Figures[2].Duration, 300);
  EXPECT_FALSE(P.Figures[3].Used);
  EXPECT_EQ(GridProg.Cells(0, 2), "2");
}

// With one figure, row 2 is the trailing row, so the delete leaves 3 rows and no modified mark.
TEST_F(GridTest, DeleteOnTheTrailingRowDoesNothing) {
  MakeProg(1, {{Out1, 100}});
  Show(1);
  GridProg.SetCurrent(1, 2);
  ActGridFigureDelExecute();
  EXPECT_EQ(GridProg.RowCount(), 3);
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
}

// Append adds figure 2 and moves the current row onto it.
TEST_F(GridTest, AddAppendsAndMovesToTheNewFigure) {
  MakeProg(1, {{Out1, 100}});
  Show(1);
  ActGridFigureAddExecute();
  EXPECT_EQ(GridProg.FigureRows(), 2);
  EXPECT_EQ(GridProg.Row(), 2);
  EXPECT_TRUE(ProgBank.Progs[1].Figures[2].Used);
  // During a selection the append does not mark the program.
  ProgBank.Progs[1].Modified = false;
  ProgBank.IndexChanging = true;
  ActGridFigureAddExecute();
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
}

// Surrounding spaces are accepted (" 250 " gives 250). "12a" is refused with a message: the stored
// duration stays 100 although the cell still shows the typed text.
TEST_F(GridTest, DurationEditStoresNumbersAndRefusesText) {
  MakeProg(1, {{Out1, 100}, {Out2, 100}});
  Show(1);
  EXPECT_TRUE(GridProgEditingDone(1, " 250 "));
  EXPECT_EQ(ProgBank.Progs[1].Figures[1].Duration, 250);
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  EXPECT_FALSE(GridProgEditingDone(2, "12a"));
  EXPECT_EQ(Ui.Messages, QStringList{"Cell does not contain integer value"});
  EXPECT_EQ(ProgBank.Progs[1].Figures[2].Duration, 100);
  EXPECT_EQ(GridProg.Cells(33, 2), "12a");
  // A later copy of the whole grid keeps the duration the refused cell did not replace.
  ActGridFigureAddExecute();
  EXPECT_EQ(ProgBank.Progs[1].Figures[2].Duration, 100);
  // An edit on the trailing row makes a figure, without loading an empty program.
  EXPECT_TRUE(GridProgEditingDone(4, "75"));
  EXPECT_EQ(GridProg.FigureRows(), 4);
  EXPECT_TRUE(ProgBank.Progs[1].Figures[4].Used);
}

// An empty cell and "-" read as 0. Decimals are rounded with a point or a comma ("12.6" gives 13,
// "12,4" gives 12). Trailing letters and a value too large for int32 are refused, and V is not
// checked on refusal.
TEST(GridReadDuration, Table) {
  const struct {
    const char* Text;
    bool Ok;
    int32_t Value;
  } Cases[] = {{"250", true, 250},   {"  42 ", true, 42}, {"", true, 0},         {"-", true, 0},
               {"-7", true, -7},     {"12.6", true, 13},  {"12,4", true, 12},    {"12a", false, 0},
               {"abc", false, 0},    {"1e3x", false, 0},  {"99999999999", false, 0}};
  for (const auto& C : Cases) {
    int32_t V = -1;
    EXPECT_EQ(Grid_ReadDuration(QString::fromLatin1(C.Text), V), C.Ok) << C.Text;
    if (C.Ok) {
      EXPECT_EQ(V, C.Value) << C.Text;
    }
  }
}

// Up and Down in the duration column store the cell's text and mark the program. The first Down
// stores the unchanged 100 yet still marks; after the cell is set to "900", Up stores 900.
TEST_F(GridTest, UpDownInTheDurationColumnStoreAndMark) {
  MakeProg(1, {{Out1, 100}, {Out2, 100}});
  Show(1);
  GridProg.SetCurrent(33, 1);
  GridProgKeyDown(Qt::Key_Down);
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
  EXPECT_EQ(ProgBank.Progs[1].Figures[1].Duration, 100);
  GridProg.SetCells(33, 1, "900");
  GridProgKeyDown(Qt::Key_Up);
  EXPECT_EQ(ProgBank.Progs[1].Figures[1].Duration, 900);
}

// With every slot used the grid holds 999 figure rows. A click or an edit on row 1000, an insert
// and an append are each refused with a beep, so the count goes from 1 to 4.
TEST_F(GridTest, NeverHoldsMoreThan999Figures) {
  TProg& P = ProgBank.Progs[1];
  P.Loaded = true;
  for (int J = 1; J <= FigureCount; ++J) P.Figures[J].Used = true;
  Show(1);
  ASSERT_EQ(GridProg.FigureRows(), 999);
  GridProgClickCell(1000, 1, true);
  EXPECT_EQ(Ui.Beeps, 1);
  EXPECT_TRUE(GridProg.Cells(1, 1000).isEmpty());
  EXPECT_FALSE(GridProgEditingDone(1000, "5"));
  GridProg.SetCurrent(1, 500);
  ActGridFigureInsertExecute();
  ActGridFigureAddExecute();
  EXPECT_EQ(Ui.Beeps, 4);
  EXPECT_EQ(GridProg.FigureRows(), 999);
  // Deleting a row makes room again.
  ActGridFigureDelExecute();
  ActGridFigureAddExecute();
  EXPECT_EQ(GridProg.FigureRows(), 999);
}

// An empty program's grid shows a numbered row 1, yet copying the grid back does not turn that row
// into a used figure.
TEST_F(GridTest, ToProgCopiesNothingIntoAnEmptyProgram) {
  Show(2);
  Grid_ToProg(2);
  EXPECT_FALSE(ProgBank.Progs[2].Figures[1].Used);
}

// A typed duration on row 1 of an empty program loads and names it, but the figure and its 300
// reach the program only when the grid is copied back.
TEST_F(GridTest, ATypedDurationLoadsAnEmptyProgramAsTheFirstClickDoes) {
  Show(2);
  ASSERT_TRUE(GridProgEditingDone(1, "300"));
  const TProg& P = ProgBank.Progs[2];
  EXPECT_TRUE(P.Loaded);
  EXPECT_EQ(P.ShortName, "New Prog");
  EXPECT_EQ(P.LongName, "Nouveau programme");
  Grid_ToProg(2);  // a later row command copies the row it shows
  EXPECT_TRUE(P.Figures[1].Used);
  EXPECT_EQ(P.Figures[1].Duration, 300);
}

// Every numbered row is a figure: a click on row 3 of an empty program makes rows 1 and 2 figures
// too, all off, each showing the duration its slot holds.
TEST_F(GridTest, AClickBelowUntouchedRowsMakesThemFiguresShowingTheirDurations) {
  Show(2);
  ProgBank.Progs[2].Figures[1].Duration = 150;  // left by an earlier program
  GridProgClickCell(2, 3, true);  // the trailing row of the empty program's grid
  GridProgClickCell(3, 4, true);
  const TProg& P = ProgBank.Progs[2];
  for (int J = 1; J <= 3; ++J) EXPECT_TRUE(P.Figures[J].Used) << J;
  // Only the rows up to the clicked one become figures; slot 4 stays unused.
  EXPECT_FALSE(P.Figures[4].Used);
  EXPECT_EQ(GridProg.FigureRows(), 3);
  EXPECT_EQ(RowText(1), QString(32, QLatin1Char('0')));
  EXPECT_FALSE(P.Figures[1].Outs[3]);
  EXPECT_TRUE(P.Figures[2].Outs[3]);
  EXPECT_TRUE(P.Figures[3].Outs[4]);
  EXPECT_EQ(GridProg.Cells(33, 1), "150");
  EXPECT_EQ(GridProg.Cells(33, 2), "0");
  // What the grid shows is what a whole-grid copy keeps.
  Grid_ToProg(2);
  EXPECT_EQ(P.Figures[1].Duration, 150);
  EXPECT_TRUE(P.Figures[3].Used);
}

// A row command on a program that is not loaded loads it (never wipes the rows it shows).
TEST_F(GridTest, RowCommandsOnAnEmptyProgramLoadIt) {
  // On an empty program with the current cell on row 1, insert and append each leave two figures
  // and load the program. Deleting the only row leaves none and the program stays unloaded.
  struct TCase {
    const char* Name;
    void (*Command)();
    int Figures;
    bool Loaded;
  };
  const TCase Cases[] = {
      {"insert", ActGridFigureInsertExecute, 2, true},
      {"append", ActGridFigureAddExecute, 2, true},
      {"delete the only row", ActGridFigureDelExecute, 0, false},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Each case starts from a reset bank, so one command's result cannot leak into the next case.
    Progs_ResetAll();
    Show(5);
    GridProg.SetCurrent(1, 1);
    C.Command();
    const TProg& P = ProgBank.Progs[5];
    EXPECT_EQ(P.Loaded, C.Loaded);
    EXPECT_EQ(GridProg.FigureRows(), C.Figures);
    for (int J = 1; J <= C.Figures; ++J) EXPECT_TRUE(P.Figures[J].Used) << J;
    // The slot just after the last expected figure must stay unused.
    EXPECT_FALSE(P.Figures[C.Figures + 1].Used);
  }
}

// Names set on an empty program are used at its first edit. The short name's box answers "Intro"
// and the long name's box is cancelled, so the default long name remains.
TEST_F(GridTest, NamesGivenToAnEmptyProgramStayAtTheFirstEdit) {
  Show(4);
  Ui.InputAnswers.push_back([](QString& V) {
    V = "Intro";
    return true;
  });
  Ui.InputAnswers.push_back(nullptr);  // the long name's box is cancelled
  Prog_SetNames(4);
  GridProgClickCell(1, 1, true);
  EXPECT_TRUE(ProgBank.Progs[4].Loaded);
  EXPECT_EQ(ProgBank.Progs[4].ShortName, "Intro");
  EXPECT_EQ(ProgBank.Progs[4].LongName, "Nouveau programme");
  EXPECT_TRUE(Panel.btnProg[4].Caption.contains("Intro"));
}

// GridProgGetCellColor takes the row, then the column. On row 1 the output that is on (5) is lime;
// off outputs 4 and 20 share one colour while 12 is grey. The duration cell is grey with silver
// text, and the header row and column keep the default colour.
TEST_F(GridTest, CellColours) {
  MakeProg(1, {{"00001", 100}});
  Show(1);
  EXPECT_EQ(GridProgGetCellColor(1, 5).Background, clLime);
  EXPECT_EQ(GridProgGetCellColor(1, 4).Background, 0xB87F80u);
  EXPECT_EQ(GridProgGetCellColor(1, 12).Background, clGray);
  EXPECT_EQ(GridProgGetCellColor(1, 20).Background, 0xB87F80u);
  EXPECT_EQ(GridProgGetCellColor(1, 33).Background, clGray);
  EXPECT_EQ(GridProgGetCellColor(1, 33).Text, clSilver);
  EXPECT_EQ(GridProgGetCellColor(0, 3).Background, clDefault);
  EXPECT_EQ(GridProgGetCellColor(2, 0).Background, clDefault);
  // With grouping off, the off output 4 turns grey; the speed-program mode then recolours the
  // duration cell and turns its text black.
  UserPrefs.GuiGridCellColorByGroupe = false;
  EXPECT_EQ(GridProgGetCellColor(1, 4).Background, clGray);
  Panel.rbSpeedProg = true;
  EXPECT_EQ(GridProgGetCellColor(1, 33).Background, 0xC0C000u);
  EXPECT_EQ(GridProgGetCellColor(1, 33).Text, clBlack);
}

// With multi-select on, outputs 2 and 5 stay forced together. After multi-select is switched off,
// toggling 2 and then 5 leaves only 5 forced.
TEST_F(GridTest, ForcingRowHonoursMultiSelect) {
  Panel_ToggleForcedLed(2);
  Panel_ToggleForcedLed(5);
  EXPECT_TRUE(Panel.ledsOutForced[2]);
  EXPECT_TRUE(Panel.ledsOutForced[5]);
  Panel_SetForcedMultiSelect(false);  // on to off puts every LED out
  EXPECT_FALSE(Panel.ledsOutForced[2]);
  Panel_ToggleForcedLed(2);
  Panel_ToggleForcedLed(5);
  EXPECT_FALSE(Panel.ledsOutForced[2]);
  EXPECT_TRUE(Panel.ledsOutForced[5]);
  Panel_ToggleForcedLed(5);  // putting one out never affects the others
  EXPECT_FALSE(Panel.ledsOutForced[5]);
}
