// Program snapshots and splices: the diff keeps only what changed, and applies both ways.
// Applying it forwards and backwards gives the two states back.
#include "CoreFixture.h"
#include "uHistory.h"

using HistoryTest = CoreTest;

namespace {

// Builds figure states from (outputs, duration) pairs. The outputs value is a bit mask with output
// 1 at bit 0, so {6, 20} lights outputs 2 and 3 for 20.
std::vector<TFigureState> States(std::initializer_list<std::pair<uint32_t, int32_t>> L) {
  std::vector<TFigureState> S;
  for (auto [O, D] : L) S.push_back({O, D});
  return S;
}

// Empties program N, then writes the states as figures numbered from 1 (pre-increment), so figure
// 0 is never written.
void Put(int N, const std::vector<TFigureState>& Figures) {
  Prog_ClearFigures(N);
  int J = 0;
  for (const TFigureState& S : Figures) ProgBank.Progs[N].Figures[++J] = FigureState_ToFigure(S);
}

// First is the 1-based number of the first figure that differs. OldCount figures are taken out
// there and NewCount put in, once the common start and end are trimmed. For example, {A,B} to
// {A,0,B} gives First 2, 0 old, 1 new; an unchanged program gives First one past its last figure
// with 0 and 0.
struct TSpliceCase {
  const char* Name;
  std::vector<TFigureState> Before, After;
  int First;
  size_t OldCount, NewCount;
};

}  // namespace

TEST_F(HistoryTest, DiffKeepsTheChangedMiddleAndApplyGoesBothWays) {
  const TSpliceCase Cases[] = {
      {"one output toggled", States({{1, 10}, {2, 20}, {3, 30}}), States({{1, 10}, {6, 20}, {3, 30}}), 2, 1, 1},
      {"row inserted", States({{1, 10}, {2, 20}}), States({{1, 10}, {0, 0}, {2, 20}}), 2, 0, 1},
      {"row deleted at the top", States({{1, 10}, {2, 20}, {3, 30}}), States({{2, 20}, {3, 30}}), 1, 1, 0},
      {"row appended", States({{1, 10}}), States({{1, 10}, {0, 7}}), 2, 0, 1},
      {"all rows gone", States({{1, 10}, {2, 20}}), States({}), 1, 2, 0},
      {"from nothing", States({}), States({{5, 1}, {5, 1}}), 1, 0, 2},
      {"duration changed", States({{1, 10}}), States({{1, 11}}), 1, 1, 1},
      {"nothing changed", States({{1, 10}}), States({{1, 10}}), 2, 0, 0},
  };
  for (const TSpliceCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Each case starts from an empty program 1, so figures from the previous case cannot leak into
    // this one.
    MakeProg(1, {});
    Put(1, C.Before);
    const TProgState Before = Prog_Snapshot(1);
    Put(1, C.After);
    const TProgState After = Prog_Snapshot(1);
    const TProgSplice S = ProgSplice_Diff(Before, After);
    EXPECT_EQ(S.First, C.First);
    EXPECT_EQ(S.Old.size(), C.OldCount);
    EXPECT_EQ(S.New.size(), C.NewCount);
    // false applies the splice backwards, which must rebuild Before exactly; true then goes
    // forwards to After.
    ProgSplice_Apply(1, S, false);
    EXPECT_EQ(Prog_Snapshot(1).Figures, C.Before);
    ProgSplice_Apply(1, S, true);
    EXPECT_EQ(Prog_Snapshot(1).Figures, C.After);
  }
}

// Program 2 is untouched before the snapshot, so Before is its empty, unnamed state. The splice
// must carry Loaded, both name fields and the figures.
TEST_F(HistoryTest, NamesAndLoadedGoBackWithTheSplice) {
  TProg& P = ProgBank.Progs[2];
  const TProgState Before = Prog_Snapshot(2);
  P.Loaded = true;
  P.ShortName = "Intro";
  P.ShortNameByUser = true;
  SetFigure(2, 1, "1", 100);
  const TProgSplice S = ProgSplice_Diff(Before, Prog_Snapshot(2));
  ProgSplice_Apply(2, S, false);
  EXPECT_FALSE(P.Loaded);
  EXPECT_TRUE(P.ShortName.isEmpty());
  EXPECT_FALSE(P.ShortNameByUser);
  EXPECT_FALSE(P.Figures[1].Used);
  EXPECT_FALSE(P.Figures[1].Outs[1]);
  ProgSplice_Apply(2, S, true);
  EXPECT_TRUE(P.Loaded);
  EXPECT_EQ(P.ShortName, "Intro");
  EXPECT_TRUE(P.Figures[1].Outs[1]);
}

TEST_F(HistoryTest, AFullProgramSnapshotsAllItsFigures) {
  MakeProg(1, {});
  // Odd figures light output 1 ("1") and even ones output 2 ("01"), each with its own number as
  // duration.
  for (int J = 1; J <= FigureCount; ++J) SetFigure(1, J, J % 2 ? "1" : "01", J);
  const TProgState S = Prog_Snapshot(1);
  ASSERT_EQ(S.Figures.size(), static_cast<size_t>(FigureCount));
  // The snapshot vector is 0-based while figures are 1-based. Index 998 is figure 999, so its
  // duration is 999, and index 1 is figure 2, whose "01" is mask 2.
  EXPECT_EQ(S.Figures[998].Duration, 999);
  EXPECT_EQ(S.Figures[1].Outs, 2U);
}
