// The fill patterns: figures generated for a set of outputs and a number of steps.
#pragma once

#include <cstdint>
#include <vector>

#include "uProgs.h"

enum class TPatternKind {
  Chase,      // one output on at a time, first to last
  ChaseBack,  // one output on at a time, last to first
  FillEmpty,  // outputs come on one by one, then go off one by one in the same order
  Alternate,  // odd places and even places of the outputs in turn
  Blink,      // all on, then all off
  AllOn,      // every step all on
  AllOff,     // every step all off
};

struct TPatternRequest {
  TPatternKind Kind = TPatternKind::Chase;
  std::vector<int> Outs;  // output numbers 1..32, in the pattern's order
  int Steps = 0;
  int32_t Duration = 0;
};

// The pattern's figures, one per step, each with the given duration; outputs that are not named
// stay off. Output numbers outside 1..32 are left out; no outputs or no steps give no figures.
std::vector<TFigure> Pattern_Make(const TPatternRequest& Request);
