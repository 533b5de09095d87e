// The real main window, offscreen, driven by its controls' names with mouse and key events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "QtPrinters.h"
#include "WindowFixture.h"
#include "frmMain.h"
#include "uHidFake.h"
#include "uUsb.h"
#include "uLifecycle.h"
#include "uCom.h"
#include "uComLine.h"
#include "uGridView.h"
#include "uWidgets.h"
#include "uIni.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uSelector.h"
#include "uTimer.h"
#include "uUserPrefs.h"

// Each test gets an open window. The port events from its start are cleared, so Port holds only
// the writes caused by the test's own actions.
class MainWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // OpenWindow fails with ASSERT, which only leaves that helper; this stops SetUp as well.
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Port->Events.clear();
  }

  // Looks a child up by object name and records a failure naming it when it is absent.
  template <typename T = QWidget>
  T* Find(const QString& Name) {
    T* W = Main->findChild<T*>(Name);
    EXPECT_NE(W, nullptr) << qPrintable(Name);
    return W;
  }
  TGridView* Grid() { return Find<TGridView>(QStringLiteral("GridProg")); }
  // Clicks the grid cell of data row Row, column Col (1..33).
  void ClickCell(int Row, int Col) {
    TGridView* G = Grid();
    // Row and column count from 1 while the model counts from 0; the click lands on the centre of
    // the cell.
    const QRect R = G->visualRect(G->model()->index(Row - 1, Col - 1));
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, R.center());
  }
  // Starts editing a cell and returns its editor (an earlier editor may still wait for deletion).
  QLineEdit* OpenEditor(const QModelIndex& Cell) {
    // An earlier editor can stay a hidden child until it is deleted, so the visible one is the new
    // editor; null when none shows.
    Grid()->edit(Cell);
    for (QLineEdit* E : Grid()->viewport()->findChildren<QLineEdit*>())
      if (E->isVisible()) return E;
    return nullptr;
  }
  void Click(const QString& Name) { QTest::mouseClick(Find<QAbstractButton>(Name), Qt::LeftButton); }
};

TEST_F(MainWindowTest, StartsInTheDesignState) {
  EXPECT_EQ(Main->windowTitle(), "Vestrio");
  EXPECT_TRUE(Find<QAbstractButton>("btnProgOff")->isChecked());
  EXPECT_EQ(Find<QWidget>("GridProg")->geometry().topLeft(), QPoint(8, 248));
  EXPECT_EQ(Find<QWidget>("LedsOut")->geometry(), QRect(32, 238, 608, 8));
  EXPECT_EQ(Find<QWidget>("ledsOutForced")->geometry(), QRect(32, 228, 608, 8));
  EXPECT_TRUE(Find<QWidget>("lblInitUSBDisabled")->isVisible());
  EXPECT_FALSE(Find<QWidget>("lblInitLPTDisabled")->isVisible());
  EXPECT_EQ(Grid()->model()->rowCount(), 2);  // numbered row 1 and the trailing row
}

TEST_F(MainWindowTest, AClickOnACellReachesTheBankAndTheNextTick) {
  // Column 3 of data row 1 turns on output 3 of figure 1 of program 1, which loads that program.
  ClickCell(1, 3);
  EXPECT_TRUE(ProgBank.Progs[1].Figures[1].Outs[3]);
  EXPECT_TRUE(ProgBank.Progs[1].Loaded);
  EXPECT_TRUE(Find<QAbstractButton>("btnProg1")->toolTip().contains("Nouveau programme (New Prog)"));
  Click("btnProgOn");
  EXPECT_TRUE(ProgBank.IsRunning);
  EXPECT_TRUE(VrTimer1.Enabled());
  // One tick is fired by hand rather than waited for.
  VrTimer1.Fire();
  // ot8: control 0, then the data byte with output 3 on.
  EXPECT_EQ(Port->Writes(), (std::vector<TPortIOEvent>{TPortIOEvent::MakeWrite(890, 0), TPortIOEvent::MakeWrite(888, 4)}));
  EXPECT_EQ(Find<QLCDNumber>("displayLine")->intValue(), 1);
  Click("btnProgOff");
  EXPECT_FALSE(ProgBank.IsRunning);
  EXPECT_FALSE(VrTimer1.Enabled());
  Click("btnProgOff");  // pressing the button that is down still reports the click
  EXPECT_TRUE(Find<QAbstractButton>("btnProgOff")->isChecked());
}

// Figure 1 gets output 1 and figure 2 gets output 2, so the LED row shows which figure ran.
TEST_F(MainWindowTest, NavigatorStepsAndTheLedRowFollows) {
  ClickCell(1, 1);
  ClickCell(2, 2);
  Click("btnNavStep");
  EXPECT_EQ(ProgBank.FigureIndexRun, 2);
  Click("btnNavStep");
  EXPECT_EQ(Find<QLCDNumber>("displayLine")->intValue(), 2);
  EXPECT_TRUE(Panel.LedsOut[2]);
  Click("btnNavBack");
  // After a step back the running index is 2 again, the same value as after the first step.
  EXPECT_EQ(ProgBank.FigureIndexRun, 2);
}

TEST_F(MainWindowTest, InsertAndDeleteKeysRunTheRowCommands) {
  ClickCell(1, 1);
  ClickCell(2, 2);
  TGridView* G = Grid();
  G->setFocus();
  G->setCurrentIndex(G->model()->index(0, 0));
  // Insert at the first row adds an empty figure there: the figures with outputs 1 and 2 move down
  // to figures 2 and 3.
  QTest::keyClick(G, Qt::Key_Insert);
  EXPECT_EQ(GridProg.FigureRows(), 3);
  EXPECT_TRUE(ProgBank.Progs[1].Figures[2].Outs[1]);
  EXPECT_TRUE(ProgBank.Progs[1].Figures[3].Outs[2]);
  // Delete on that row takes the empty figure out again; the rows move back up and the second
  // row's header is renumbered "2".
  QTest::keyClick(G, Qt::Key_Delete);
  EXPECT_EQ(GridProg.FigureRows(), 2);
  EXPECT_TRUE(ProgBank.Progs[1].Figures[1].Outs[1]);
  EXPECT_EQ(G->model()->headerData(1, Qt::Vertical).toString(), "2");
}

TEST_F(MainWindowTest, SpaceBarTogglesTheCurrentCell) {
  TGridView* G = Grid();
  G->setFocus();
  // Model column 4 is column 5; Cells takes the column first, then the row.
  G->setCurrentIndex(G->model()->index(0, 4));
  QTest::keyClick(G, Qt::Key_Space);
  EXPECT_EQ(GridProg.Cells(5, 1), "*");
  QTest::keyClick(G, Qt::Key_Space);
  EXPECT_TRUE(GridProg.Cells(5, 1).isEmpty());
}

TEST_F(MainWindowTest, DurationEditStoresOrRefusesWithTheMessage) {
  ClickCell(1, 1);
  TGridView* G = Grid();
  // Model column 32 is column 33, the last of the grid's 1..33 columns, where durations are
  // edited.
  const QModelIndex Cell = G->model()->index(0, 32);
  G->setFocus();
  G->setCurrentIndex(Cell);
  QLineEdit* Editor = OpenEditor(Cell);
  ASSERT_NE(Editor, nullptr);
  Editor->setText("250");
  QTest::keyClick(Editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the view commits an edit on its next turn
  EXPECT_EQ(ProgBank.Progs[1].Figures[1].Duration, 250);

  QString Shown;
  // The catcher is set up before the second edit; closing the box ends its modal loop, so the
  // commit returns.
  OnNextModal([&](QWidget* W) {
    if (auto* Box = qobject_cast<QMessageBox*>(W)) Shown = Box->text();
    W->close();
  });
  Editor = OpenEditor(Cell);
  ASSERT_NE(Editor, nullptr);
  Editor->setText("12a");
  QTest::keyClick(Editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  // The refused text leaves the stored duration at 250.
  EXPECT_EQ(Shown, "Cell does not contain integer value");
  EXPECT_EQ(ProgBank.Progs[1].Figures[1].Duration, 250);
}

TEST_F(MainWindowTest, ForceButtonAndBlackoutThroughTheWindow) {
  // Press and release are sent apart: the outputs are forced only while the button is held down.
  QTest::mousePress(Find<QWidget>("btnForceOuts"), Qt::LeftButton);
  EXPECT_TRUE(ProgBank.Forced);
  EXPECT_EQ(Port->Writes().back(), TPortIOEvent::MakeWrite(888, 1));  // the forcing pattern: output 1
  QTest::mouseRelease(Find<QWidget>("btnForceOuts"), Qt::LeftButton);
  EXPECT_FALSE(ProgBank.Forced);
  EXPECT_EQ(Port->Writes().back(), TPortIOEvent::MakeWrite(888, 0));
  // The LED row is 608 px for 32 outputs, 19 px each; x = 19 * 2 + 5 = 43 falls 5 px into the
  // third segment, which is output 3.
  QTest::mouseClick(Find<QWidget>("ledsOutForced"), Qt::LeftButton, {}, QPoint(19 * 2 + 5, 4));
  EXPECT_TRUE(Panel.ledsOutForced[3]);
  Click("btnBlackout");
  EXPECT_TRUE(ProgBank.Blackout);
  EXPECT_TRUE(Find<QAbstractButton>("btnBlackout")->toolTip().contains("Sorties désactivées"));
}

TEST_F(MainWindowTest, QuittingWithAModifiedProgramOffersThePrompt) {
  ClickCell(1, 1);
  // The save prompt marks program 1, the only one changed; Cancel stops the close, and the program
  // stays modified.
  OnNextModal([](QWidget* W) {
    EXPECT_EQ(W->objectName(), "fmProgSave");
    EXPECT_TRUE(W->findChild<QWidget*>("shPrg1")->isVisible());
    EXPECT_FALSE(W->findChild<QWidget*>("shPrg2")->isVisible());
    ClickButtonNamed(W, "btnCancel");
  });
  Main->findChild<QAction*>("ActAppClose")->trigger();
  EXPECT_TRUE(Main->isVisible());
  EXPECT_TRUE(ProgBank.Progs[1].Modified);

  // Ctrl+Q needs the main window active again; leaving without saving writes no .dat file, but the
  // ini file is still written.
  OnNextModal([](QWidget* W) { ClickButtonNamed(W, "btnQuitWithoutSave"); });
  QApplication::setActiveWindow(Main.get());  // back from the prompt
  QTest::keyClick(Find<QWidget>("GridProg"), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Main->isVisible());
  EXPECT_EQ(QDir(Dir.path()).entryList({"*.dat"}), QStringList{});
  EXPECT_TRUE(QFile::exists(IniFileName));
}

TEST_F(MainWindowTest, AWriteRefusedInsideThePromptKeepsItOpen) {
  ClickCell(1, 1);
  // A group file made read-only, so saving to it fails while the save prompt is open.
  const QString Locked = Dir.filePath("locked.dat");
  QFile F(Locked);
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  F.write("[Lpt]\r\nLptInterfaceType=ot8\r\n");
  F.close();
  QFile::setPermissions(Locked, QFileDevice::ReadOwner);
  ProgBank.Progs[1].FileName = Locked;
  QStringList Steps;
  // The error box opens inside the prompt's modal loop. The zero timer checks the prompt only once
  // the error box's loop has returned, then cancels it.
  OnNextModal([&](QWidget* Prompt) {
    Prompt->findChild<QAbstractButton*>("rbSaveSep")->click();
    OnNextModal([&, Prompt](QWidget* Error) {
      Steps << Error->objectName() + ":" + qobject_cast<QMessageBox*>(Error)->text();
      Error->close();
      QTimer::singleShot(0, [&, Prompt] {
        Steps << QString("prompt open: %1").arg(Prompt->isVisible());
        ClickButtonNamed(Prompt, "btnCancel");
      });
    });
    ClickButtonNamed(Prompt, "btnSave");
  });
  // The close goes through the prompt; the cancel keeps the window open.
  Main->close();
  ASSERT_EQ(Steps.size(), 2);
  // The leading ":" is the error box's empty object name.
  EXPECT_EQ(Steps[0], ":Impossible d'écrire dans " + Locked);
  EXPECT_EQ(Steps[1], "prompt open: 1");
  EXPECT_TRUE(Main->isVisible());
  // Write access is given back so the temporary folder can be removed.
  QFile::setPermissions(Locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(MainWindowTest, ShortcutsAndMenus) {
  EXPECT_EQ(Main->findChild<QAction*>("ActFileOpenAll")->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(Main->findChild<QAction*>("ActFileSaveAll")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_TRUE(Main->findChild<QAction*>("ActGridCopyToClipboardAsBmp")->shortcut().isEmpty());
  // Ctrl+O from anywhere opens the group dialog; cancelling it changes nothing.
  QString Title;
  OnNextModal([&](QWidget* W) {
    Title = W->objectName();
    W->close();
  });
  // The key goes to a button, not the grid, to show the shortcut works wherever the focus is.
  QTest::keyClick(Find<QWidget>("btnProgOn"), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Title, "OpenDialog");
  EXPECT_EQ(Main->windowTitle(), "Vestrio");
}

TEST_F(MainWindowTest, RenamingFromTheLabelFollowsOnTheButtonAndTitle) {
  ClickCell(1, 1);
  int Box = 0;
  // Answer is captured by reference so that after the first box it can arm itself for the second.
  // The first text becomes the short name; the second shows in the label.
  std::function<void(QWidget*)> Answer = [&](QWidget* W) {
    auto* Edit = W->findChild<QLineEdit*>();
    Edit->setText(++Box == 1 ? "Vague" : "Vague du soir");
    qobject_cast<QDialog*>(W)->accept();
    if (Box == 1) OnNextModal(Answer);
  };
  OnNextModal(Answer);
  // A double click on the label opens the two input boxes one after the other.
  QTest::mouseDClick(Find<QWidget>("lblProg"), Qt::LeftButton);
  EXPECT_EQ(Box, 2);
  EXPECT_EQ(ProgBank.Progs[1].ShortName, "Vague");
  EXPECT_EQ(Find<QLabel>("lblProg")->text(), "Programme séquenceur #001 - Vague du soir");
  EXPECT_TRUE(static_cast<THtmlButtonWidget*>(Find<QWidget>("btnProg1"))->Caption().contains("Vague"));
}

TEST_F(MainWindowTest, OpenedGroupsAreListedInTheFileMenuAndReopenFromThere) {
  // A group file with program 1 named Valse and two figures, both lasting 250.
  const QString Group = Dir.filePath("bal.dat");
  QFile F(Group);
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  F.write("[Lpt]\r\nLptInterfaceType=ot8\r\n[Prog_001]\r\nShortName=Valse\r\nLongName=Valse lente\r\n"
          "Line_001=1,250\r\nLine_002=01,250\r\n");
  F.close();
  OnNextModal([&](QWidget* W) {
    auto* Dlg = qobject_cast<QFileDialog*>(W);
    ASSERT_NE(Dlg, nullptr);
    Dlg->selectFile(Group);
    static_cast<QDialog*>(Dlg)->accept();
  });
  QTest::keyClick(Find<QWidget>("GridProg"), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Main->windowTitle(), "Vestrio - [bal.dat]");
  // Two figures plus the trailing row.
  EXPECT_EQ(Grid()->model()->rowCount(), 3);
  EXPECT_TRUE(static_cast<THtmlButtonWidget*>(Find<QWidget>("btnProg1"))->Caption().contains("Valse"));
  QAction* Recent = Main->findChild<QAction*>("mnuRecent1");
  ASSERT_NE(Recent, nullptr);
  // The entry is numbered with an "&" shortcut letter, followed by the bare file name.
  EXPECT_EQ(Recent->text(), "&1 bal.dat");

  ClickCell(1, 1);  // an edit: the reopen offers the prompt first
  EXPECT_EQ(GridProg.Cells(1, 1), "");
  OnNextModal([](QWidget* W) { ClickButtonNamed(W, "btnQuitWithoutSave"); });
  // The prompt is answered by leaving without saving, so the reopen loads the file's content and
  // clears Modified.
  Recent->trigger();
  EXPECT_EQ(GridProg.Cells(1, 1), "*");
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
}

TEST_F(MainWindowTest, ARecentFileNameShowsAsTypedInTheMenu) {
  // "&" marks a menu entry's shortcut letter; "%1" would be a placeholder of the entry's format.
  Panel.RecentFiles = {{Dir.filePath("Rock & Roll %1.dat"), 2}};
  Main->Refresh();
  QAction* Recent = Main->findChild<QAction*>("mnuRecent1");
  ASSERT_NE(Recent, nullptr);
  // The "&" is doubled so it shows as typed, and "%1" is left unchanged.
  EXPECT_EQ(Recent->text(), "&1 Rock && Roll %1.dat");
}

TEST_F(MainWindowTest, AShowSavedAsAGroupIsReopenedFromTheRecentFilesAfterARestart) {
  ClickCell(1, 1);
  ClickCell(2, 2);
  const QString Show = Dir.filePath("show.dat");
  OnNextModal([&](QWidget* W) {
    EXPECT_EQ(W->objectName(), "SaveDialog");
    auto* Dlg = qobject_cast<QFileDialog*>(W);
    ASSERT_NE(Dlg, nullptr);
    Dlg->selectFile(Show);
    static_cast<QDialog*>(Dlg)->accept();
  });
  // Ctrl+S asks for one file for the whole group and clears Modified.
  QTest::keyClick(Find<QWidget>("GridProg"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Main->windowTitle(), "Vestrio - [show.dat]");
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
  QApplication::setActiveWindow(Main.get());  // back from the dialog
  QTest::keyClick(Find<QWidget>("GridProg"), Qt::Key_Q, Qt::ControlModifier);  // nothing to save: no prompt
  EXPECT_FALSE(Main->isVisible());

  // The next run starts from nothing but the files beside the executable.
  Main.reset();
  Progs_ResetAll();
  VrTimer1.Reset();
  Main = std::make_unique<TfmMain>();
  Main->Start();
  Main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
  EXPECT_FALSE(ProgBank.Progs[1].Loaded);
  // The recent list comes back from those files, so the group reopens with both figures.
  QAction* Recent = Main->findChild<QAction*>("mnuRecent1");
  ASSERT_NE(Recent, nullptr);
  EXPECT_EQ(Recent->text(), "&1 show.dat");
  Recent->trigger();
  EXPECT_EQ(Main->windowTitle(), "Vestrio - [show.dat]");
  EXPECT_EQ(GridProg.FigureRows(), 2);
  EXPECT_EQ(GridProg.Cells(2, 2), "*");
}

TEST_F(MainWindowTest, TheWholeDurationColumnShowsAtTheStartingSize) {
  // The window's starting size, on which the column checks below depend.
  EXPECT_EQ(Main->centralWidget()->size(), QSize(688, 426));
  QCoreApplication::processEvents();  // the view settles after the grid's first reset
  TGridView* G = Grid();
  QHeaderView* H = G->horizontalHeader();
  const int Duration = TGridProg::ColDuration - 1;
  const QRect Cell = G->visualRect(G->model()->index(0, Duration));
  // The duration cell lies wholly inside the viewport, and its header is at least as wide as its
  // hint.
  EXPECT_TRUE(G->viewport()->rect().contains(Cell)) << Cell.right() << " beyond " << G->viewport()->width();
  EXPECT_GE(H->sectionSize(Duration), H->sectionSizeHint(Duration));  // "Durée" whole, not elided
  EXPECT_EQ(H->sectionSize(0), 19);  // the outputs keep their width under the LED rows
  // With room to spare the duration column takes its full width.
  Main->resize(Main->width() + 60, Main->height());
  QCoreApplication::processEvents();
  EXPECT_EQ(H->sectionSize(Duration), 52);
}

TEST_F(MainWindowTest, TheCornerShowsTheTitleOfColumnZero) {
  // The corner button is the grid's only direct child button without a name.
  auto* Corner = Grid()->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(Corner, nullptr);
  EXPECT_EQ(Corner->text(), "-");
  // The title is painted in the headers' text colour: dark marks on the light section.
  const QImage Shot = Corner->grab().toImage();
  int Marks = 0;
  for (int Y = 0; Y < Shot.height(); ++Y)
    for (int X = 0; X < Shot.width(); ++X)
      if (QColor(Shot.pixel(X, Y)).lightness() < 120) ++Marks;
  EXPECT_GT(Marks, 0);
}

TEST_F(MainWindowTest, TheCurrentCellKeepsItsColourUnderTheSelection) {
  const struct {
    int Col;
    bool Click;  // a click turns the output on; otherwise the cursor only moves there
    QRgb Colour;
  } Cases[] = {{5, true, 0x00FF00}, {12, false, 0x808080}, {33, false, 0x808080}};
  TGridView* G = Grid();
  for (const auto& C : Cases) {
    const QModelIndex Cell = G->model()->index(0, C.Col - 1);
    if (C.Click)
      ClickCell(1, C.Col);
    else
      G->setCurrentIndex(Cell);
    ASSERT_EQ(G->currentIndex(), Cell);
    ASSERT_TRUE(G->selectionModel()->isSelected(Cell));
    const QRect R = G->visualRect(Cell);
    const QImage Shot = G->viewport()->grab().toImage();
    // The alpha byte is masked off before comparing; the pixel is taken 3 px inside the left edge,
    // at the cell's vertical centre.
    EXPECT_EQ(QColor(Shot.pixel(R.left() + 3, R.center().y())).rgb() & 0xFFFFFF, C.Colour) << "column " << C.Col;
  }
}

TEST_F(MainWindowTest, ALongShortNameFitsItsButtonAndIsWholeInTheHint) {
  ClickCell(1, 1);  // program 1 is loaded: its button shows its short name
  auto* Button = static_cast<THtmlButtonWidget*>(Find<QWidget>("btnProg1"));
  // The fixed button size that every name must fit within.
  ASSERT_EQ(Button->size(), QSize(73, 49));
  const struct {
    const char* Name;
    bool Whole;  // shown whole, in a smaller font if need be; otherwise cut behind an ellipsis
  } Cases[] = {
      {"Intro", true},
      {"Ouverture du bal et entrée des mariés !!", true},  // 40 characters in words
      {"Valse-lente-de-minuit-pour-les-invités-2", true},  // 40 characters, one word
      {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", false},  // 40 of the widest letter
  };
  const QString Ellipsis(QChar(0x2026));
  for (const auto& C : Cases) {
    const QString Name = QString::fromUtf8(C.Name);
    ProgBank.Progs[1].ShortName = Name;
    Prog_RefreshButton(1);
    Main->Refresh();
    // The drawn text never exceeds the room left for the caption, at any font size.
    EXPECT_LE(Button->ShownSize().height(), Button->CaptionRoom().height()) << C.Name;
    EXPECT_LE(Button->ShownSize().width(), Button->CaptionRoom().width()) << C.Name;
    // The number, then the name on the following lines.
    const QString Shown = Button->ShownText().section(QChar('\n'), 1).remove(QChar('\n'));
    if (C.Whole) {
      EXPECT_EQ(Shown, Name);
    } else {
      // A cut name ends in U+2026 and keeps the start of the name before it.
      EXPECT_TRUE(Shown.endsWith(Ellipsis)) << C.Name;
      EXPECT_TRUE(Name.startsWith(Shown.chopped(1))) << C.Name << " shown as " << Shown.toStdString();
    }
    // The tooltip always holds the full name in parentheses, cut or not.
    EXPECT_TRUE(Button->toolTip().contains("(" + Name + ")")) << C.Name;
  }
}

// Building the window starts nothing: no port I/O, no preferences read, no file written; the start
// then brings up the application in it.
TEST_F(MainWindowTest, BuildingAWindowTouchesNoHardwareAndStartingItDoes) {
  // Window, bank, timer and LPT state are all cleared, so only the construction's own effects are
  // recorded.
  Main.reset();
  Progs_ResetAll();
  VrTimer1.Reset();
  Lpt_Reset();
  Port->Events.clear();
  Main = std::make_unique<TfmMain>();
  EXPECT_TRUE(Port->Events.empty());
  EXPECT_EQ(ProgBank.Index, 0);
  // App_ExeFileName points into Dir, so the preferences file would appear there.
  EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("vestrio.ini"))));
  ASSERT_NE(Main->findChild<QWidget*>("btnProgOn"), nullptr);
  Main->Start();
  EXPECT_FALSE(Port->Events.empty());
  // Only Start makes port writes and selects program 1.
  EXPECT_EQ(ProgBank.Index, 1);
}

// The red "OLA" mark shows while the OLA output is chosen and olad does not answer (it never does
// in tests), and goes with another interface.
TEST_F(MainWindowTest, TheOlaMarkShowsWhileOlaIsChosenAndUnreachable) {
  auto* Mark = Find<QLabel>("lblInitOLADisabled");
  EXPECT_FALSE(Mark->isVisible());
  // The output type is set directly; the blackout click is what sends a frame.
  ProgBank.OutType = ot32o;
  Click("btnBlackout");  // a frame goes to OLA, which does not answer
  EXPECT_TRUE(Mark->isVisible());
  ProgBank.OutType = ot8;
  Click("btnBlackout");
  EXPECT_FALSE(Mark->isVisible());
}
