// The program bank: interface type texts, clearing and new programs, numbers out of range, the modified marks.
#include "CoreFixture.h"
#include "uSelector.h"
#include "uPanel.h"

using BankTest = CoreTest;

// Only the exact lower-case forms are read. A change of case ("OT32E"), a trailing space, an
// unknown suffix ("ot32n"), a type with no text form ("ot16", "ot24") and the empty text all fall
// back to ot8.
TEST(OutTypeText, ReadsOnlyTheExactForms) {
  const std::pair<const char*, TOutType> Cases[] = {
      {"ot8", ot8},     {"ot8p8", ot8p8}, {"ot32", ot32}, {"ot32c", ot32c}, {"ot32h", ot32h},
      {"ot32e", ot32e}, {"ot32o", ot32o}, {"OT32E", ot8},   {"ot32n", ot8},
      {"OT32", ot8},    {"ot32 ", ot8},   {"ot16", ot8},  {"", ot8},        {"ot24", ot8},
  };
  for (const auto& [Text, Type] : Cases) EXPECT_EQ(OutType_FromText(QString::fromLatin1(Text)), Type) << Text;
}

// otNone, ot16 and ot24 have no text of their own and are written as "ot8". A round trip of ot16
// therefore comes back as ot8, not ot16.
TEST(OutTypeText, WritesEightForTypesWithoutAForm) {
  EXPECT_EQ(OutType_ToText(otNone), "ot8");
  EXPECT_EQ(OutType_ToText(ot16), "ot8");
  EXPECT_EQ(OutType_ToText(ot24), "ot8");
  EXPECT_EQ(OutType_ToText(ot32), "ot32");
  EXPECT_EQ(OutType_ToText(ot8p8), "ot8p8");
  EXPECT_EQ(OutType_ToText(ot32c), "ot32c");
  EXPECT_EQ(OutType_ToText(ot32h), "ot32h");
  EXPECT_EQ(OutType_ToText(ot32e), "ot32e");
  EXPECT_EQ(OutType_ToText(ot32o), "ot32o");
  EXPECT_EQ(OutType_FromText(OutType_ToText(ot16)), ot8);
}

// Prog_Clear drops the loaded state, the short name, the used flags and the outputs. It keeps the
// modified mark, the file name and each slot's duration, here 250 and 700.
TEST_F(BankTest, ClearKeepsDurationsModifiedAndFileName) {
  MakeProg(2, {{"11", 250}, {"01", 700}});
  TProg& P = ProgBank.Progs[2];
  P.Modified = true;
  P.FileName = "/x/p.dat";
  P.ShortName = "S";
  Prog_Clear(2);
  EXPECT_FALSE(P.Loaded);
  EXPECT_TRUE(P.ShortName.isEmpty());
  EXPECT_TRUE(P.Modified);
  EXPECT_EQ(P.FileName, "/x/p.dat");
  EXPECT_FALSE(P.Figures[1].Used);
  EXPECT_FALSE(P.Figures[1].Outs[1]);
  EXPECT_EQ(P.Figures[1].Duration, 250);
  EXPECT_EQ(P.Figures[2].Duration, 700);
}

// 0, 9 and -1 lie outside the program slots, so every operation must leave the bank untouched: no
// mark and no change of selection.
TEST_F(BankTest, OperationsIgnoreNumbersOutsideOneToEight) {
  for (int N : {0, 9, -1}) {
    Prog_SetModified(N, true);
    Prog_Clear(N);
    Prog_ClearFigures(N);
    Prog_RefreshButton(N);
    Prog_Select(N);
  }
  EXPECT_FALSE(Progs_IsAnyModified());
  EXPECT_EQ(ProgBank.Index, 0);
  EXPECT_FALSE(Prog_IsModified(0));
}

// Progs_IsAnyModified is true for the bank-level mark alone, and also, once that mark is cleared,
// for a single program's own mark (program 8 here).
TEST_F(BankTest, AnyModifiedSeesTheBankLevelMark) {
  EXPECT_FALSE(Progs_IsAnyModified());
  Progs_SetModified(true);
  EXPECT_TRUE(Progs_IsAnyModified());
  Progs_SetModified(false);
  Prog_SetModified(8, true);
  EXPECT_TRUE(Progs_IsAnyModified());
}

// Unlike Prog_Clear, Prog_New also clears the modified mark and the file name.
TEST_F(BankTest, NewProgramClearsModifiedAndForgetsItsFile) {
  MakeProg(1, {{"1", 100}, {"01", 200}});
  ProgBank.Progs[1].Modified = true;
  ProgBank.Progs[1].FileName = "/show/a.dat";
  Prog_New(1);
  EXPECT_FALSE(ProgBank.Progs[1].Loaded);
  EXPECT_FALSE(ProgBank.Progs[1].Modified);
  EXPECT_FALSE(ProgBank.Progs[1].Figures[1].Used);
  EXPECT_TRUE(ProgBank.Progs[1].FileName.isEmpty());  // a save asks for a name, never overwrites the old file
}
