// The program buttons and labels: captions and hints, names and their dialog, the selection, the title.
#include "CoreFixture.h"
#include "uSelector.h"
#include "uPanel.h"
#include "uEditCmds.h"

using SelectorTest = CoreTest;

// A loaded program's number is blue (#0000FF) and an empty one's pale (#EFDFDF), with the short
// name or "-" below. The hint gives the three-digit number and the long name with the short name
// in parentheses.
TEST_F(SelectorTest, CaptionAndHintOfALoadedAndAnEmptyProgram) {
  TProg& P3 = ProgBank.Progs[3];
  P3.Loaded = true;
  P3.ShortName = "Intro";
  P3.LongName = "Ouverture";
  Prog_RefreshButton(3);
  EXPECT_EQ(Panel.btnProg[3].Caption,
            "<P align=\"center\"><FONT color=\"#0000FF\" size=\"14\"><B>3</B></FONT><br>Intro</P>");
  EXPECT_EQ(Panel.btnProg[3].Hint,
            "<b><FONT color=\"#FFFF00\">Programme séquenceur #003</FONT></b><br><b><FONT color=\"#C0C0C0\">Nom : "
            "</FONT></b><FONT color=\"#00FF00\">Ouverture (Intro)</FONT>");
  // Program 5 is not loaded here, so its hint ends in the red "not loaded" text with "-".
  Prog_RefreshButton(5);
  EXPECT_EQ(Panel.btnProg[5].Caption,
            "<P align=\"center\"><FONT color=\"#EFDFDF\" size=\"14\"><B>5</B></FONT><br>-</P>");
  EXPECT_TRUE(Panel.btnProg[5].Hint.endsWith("<FONT color=\"#FF0000\">Programme non chargé (-)</FONT>"));
}

// A loaded program with empty names falls back to its zero-padded number, and an unloaded one to
// "-" or the long "not loaded" text. Numbers 9 and 0 give an empty string.
TEST_F(SelectorTest, LabelsFallBackToTheNumberWhenNamesAreEmpty) {
  ProgBank.Progs[2].Loaded = true;
  EXPECT_EQ(Prog_ShortLabel(2), "Prog 002");
  EXPECT_EQ(Prog_LongLabel(2), "Programme 002");
  EXPECT_EQ(Prog_ShortLabel(4), "-");
  EXPECT_EQ(Prog_LongLabel(4), "Programme non chargé");
  EXPECT_EQ(Prog_ShortLabel(9), "");
  EXPECT_EQ(Prog_LongLabel(0), "");
}

TEST_F(SelectorTest, SelectedButtonShowsLoadedStateOthersSilver) {
  ProgBank.Progs[2].Loaded = true;
  // Selecting also renames the names action after the program and sets FigureIndexRun back to 1.
  Prog_Select(2);
  Prog_RefreshButton(2);
  EXPECT_EQ(Panel.btnProg[2].Color, clLime);
  EXPECT_EQ(Panel.ActProgSetNameCaption, "Nom du programme 002...");
  EXPECT_EQ(ProgBank.FigureIndexRun, 1);
  // After the reset, the loaded but unselected program 2 is silver. The selected, unloaded program
  // 6 is red, while a selected loaded one is lime.
  Progs_ResetButtonColors();
  Prog_Select(6);
  Prog_RefreshButton(6);
  EXPECT_EQ(Panel.btnProg[6].Color, clRed);
  EXPECT_EQ(Panel.btnProg[2].Color, clSilver);
  // The state the refresh colours the hovers and titles the program from (the engine's derivation).
  EXPECT_EQ(ProgBank.Index, 6);
  EXPECT_TRUE(ProgBank.Progs[2].Loaded);
  EXPECT_FALSE(ProgBank.Progs[6].Loaded);
  EXPECT_EQ(Prog_LongLabel(6), "Programme non chargé");
}

TEST_F(SelectorTest, NamesDialogStoresWhatWasTypedAndAlwaysMarksModified) {
  ProgBank.Progs[1].Loaded = true;
  const QString Long40 = QString(40, QLatin1Char('x'));
  // Answers are consumed in prompt order: short name first, then long name.
  Ui.InputAnswers.push_back([&](QString& V) {
    V = Long40;
    return true;
  });
  Ui.InputAnswers.push_back([](QString& V) {
    V = "  Grand final ";
    return true;
  });
  Prog_SetNames(1);
  // The typed text is stored as is. The "Max 12" in the prompt is not enforced, and surrounding
  // spaces are not trimmed.
  EXPECT_EQ(ProgBank.Progs[1].ShortName, Long40);
  EXPECT_EQ(ProgBank.Progs[1].LongName, "  Grand final ");
  EXPECT_TRUE(Panel.btnProg[1].Caption.contains(Long40));
  ASSERT_EQ(Ui.InputPrompts.size(), 2);
  EXPECT_EQ(Ui.InputPrompts[0], "Nom du programme 001|Nom court, Max 12 car. : ");
  EXPECT_EQ(Ui.InputPrompts[1], "Nom du programme 001|Nom long, Max 128 car. : ");

  // Both boxes cancelled: the names stay, the program is still marked modified.
  ProgBank.Progs[1].Modified = false;
  Prog_SetNames(1);
  EXPECT_EQ(ProgBank.Progs[1].ShortName, Long40);
  EXPECT_TRUE(ProgBank.Progs[1].Modified);
}

TEST_F(SelectorTest, NamesOfAnEmptyProgramAreKeptButTheButtonShowsADash) {
  // Only the short-name prompt gets an answer; the long-name prompt finds none.
  Ui.InputAnswers.push_back([](QString& V) {
    V = "Soir";
    return true;
  });
  Prog_SetNames(4);
  // The names are stored even though the program is not loaded, yet the caption still shows "-".
  EXPECT_EQ(ProgBank.Progs[4].ShortName, "Soir");
  EXPECT_FALSE(ProgBank.Progs[4].Loaded);
  EXPECT_TRUE(Panel.btnProg[4].Caption.endsWith("<br>-</P>"));
}

TEST_F(SelectorTest, TitleShowsTheFileNameOnly) {
  EXPECT_EQ(Panel.Caption, "Vestrio");
  // The full path is kept in ProgBank.FileName; the title shows only the last path component in
  // brackets.
  App_SetTitle("/home/show/bal.dat");
  EXPECT_EQ(Panel.Caption, "Vestrio - [bal.dat]");
  EXPECT_EQ(ProgBank.FileName, "/home/show/bal.dat");
}

// A name is the user's text: markup characters in it are shown as typed, never read as HTML.
TEST_F(SelectorTest, NamesAreEscapedInCaptionsAndHints) {
  // Program 2 is loaded with one figure so the caption shows the name rather than "-". The
  // characters <, >, & and " must come out as entities.
  MakeProg(2, {{"1", 100}});
  ProgBank.Progs[2].ShortName = "<b>A&B";
  ProgBank.Progs[2].LongName = "Rouge \"vif\" <i>";
  Prog_RefreshButton(2);
  EXPECT_TRUE(Panel.btnProg[2].Caption.contains("&lt;b&gt;A&amp;B"));
  EXPECT_FALSE(Panel.btnProg[2].Caption.contains("<b>A"));
  EXPECT_TRUE(Panel.btnProg[2].Hint.contains("Rouge &quot;vif&quot; &lt;i&gt; (&lt;b&gt;A&amp;B)"));
}
