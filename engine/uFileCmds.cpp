#include "uFileCmds.h"

#include <QFileInfo>

#include "uGrid.h"
#include "uIni.h"
#include "uPaths.h"
#include "uPlayback.h"
#include "uPrefs.h"
#include "uProgFiles.h"
#include "uRes.h"
#include "uSelector.h"

TProgSaveForm fmProgSave;

namespace {

bool FileExists(const QString& Name) { return !Name.isEmpty() && QFileInfo(Name).isFile(); }

// "Sauver groupe de programmes" never writes over the start-up group file.
bool IsDefaultGroupFile(const QString& Name) { return Name == AppPath + rsDefaultGroupFile; }

bool SavePromptCancelled() { return ProgSave_Offer() == TModalResult::mrCancel; }

void OpenGroup(const QString& Path) {
  Progs_LoadGroup(Path);
  Progs_SetModified(false);
  App_SetTitle(Path);
}

}  // namespace

void ProgSave_GetFileNames() {
  for (int I = 1; I <= ProgCount; ++I) {
    const TProg& P = ProgBank.Progs[I];
    fmProgSave.edFileNameProg[I] = P.FileName.isEmpty() ? AppPath + rsFmtProgSaveDefaultFile.arg(Fmt3(I)) : P.FileName;
    fmProgSave.shPrg[I] = P.Modified;
  }
  fmProgSave.edFileNameProgAll = ProgBank.FileName;
  fmProgSave.shPrgs = ProgBank.Modified;
}

void ProgSave_btnSaveClick() {
  if (fmProgSave.rbSaveAll) {
    const QString Name = fmProgSave.edFileNameProgAll;
    if (FileExists(Name) && !IsDefaultGroupFile(Name))
      Progs_SaveGroup(Name);
    else
      ActFileSaveAllAsExecute();
    return;
  }
  for (int I = 1; I <= ProgCount; ++I) {
    if (!ProgBank.Progs[I].Modified) continue;
    QString Name = fmProgSave.edFileNameProg[I];
    if (Name.isEmpty()) Name = AppUi().OpenFileDialog(rsFilterSingleOpen);
    if (!Name.isEmpty()) Progs_SaveSingle(Name, I);
  }
}

TModalResult ProgSave_Offer() {
  ProgSave_GetFileNames();
  return AppUi().ShowProgSave();
}

void ActFileOpenAllExecute() {
  if (Progs_IsAnyModified() && SavePromptCancelled()) return;
  const QString Path = AppUi().OpenFileDialog(rsFilterGroupOpen);
  if (Path.isEmpty()) return;
  OpenGroup(Path);
  Prefs_AddRecentFile(Path, 2);
  btnProg1Click(1);
}

void ActFileOpenExecute() {
  if (Prog_IsModified(ProgBank.Index) && SavePromptCancelled()) return;
  const QString Path = AppUi().OpenFileDialog(rsFilterSingleOpen);
  if (Path.isEmpty()) return;
  Progs_LoadSingle(Path, ProgBank.Index);
  Grid_FromProg(ProgBank.Index);
  Prefs_AddRecentFile(Path, 1);
}

void ActFileSaveExecute() {
  if (!Prog_InRange(ProgBank.Index)) return;
  const QString Name = ProgBank.Progs[ProgBank.Index].FileName;
  if (FileExists(Name))
    Progs_SaveSingle(Name, ProgBank.Index);
  else
    ActFileSaveAsExecute();
}

void ActFileSaveAsExecute() {
  const QString Path = AppUi().SaveFileDialog(rsFilterSingleSave);
  if (Path.isEmpty()) return;
  Progs_SaveSingle(Path, ProgBank.Index);
  Prefs_AddRecentFile(Path, 1);
}

void ActFileSaveAllExecute() {
  const QString Name = ProgBank.FileName;
  if (FileExists(Name) && !IsDefaultGroupFile(Name))
    Progs_SaveGroup(Name);
  else
    ActFileSaveAllAsExecute();
}

void ActFileSaveAllAsExecute() {
  const QString Path = AppUi().SaveFileDialog(rsFilterGroupSave);
  if (Path.isEmpty()) return;
  Progs_SaveGroup(Path);
  Prefs_AddRecentFile(Path, 2);
}

void ActProgNewExecute() {
  if (Prog_IsModified(ProgBank.Index) && SavePromptCancelled()) return;
  Prog_New(ProgBank.Index);
}

void JvMRUManager1Click(const QString& Path, int Kind) {
  if (Progs_IsAnyModified() && SavePromptCancelled()) return;
  if (Kind == 1) {
    Progs_LoadSingle(Path, ProgBank.Index);
    Grid_FromProg(ProgBank.Index);
  } else if (Kind == 2) {
    OpenGroup(Path);
    btnProg1Click(1);
  }
}

QString JvMRUManager1GetItemData(const QString& Path) { return QFileInfo(Path).fileName(); }

void App_RunCommand(const std::function<void()>& Command) {
  try {
    Command();
  } catch (const EWriteError& E) {
    AppUi().ShowError(E.Message());
  }
}
