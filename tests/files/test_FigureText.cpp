// Figures as clipboard text: written as figure lines, read back exactly; foreign text refused whole.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "TestBank.h"
#include "uFigureText.h"

namespace {

// Builds a used figure from an output string, read as OutsOf reads it, and a duration; the rest of
// TFigure keeps its defaults.
TFigure Fig(const char* Outs, int32_t Duration) {
  TFigure F;
  F.Used = true;
  F.Outs = OutsOf(Outs);
  F.Duration = Duration;
  return F;
}

}  // namespace

TEST(FigureTextTest, RoundTripThroughText) {
  const std::vector<TFigure> Figures = {Fig("1", 250), Fig("01010000000000000000000000000001", 0),
                                        Fig("11111111111111111111111111111111", -40)};
  // Each figure becomes one LF-ended line: its 32 outputs as 0/1 characters, a comma, then the
  // duration. The short output string "1" is padded with zeros to 32 characters.
  const QString Text = Figures_ToText(Figures);
  EXPECT_EQ(Text,
            "10000000000000000000000000000000,250\n"
            "01010000000000000000000000000001,0\n"
            "11111111111111111111111111111111,-40\n");
  // Reading back must give the same count, every figure marked used, and the same outputs and
  // durations, negative ones included.
  std::vector<TFigure> Back;
  ASSERT_TRUE(Figures_FromText(Text, Back));
  ASSERT_EQ(Back.size(), Figures.size());
  for (size_t I = 0; I < Figures.size(); ++I) {
    EXPECT_TRUE(Back[I].Used);
    EXPECT_EQ(OutsText(Back[I].Outs), OutsText(Figures[I].Outs));
    EXPECT_EQ(Back[I].Duration, Figures[I].Duration);
  }
}

TEST(FigureTextTest, TextFromAnEditorIsRead) {
  struct TCase {
    const char* Name;
    const char* Text;
    std::vector<std::pair<const char*, int32_t>> Expected;
  };
  // Each case gives the expected figures as output strings, padded as OutsOf pads them, with their
  // durations. The last case shows that a "Line_nnn=" prefix is dropped whatever the case of its
  // key.
  const TCase Cases[] = {
      {"windows line ends and blank lines", "10000000000000000000000000000000,100\r\n\r\n01000000000000000000000000000000,200\r\n",
       {{"1", 100}, {"01", 200}}},
      {"blanks around lines and the comma", "  10000000000000000000000000000000 , 5  \n", {{"1", 5}}},
      {"no duration reads 500, as in a file", "00100000000000000000000000000000", {{"001", 500}}},
      {"lines copied from a program file", "Line_001=10000000000000000000000000000000,250\nline_002=00000000000000000000000000000001,1\n",
       {{"1", 250}, {"00000000000000000000000000000001", 1}}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    std::vector<TFigure> Got;
    ASSERT_TRUE(Figures_FromText(QString::fromUtf8(C.Text), Got));
    ASSERT_EQ(Got.size(), C.Expected.size());
    for (size_t I = 0; I < Got.size(); ++I) {
      EXPECT_EQ(OutsText(Got[I].Outs), OutsText(OutsOf(C.Expected[I].first)));
      EXPECT_EQ(Got[I].Duration, C.Expected[I].second);
    }
  }
}

// Empty text and text made only of line ends are refused too, so a successful read always yields
// at least one figure.
TEST(FigureTextTest, ForeignTextIsRefusedWhole) {
  const char* const Foreign[] = {
      "",
      "\n\n",
      "Bonjour",
      "1,100",                                            // too short to be a figure
      "10000000000000000000000000000000,250\nBonjour\n",  // one foreign line spoils the whole text
      "100000000000000000000000000000002,250",            // 33 characters
      "10000000000000000000000000000020,250",             // not 0/1
      "10000000000000000000000000000000,abc",
      "10000000000000000000000000000000,99999999999",     // out of range
      "10000000000000000000000000000000;250",
  };
  for (const char* T : Foreign) {
    SCOPED_TRACE(T);
    // The vector starts with one figure, so the check below proves that a refused text also
    // empties what it was given rather than leaving it untouched.
    std::vector<TFigure> Got{TFigure{}};
    EXPECT_FALSE(Figures_FromText(QString::fromUtf8(T), Got));
    EXPECT_TRUE(Got.empty());
  }
}
