// Program snapshots, splices and the editing history's hooks.
#include "uHistory.h"

#include <algorithm>

namespace {

IEditHistory* GHistory = nullptr;
// The nesting depth of open TEditScope objects.
int GScopeDepth = 0;

}  // namespace

TFigureState FigureState_Of(const TFigure& F) {
  TFigureState S;
  for (int K = 1; K <= OutCount; ++K)
    if (F.Outs[K]) S.Outs |= uint32_t{1} << (K - 1);
  S.Duration = F.Duration;
  return S;
}

TFigure FigureState_ToFigure(const TFigureState& S) {
  TFigure F;
  // Every figure rebuilt from a state counts as in use.
  F.Used = true;
  for (int K = 1; K <= OutCount; ++K) F.Outs[K] = (S.Outs >> (K - 1)) & 1U;
  F.Duration = S.Duration;
  return F;
}

TProgState Prog_Snapshot(int N) {
  TProgState S;
  if (!Prog_InRange(N)) return S;
  const TProg& P = ProgBank.Progs[N];
  S.Meta = {P.Loaded, P.ShortName, P.LongName, P.ShortNameByUser, P.LongNameByUser};
  S.Figures.reserve(64);
  // Stops at the first unused figure, as the figures in use are the leading run.
  for (int J = 1; J <= FigureCount && P.Figures[J].Used; ++J) S.Figures.push_back(FigureState_Of(P.Figures[J]));
  return S;
}

size_t TProgSplice::Bytes() const {
  // Counts reserved capacity rather than sizes, since that is the memory actually held.
  return sizeof(*this) + (Old.capacity() + New.capacity()) * sizeof(TFigureState) +
         static_cast<size_t>(OldMeta.ShortName.capacity() + OldMeta.LongName.capacity() +
                             NewMeta.ShortName.capacity() + NewMeta.LongName.capacity()) *
             sizeof(QChar);
}

TProgSplice ProgSplice_Diff(const TProgState& Before, const TProgState& After) {
  const auto& A = Before.Figures;
  const auto& B = After.Figures;
  size_t Prefix = 0;
  while (Prefix < A.size() && Prefix < B.size() && A[Prefix] == B[Prefix]) ++Prefix;
  size_t Suffix = 0;
  // The suffix may not reach into the prefix: A = [a,b,c,d] and B = [a,x,d] give Prefix 1 and
  // Suffix 1, so First 2, Old [b,c], New [x].
  while (Suffix < A.size() - Prefix && Suffix < B.size() - Prefix &&
         A[A.size() - 1 - Suffix] == B[B.size() - 1 - Suffix])
    ++Suffix;
  TProgSplice S;
  S.First = static_cast<int>(Prefix) + 1;
  S.Old.assign(A.begin() + static_cast<std::ptrdiff_t>(Prefix), A.end() - static_cast<std::ptrdiff_t>(Suffix));
  S.New.assign(B.begin() + static_cast<std::ptrdiff_t>(Prefix), B.end() - static_cast<std::ptrdiff_t>(Suffix));
  S.OldMeta = Before.Meta;
  S.NewMeta = After.Meta;
  // Equal meta data is stored as defaults with only Loaded set; ProgSplice_Apply sees the two
  // equal and restores only Loaded, leaving the names as they are.
  if (S.OldMeta == S.NewMeta) {
    // Nothing to keep twice.
    S.OldMeta = S.NewMeta = TProgMeta{};
    S.OldMeta.Loaded = S.NewMeta.Loaded = Before.Meta.Loaded;
  }
  return S;
}

void ProgSplice_Apply(int N, const TProgSplice& Splice, bool Forward) {
  if (!Prog_InRange(N)) return;
  TProg& P = ProgBank.Progs[N];
  // Going backwards swaps the roles: New is removed and Old put back.
  const auto& Remove = Forward ? Splice.Old : Splice.New;
  const auto& Insert = Forward ? Splice.New : Splice.Old;
  const TProgMeta& Meta = Forward ? Splice.NewMeta : Splice.OldMeta;
  int Count = 0;
  while (Count < FigureCount && P.Figures[Count + 1].Used) ++Count;
  const int First = Splice.First;
  const int Removed = static_cast<int>(Remove.size());
  const int Inserted = static_cast<int>(Insert.size());
  const int NewCount = std::min(FigureCount, Count - Removed + Inserted);
  // The figures after the splice, moved as a block.
  std::vector<TFigure> Tail;
  // The tail is copied before writing because a longer insert overwrites its old places. Example:
  // 5 figures, First 2, 2 removed, 1 inserted: figures 4..5 move to 3..4 and figure 5 is cleared.
  for (int J = First + Removed; J <= Count; ++J) Tail.push_back(P.Figures[J]);
  int J = First;
  for (const TFigureState& S : Insert)
    if (J <= FigureCount) P.Figures[J++] = FigureState_ToFigure(S);
  for (const TFigure& F : Tail)
    if (J <= FigureCount) P.Figures[J++] = F;
  for (int K = NewCount + 1; K <= Count; ++K) {
    P.Figures[K].Used = false;
    P.Figures[K].Outs = TOuts{};
  }
  if (Splice.OldMeta == Splice.NewMeta) {
    P.Loaded = Meta.Loaded;
  } else {
    P.Loaded = Meta.Loaded;
    P.ShortName = Meta.ShortName;
    P.LongName = Meta.LongName;
    P.ShortNameByUser = Meta.ShortNameByUser;
    P.LongNameByUser = Meta.LongNameByUser;
  }
}

void EditHistory_Set(IEditHistory* History) {
  GHistory = History;
  // A new history starts with no scope open.
  GScopeDepth = 0;
}

void EditHistory_ProgReplaced(int IProg) {
  if (GHistory) GHistory->ProgReplaced(IProg);
}

void EditHistory_Sync() {
  if (GHistory) GHistory->Sync();
}

TEditScope::TEditScope(const QString& Text) {
  // Only the outermost scope talks to the history; nested ones only move the depth.
  FOuter = GScopeDepth++ == 0;
  if (FOuter && GHistory) GHistory->EditBegin(ProgBank.Index, Text);
}

TEditScope::~TEditScope() {
  --GScopeDepth;
  if (FOuter && GHistory) GHistory->EditEnd();
}
