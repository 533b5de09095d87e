// Programs for tests, written as text: character k of an output text is output k, "1" for on.
// Missing characters are off.
#pragma once

#include <QByteArray>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "uProgs.h"

inline TOuts OutsOf(const char* Text) {
  TOuts Outs;
  const QByteArray T(Text);
  for (int K = 1; K <= std::min<int>(static_cast<int>(T.size()), OutCount); ++K) Outs[K] = T[K - 1] == '1';
  return Outs;
}

inline QByteArray OutsText(const TOuts& Outs) {
  QByteArray T;
  for (int K = 1; K <= OutCount; ++K) T += Outs[K] ? '1' : '0';
  return T;
}

inline void SetFigure(int IProg, int J, const char* Outs, int32_t Duration) {
  TFigure& F = ProgBank.Progs[IProg].Figures[J];
  F.Used = true;
  F.Outs = OutsOf(Outs);
  F.Duration = Duration;
}

// Program N loaded, its first figures given as output texts and durations.
inline void MakeProg(int N, std::initializer_list<std::pair<const char*, int>> Figures) {
  ProgBank.Progs[N].Loaded = true;
  int J = 0;
  for (const auto& [Outs, Duration] : Figures) SetFigure(N, ++J, Outs, Duration);
}
