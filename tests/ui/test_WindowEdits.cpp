// Edits that must never be lost, driven through the real window offscreen as a user would.
// The grid as saved, row commands and names on an empty program, the save prompt, the new-program
// command.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "QtPrinters.h"
#include "WindowFixture.h"
#include "frmMain.h"
#include "uHidFake.h"
#include "uUsb.h"
#include "uLifecycle.h"
#include "uCom.h"
#include "uComLine.h"
#include "uFileCmds.h"
#include "uGridView.h"
#include "uIni.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uTimer.h"
#include "uUserPrefs.h"

// This fixture opens the window before each test. Its ClickCell does not scroll the grid, so it
// only reaches cells that are already visible.
class WindowEditTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
  }

  TGridView* Grid() { return Main->findChild<TGridView*>(QStringLiteral("GridProg")); }
  void ClickCell(int Row, int Col) {
    TGridView* G = Grid();
    const QRect R = G->visualRect(G->model()->index(Row - 1, Col - 1));
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, R.center());
  }
  void ClickProg(int N) {
    QTest::mouseClick(Main->findChild<QAbstractButton*>(QStringLiteral("btnProg%1").arg(N)), Qt::LeftButton);
  }
  void Trigger(const char* Action) { Main->findChild<QAction*>(QString::fromLatin1(Action))->trigger(); }
  // Types Text into the duration cell of Row and ends the edit with Return.
  void TypeDuration(int Row, const QString& Text) {
    TGridView* G = Grid();
    // Model column 32 is the 33rd column, the duration cell.
    const QModelIndex Cell = G->model()->index(Row - 1, 32);
    G->setFocus();
    G->setCurrentIndex(Cell);
    G->edit(Cell);
    QLineEdit* Editor = nullptr;
    // edit() creates the editor inside the viewport. The last visible QLineEdit there is taken as
    // the editor, and hidden ones are ignored.
    for (QLineEdit* E : G->viewport()->findChildren<QLineEdit*>())
      if (E->isVisible()) Editor = E;
    ASSERT_NE(Editor, nullptr);
    Editor->setText(Text);
    QTest::keyClick(Editor, Qt::Key_Return);
    // Pending events are processed so that the committed edit reaches the program before the test
    // reads it back.
    QCoreApplication::processEvents();
  }
};

// Clicking cells in rows 2 and 3 creates rows 1 to 3. Row 1 has no output set, so it is saved as
// 32 zeros, while row 2 saves "001" for output 3. The duration shown for row 1 must equal the
// saved "0", and Save All As must clear the modified mark.
TEST_F(WindowEditTest, TheGridAsShownIsWhatTheGroupFileHolds) {
  ClickCell(2, 3);  // row 1 left untouched
  ClickCell(3, 4);
  const QString File = Dir.filePath("rows.dat");
  AnswerFileDialog(File);
  Trigger("ActFileSaveAllAs");
  const TIniFile Ini(File);
  EXPECT_EQ(Ini.ReadString("Prog_001", "Line_001", "").left(32), QString(32, QLatin1Char('0')));
  EXPECT_EQ(Ini.ReadString("Prog_001", "Line_002", "").left(3), "001");
  EXPECT_EQ(Ini.ReadString("Prog_001", "Line_003", "").left(4), "0001");
  EXPECT_EQ(Grid()->model()->data(Grid()->model()->index(0, 32)).toString(), "0");  // the duration that was saved
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
}

// Insert puts a new row above row 1. Figure 2 must therefore carry the typed 300, which proves
// that the typed value reached the program before the insert.
TEST_F(WindowEditTest, ATypedDurationThenAnInsertKeepsTheRows) {
  ClickProg(2);
  TypeDuration(1, "300");
  ASSERT_TRUE(ProgBank.Progs[2].Loaded);
  QTest::keyClick(Grid(), Qt::Key_Insert);
  EXPECT_EQ(GridProg.FigureRows(), 2);
  EXPECT_TRUE(ProgBank.Progs[2].Figures[1].Used);
  EXPECT_TRUE(ProgBank.Progs[2].Figures[2].Used);
  EXPECT_EQ(ProgBank.Progs[2].Figures[2].Duration, 300);  // row 1 moved down with its duration
  EXPECT_EQ(Panel.btnProg[2].Color, clLime);
}

TEST_F(WindowEditTest, NamesTypedBeforeTheFirstEditStay) {
  int Box = 0;
  // Double-clicking lblProg opens two input boxes one after the other. The handler registers
  // itself again after the first, so the short name goes to box 1 and the long name to box 2. The
  // first cell click, which loads the program, must keep both names.
  std::function<void(QWidget*)> Answer = [&](QWidget* W) {
    W->findChild<QLineEdit*>()->setText(++Box == 1 ? "Vague" : "Vague du soir");
    qobject_cast<QDialog*>(W)->accept();
    if (Box == 1) OnNextModal(Answer);
  };
  OnNextModal(Answer);
  QTest::mouseDClick(Main->findChild<QWidget*>(QStringLiteral("lblProg")), Qt::LeftButton);
  ClickCell(1, 1);
  EXPECT_EQ(ProgBank.Progs[1].ShortName, "Vague");
  EXPECT_EQ(ProgBank.Progs[1].LongName, "Vague du soir");
}

// "Sauver" whose file dialog is cancelled leaves the prompt open on what is unsaved; the window
// closes only when the user chooses.
TEST_F(WindowEditTest, QuittingWithACancelledSaveDialogKeepsThePromptOpen) {
  ClickCell(1, 1);
  QStringList Steps;
  OnNextModal([&](QWidget* Prompt) {
    Prompt->findChild<QAbstractButton*>(QStringLiteral("rbSaveAll"))->click();
    AnswerFileDialog(QString());  // the group file name is asked for, and cancelled
    ClickButtonNamed(Prompt, "btnSave");
    // The check is deferred until the save click has returned and the prompt's own loop runs
    // again. It then sees the prompt after the cancelled file dialog and closes it with Cancel.
    QTimer::singleShot(0, [&, Prompt] {
      Steps << QString("prompt open: %1, mark: %2")
                   .arg(Prompt->isVisible())
                   .arg(Prompt->findChild<QWidget*>(QStringLiteral("shPrg1"))->isVisible());
      ClickButtonNamed(Prompt, "btnCancel");
    });
  });
  Trigger("ActAppClose");
  EXPECT_EQ(Steps, QStringList{"prompt open: 1, mark: 1"});
  EXPECT_TRUE(Main->isVisible());
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
}

// Both programs are given the same file in separate-save mode. Each keeps its own section
// (Prog_001 and Prog_002) in that one file.
TEST_F(WindowEditTest, ProgramsGivenOneFileInThePromptAreAllKept) {
  ClickCell(1, 1);
  ClickProg(2);
  ClickCell(1, 2);
  const QString File = Dir.filePath("both.dat");
  OnNextModal([&](QWidget* Prompt) {
    Prompt->findChild<QAbstractButton*>(QStringLiteral("rbSaveSep"))->click();
    Prompt->findChild<QLineEdit*>(QStringLiteral("edFileNameProg1"))->setText(File);
    Prompt->findChild<QLineEdit*>(QStringLiteral("edFileNameProg2"))->setText(File);
    ClickButtonNamed(Prompt, "btnSave");
  });
  Trigger("ActAppClose");
  EXPECT_FALSE(Main->isVisible());
  const TIniFile Ini(File);
  EXPECT_EQ(Ini.ReadString("Prog_001", "Line_001", "").left(1), "1");
  EXPECT_EQ(Ini.ReadString("Prog_002", "Line_001", "").left(2), "01");
}

// After ActProgNew, saving asks for a file through SaveDialog instead of writing to one.dat.
// Because the dialog is rejected, the old file keeps its Line_001.
TEST_F(WindowEditTest, ANewProgramAsksForAFileInsteadOfOverwritingTheOldOne) {
  const QString File = Dir.filePath("one.dat");
  {
    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("[Prog_000]\r\nShortName=One\r\nLine_001=1,40\r\n");
  }
  AnswerFileDialog(File);
  Trigger("ActFileOpen");
  ASSERT_TRUE(ProgBank.Progs[1].Loaded);
  Trigger("ActProgNew");
  QString Asked;
  OnNextModal([&](QWidget* W) {
    Asked = W->objectName();
    qobject_cast<QDialog*>(W)->reject();
  });
  Trigger("ActFileSave");
  EXPECT_EQ(Asked, "SaveDialog");
  EXPECT_TRUE(TIniFile(File).ValueExists("Prog_000", "Line_001"));
}
