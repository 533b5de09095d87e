// The editing history's side in the core: program snapshots, splices and the history's hooks.
// A splice turns one snapshot into another; through the hooks, edits and file commands reach the
// history.
//
// Every edit of the shown program (grid events, row commands, paste, fill, the names dialog) runs
// inside a TEditScope. The history, when one is installed, snapshots the program when the outermost
// scope opens and records what changed when it closes. File commands tell it when a program's
// content was replaced (loaded or emptied), and every user command ends with EditHistory_Sync, which
// lines the history's saved state up with the programs' Modified marks.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "uProgs.h"

// One figure in use, compactly: output k is bit k-1.
struct TFigureState {
  uint32_t Outs = 0;
  int32_t Duration = 0;
  bool operator==(const TFigureState&) const = default;
};

TFigureState FigureState_Of(const TFigure& F);
TFigure FigureState_ToFigure(const TFigureState& S);

// What an edit may change in a program besides its figures.
struct TProgMeta {
  bool Loaded = false;
  QString ShortName;
  QString LongName;
  bool ShortNameByUser = false;
  bool LongNameByUser = false;
  bool operator==(const TProgMeta&) const = default;
};

struct TProgState {
  TProgMeta Meta;
  std::vector<TFigureState> Figures;  // the figures in use, 1..n
};

TProgState Prog_Snapshot(int N);

// Figures [First, First + Old.size()) replaced by New (First is 1-based), and the meta data before
// and after.
struct TProgSplice {
  int First = 1;
  std::vector<TFigureState> Old;
  std::vector<TFigureState> New;
  TProgMeta OldMeta;
  TProgMeta NewMeta;
  bool Empty() const { return Old == New && OldMeta == NewMeta; }
  // Bytes held, for the memory budget of a long history.
  size_t Bytes() const;
};

// The splice from Before to After: common first and last figures are left out.
TProgSplice ProgSplice_Diff(const TProgState& Before, const TProgState& After);
// Applies the splice to program N forwards (Redo) or backwards. Figures after the new last one
// become unused and off; their durations stay, as when figures are cleared.
void ProgSplice_Apply(int N, const TProgSplice& Splice, bool Forward);

// The editing history of the programs; without one set, edits are simply not recorded.
class IEditHistory {
 public:
  virtual ~IEditHistory() = default;
  // An edit of program IProg named Text begins / ends.
  virtual void EditBegin(int /*IProg*/, const QString& /*Text*/) {}
  virtual void EditEnd() {}
  // Program IProg was loaded from a file or emptied: its history no longer applies.
  virtual void ProgReplaced(int /*IProg*/) {}
  // A user command ended: a program without the Modified mark is in its saved state.
  virtual void Sync() {}
};

void EditHistory_Set(IEditHistory* History);
void EditHistory_ProgReplaced(int IProg);
void EditHistory_Sync();

// Wraps one edit of the shown program; nested scopes belong to the outermost one.
class TEditScope {
 public:
  explicit TEditScope(const QString& Text);
  ~TEditScope();
  TEditScope(const TEditScope&) = delete;
  TEditScope& operator=(const TEditScope&) = delete;

 private:
  bool FOuter = false;
};
