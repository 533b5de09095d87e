// The fill pattern generator.
#include "uPattern.h"

#include <algorithm>

std::vector<TFigure> Pattern_Make(const TPatternRequest& Request) {
  std::vector<int> Outs;
  // Keeps the first occurrence of each valid output in order: {3, 40, 3, 1} gives {3, 1}.
  for (int K : Request.Outs)
    if (K >= 1 && K <= OutCount && std::find(Outs.begin(), Outs.end(), K) == Outs.end()) Outs.push_back(K);
  std::vector<TFigure> Figures;
  const int M = static_cast<int>(Outs.size());
  if (Request.Steps <= 0) return Figures;
  // AllOff needs no outputs, so it still yields Steps all-off figures.
  if (M == 0 && Request.Kind != TPatternKind::AllOff) return Figures;
  Figures.reserve(static_cast<size_t>(Request.Steps));
  for (int S = 0; S < Request.Steps; ++S) {
    TFigure F;
    F.Used = true;
    F.Duration = Request.Duration;
    // On(i): the output at place i (0-based) of the list is on.
    auto On = [&](int I) { F.Outs[Outs[static_cast<size_t>(I)]] = true; };
    switch (Request.Kind) {
      case TPatternKind::Chase:
        On(S % M);
        break;
      case TPatternKind::ChaseBack:
        // With M = 3, steps 0, 1, 2 light places 2, 1, 0.
        On(M - 1 - S % M);
        break;
      case TPatternKind::FillEmpty: {
        // The period is 2M; with M = 3, steps 0..5 light places {0}, {0,1}, {0,1,2}, {1,2}, {2},
        // then none.
        const int P = S % (2 * M);
        if (P < M)
          for (int I = 0; I <= P; ++I) On(I);
        else
          for (int I = P - M + 1; I < M; ++I) On(I);
        break;
      }
      case TPatternKind::Alternate:
        // Even steps light places 0, 2, 4 and so on; odd steps light 1, 3, 5 and so on.
        for (int I = S % 2; I < M; I += 2) On(I);
        break;
      case TPatternKind::Blink:
        // Odd steps stay all off.
        if (S % 2 == 0)
          for (int I = 0; I < M; ++I) On(I);
        break;
      case TPatternKind::AllOn:
        for (int I = 0; I < M; ++I) On(I);
        break;
      case TPatternKind::AllOff:
        break;
    }
    Figures.push_back(F);
  }
  return Figures;
}
