// The fill pattern generator: the figures of each pattern, as a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uPattern.h"

namespace {

// The outputs on in a figure, as "1 3 5" ("-" for none).
std::string OnList(const TFigure& F) {
  std::string S;
  // Outputs are numbered 1 to OutCount; index 0 is never looked at.
  for (int K = 1; K <= OutCount; ++K)
    if (F.Outs[K]) S += (S.empty() ? "" : " ") + std::to_string(K);
  return S.empty() ? "-" : S;
}

// Outs are the chosen outputs in the order the pattern walks them, and Steps is the number of
// figures produced.
struct TPatternCase {
  const char* Name;
  TPatternKind Kind;
  std::vector<int> Outs;
  int Steps;
  std::vector<std::string> Expected;
};

// Chase wraps to the first output after the last. Fill-and-empty runs a cycle of twice the output
// count: it lights outputs cumulatively, drops them from the front, shows one all-off step, then
// restarts. Alternate uses odd then even positions in the list. Outputs 0 and 33 and the repeated
// 2 are dropped, leaving {2, 4}. Zero steps or no outputs give no figures at all.
const TPatternCase PatternCases[] = {
    {"chase", TPatternKind::Chase, {1, 2, 3}, 4, {"1", "2", "3", "1"}},
    {"chase over chosen outputs", TPatternKind::Chase, {5, 9, 32}, 3, {"5", "9", "32"}},
    {"chase back", TPatternKind::ChaseBack, {1, 2, 3}, 4, {"3", "2", "1", "3"}},
    {"fill and empty", TPatternKind::FillEmpty, {1, 2, 3}, 7, {"1", "1 2", "1 2 3", "2 3", "3", "-", "1"}},
    {"alternation", TPatternKind::Alternate, {1, 2, 3, 4, 5}, 3, {"1 3 5", "2 4", "1 3 5"}},
    {"all on / all off", TPatternKind::Blink, {2, 4}, 3, {"2 4", "-", "2 4"}},
    {"all on", TPatternKind::AllOn, {7, 8}, 2, {"7 8", "7 8"}},
    {"all off", TPatternKind::AllOff, {7, 8}, 2, {"-", "-"}},
    {"outputs out of range and repeated are left out", TPatternKind::Chase, {0, 2, 33, 2, 4}, 2, {"2", "4"}},
    {"no steps", TPatternKind::Chase, {1, 2}, 0, {}},
    {"no outputs", TPatternKind::Chase, {}, 3, {}},
};

}  // namespace

TEST(PatternTest, FiguresOfEachPattern) {
  for (const TPatternCase& C : PatternCases) {
    SCOPED_TRACE(C.Name);
    // The fields are kind, outputs, steps and duration. Every figure comes back marked used with
    // that duration.
    const std::vector<TFigure> Figures = Pattern_Make({C.Kind, C.Outs, C.Steps, 120});
    std::vector<std::string> Got;
    for (const TFigure& F : Figures) {
      Got.push_back(OnList(F));
      EXPECT_TRUE(F.Used);
      EXPECT_EQ(F.Duration, 120);
    }
    EXPECT_EQ(Got, C.Expected);
  }
}

TEST(PatternTest, ThirtyTwoStepChaseLightsEachOutputOnce) {
  std::vector<int> All;
  for (int K = 1; K <= OutCount; ++K) All.push_back(K);
  // With all 32 outputs, step S lights exactly output S+1, so each output is lit once.
  const std::vector<TFigure> Figures = Pattern_Make({TPatternKind::Chase, All, 32, 100});
  ASSERT_EQ(Figures.size(), 32U);
  for (int S = 0; S < 32; ++S) EXPECT_EQ(OnList(Figures[static_cast<size_t>(S)]), std::to_string(S + 1));
}
