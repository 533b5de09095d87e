/*
 * Builds what the program selector buttons show from ProgBank: labels, an HTML caption, a hint and
 * a colour. It also selects the current program, asks the user for a program's two names and sets
 * the window title. Prog_RefreshButton takes its texts from Prog_ShortLabel and Prog_LongLabel and
 * compares N with ProgBank.Index to pick the colour, so a change of Index only shows on the
 * buttons that are refreshed afterwards.
 */
#include "uSelector.h"

#include <QFileInfo>
#include <optional>

#include "uAppUi.h"
#include "uHistory.h"
#include "uPanel.h"
#include "uProgs.h"
#include "uRes.h"

QString Prog_ShortLabel(int N) {
  if (!Prog_InRange(N)) return QString();
  const TProg& P = ProgBank.Progs[N];
  if (!P.Loaded) return rsShortLabelNotLoaded;
  // A loaded program with no short name falls back to the numbered format: for N = 3, Fmt3 gives
  // "003" for rsFmtShortLabel.
  return P.ShortName.isEmpty() ? rsFmtShortLabel.arg(Fmt3(N)) : P.ShortName;
}

QString Prog_LongLabel(int N) {
  if (!Prog_InRange(N)) return QString();
  const TProg& P = ProgBank.Progs[N];
  if (!P.Loaded) return rsLongLabelNotLoaded;
  return P.LongName.isEmpty() ? rsFmtLongLabel.arg(Fmt3(N)) : P.LongName;
}

void Prog_RefreshButton(int N) {
  if (!Prog_InRange(N)) return;
  const bool Loaded = ProgBank.Progs[N].Loaded;
  THtmlButton& B = Panel.btnProg[N];
  // Names are the user's text, not markup: "<", "&" and quotes in them are shown as typed.
  const QString Short = Prog_ShortLabel(N).toHtmlEscaped();
  const QString Long = Prog_LongLabel(N).toHtmlEscaped();
  // The font colour is picked by Loaded and spliced as a quoted literal between the fixed caption
  // pieces.
  B.Caption = rsBtnProgCaption1 + (Loaded ? QStringLiteral("\"#0000FF\"") : QStringLiteral("\"#EFDFDF\"")) +
              rsBtnProgCaption3 + QString::number(N) + rsBtnProgCaption5 + rsBtnProgCaption6 + Short +
              rsBtnProgCaption8;
  B.Hint = rsBtnProgHint1 + Fmt3(N) + rsBtnProgHint3 + rsBtnProgHint4 +
           (Loaded ? rsBtnProgHintLoaded : rsBtnProgHintNotLoaded) + Long + QStringLiteral(" (") + Short +
           QStringLiteral(")") + rsFontEnd;
  // Only the selected button gets lime or red, by Loaded; every other button is silver.
  if (N == ProgBank.Index)
    B.Color = Loaded ? clLime : clRed;
  else
    B.Color = clSilver;
}

void Progs_ResetButtonColors() {
  for (int N = 1; N <= ProgCount; ++N) Panel.btnProg[N].Color = clSilver;
}

void Prog_Select(int N) {
  if (!Prog_InRange(N)) return;
  ProgBank.Index = N;
  // Selecting a program puts the playback position back on its first figure.
  ProgBank.FigureIndexRun = 1;
  Panel.ActProgSetNameCaption = rsFmtActProgSetName.arg(Fmt3(N));
  App_GuiRefresh();
}

void Prog_SetNames(int N) {
  if (!Prog_InRange(N)) return;
  TProg& P = ProgBank.Progs[N];
  // Names of the shown program go into its editing history.
  std::optional<TEditScope> Scope;
  // The optional scope lives until the function returns, so both name changes fall inside one
  // history entry.
  if (N == ProgBank.Index) Scope.emplace(rsEditNames);
  const QString Caption = rsFmtSetNamesCaption.arg(Fmt3(N));
  QString Value = P.ShortName;
  // A cancelled box leaves that name and its ByUser flag as they were; the silent interface
  // cancels both.
  if (AppUi().InputQuery(Caption, rsSetNamesShortPrompt, Value)) {
    // Names are cut to their first 255 characters.
    P.ShortName = Value.left(255);
    P.ShortNameByUser = true;
  }
  Value = P.LongName;
  if (AppUi().InputQuery(Caption, rsSetNamesLongPrompt, Value)) {
    P.LongName = Value.left(255);
    P.LongNameByUser = true;
  }
  P.Modified = true;
  Prog_RefreshButton(N);
  App_GuiRefresh();
}

void ActProgSetNameExecute() { Prog_SetNames(ProgBank.Index); }

void App_SetTitle(const QString& FileName) {
  ProgBank.FileName = FileName;
  // Only the file name part goes into the title, while the bank keeps the full path.
  Panel.Caption = rsFmtAppTitle.arg(QFileInfo(FileName).fileName());
}
