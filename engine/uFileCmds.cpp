// The file commands: open and save, the save prompt, the recent files, and what the window shows of a read or a write.
#include "uFileCmds.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>
#include <vector>

#include "uEditCmds.h"
#include "uGrid.h"
#include "uHistory.h"
#include "uIni.h"
#include "uOutputs.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPlayback.h"
#include "uPrefsFile.h"
#include "uProgFiles.h"
#include "uRes.h"
#include "uPanel.h"

TProgSaveForm fmProgSave;

bool FileCmd_LoadGroup(const QString& FileName) {
  bool Read;
  {
    TBusyCursor Busy;
    Read = Progs_LoadGroup(FileName);
    if (!Read) return false;
    for (int I = 1; I <= ProgCount; ++I) Prog_RefreshButton(I);
    App_SetTitle(FileName);
  }
  return Read;
}

bool FileCmd_LoadSingle(const QString& FileName, int IProg) {
  {
    TBusyCursor Busy;
    if (!Progs_LoadSingle(FileName, IProg)) return false;
    Prog_RefreshButton(IProg);
  }
  return true;
}

void FileCmd_SaveGroup(const QString& FileName) {
  TBusyCursor Busy;
  Progs_SaveGroup(FileName);
  App_SetTitle(FileName);
}

void FileCmd_SaveSingle(const QString& FileName, int IProg) {
  TBusyCursor Busy;
  Progs_SaveSingle(FileName, IProg);
}

void FileCmd_SaveSelection(const QString& FileName, const std::vector<int>& IProgs) {
  TBusyCursor Busy;
  Progs_SaveSelection(FileName, IProgs);
}

namespace {

bool FileExists(const QString& Name) { return !Name.isEmpty() && QFileInfo(Name).isFile(); }

// "Sauver groupe de programmes" never writes over the start-up group file.
bool IsDefaultGroupFile(const QString& Name) { return Name == DefaultGroupFileName; }

bool SavePromptCancelled() { return ProgSave_Offer() == TModalResult::mrCancel; }

// Asks for a group file name and saves the bank there; false when the dialog was cancelled.
bool SaveAllAs() {
  const QString Path = UserInterface().SaveFileDialog(rsFilterGroupSave);
  if (Path.isEmpty()) return false;
  FileCmd_SaveGroup(Path);
  Prefs_AddRecentFile(Path, 2);
  return true;
}

void OpenGroup(const QString& Path);

// What opening a group file does once its name is known: read, recent files, program 1 shown.
void OpenGroupAndSelect(const QString& Path) {
  OpenGroup(Path);
  Prefs_AddRecentFile(Path, 2);
  btnProg1Click(1);
}

void OpenGroup(const QString& Path) {
  FileCmd_LoadGroup(Path);
  // The file may name another interface: the port of the one no longer in use is closed now.
  Outputs_InterfaceChanged();
  for (int I = 1; I <= ProgCount; ++I) EditHistory_ProgReplaced(I);
  Progs_SetModified(false);
  App_SetTitle(Path);
}

}  // namespace

void ProgSave_GetFileNames() {
  for (int I = 1; I <= ProgCount; ++I) {
    const TProg& P = ProgBank.Progs[I];
    fmProgSave.edFileNameProg[I] = P.FileName.isEmpty() ? DataPath + rsFmtProgSaveDefaultFile.arg(Fmt3(I)) : P.FileName;
    fmProgSave.shPrg[I] = P.Modified;
  }
  fmProgSave.edFileNameProgAll = ProgBank.FileName;
  fmProgSave.shPrgs = ProgBank.Modified;
}

void ProgSave_RefreshMarks() {
  for (int I = 1; I <= ProgCount; ++I) fmProgSave.shPrg[I] = ProgBank.Progs[I].Modified;
  fmProgSave.shPrgs = ProgBank.Modified;
}

bool ProgSave_btnSaveClick() {
  if (fmProgSave.rbSaveAll) {
    const QString Name = fmProgSave.edFileNameProgAll;
    if (FileExists(Name) && !IsDefaultGroupFile(Name)) {
      FileCmd_SaveGroup(Name);
      return true;
    }
    return SaveAllAs();
  }
  // One file per modified program; programs given the same file go together into that file, each in
  // the section of its own number, so none overwrites another.
  bool All = true;
  std::vector<std::pair<QString, std::vector<int>>> Files;
  for (int I = 1; I <= ProgCount; ++I) {
    if (!ProgBank.Progs[I].Modified) continue;
    QString Name = fmProgSave.edFileNameProg[I];
    if (Name.isEmpty()) Name = UserInterface().OpenFileDialog(rsFilterSingleOpen);
    if (Name.isEmpty()) {
      All = false;  // no name given: this program stays unsaved
      continue;
    }
    const QString Key = QFileInfo(Name).absoluteFilePath();
    auto It = std::find_if(Files.begin(), Files.end(), [&](const auto& F) { return QFileInfo(F.first).absoluteFilePath() == Key; });
    if (It == Files.end())
      Files.push_back({Name, {I}});
    else
      It->second.push_back(I);
  }
  for (const auto& [Name, Progs] : Files) {
    if (Progs.size() == 1)
      FileCmd_SaveSingle(Name, Progs.front());
    else
      FileCmd_SaveSelection(Name, Progs);
  }
  return All;
}

TModalResult ProgSave_Offer() {
  ProgSave_GetFileNames();
  return UserInterface().ShowProgSave();
}

void ActFileOpenAllExecute() {
  if (Progs_IsAnyModified() && SavePromptCancelled()) return;
  const QString Path = UserInterface().OpenFileDialog(rsFilterGroupOpen);
  if (Path.isEmpty()) return;
  OpenGroupAndSelect(Path);
}

void App_OpenGroupFile(const QString& Path) {
  if (Progs_IsAnyModified() && SavePromptCancelled()) return;
  OpenGroupAndSelect(Path);
}

void ActFileOpenExecute() {
  if (Prog_IsModified(ProgBank.Index) && SavePromptCancelled()) return;
  const QString Path = UserInterface().OpenFileDialog(rsFilterSingleOpen);
  if (Path.isEmpty()) return;
  FileCmd_LoadSingle(Path, ProgBank.Index);
  EditHistory_ProgReplaced(ProgBank.Index);
  Grid_FromProg(ProgBank.Index);
  Prefs_AddRecentFile(Path, 1);
}

void ActFileSaveExecute() {
  if (!Prog_InRange(ProgBank.Index)) return;
  const QString Name = ProgBank.Progs[ProgBank.Index].FileName;
  if (FileExists(Name))
    FileCmd_SaveSingle(Name, ProgBank.Index);
  else
    ActFileSaveAsExecute();
}

void ActFileSaveAsExecute() {
  const QString Path = UserInterface().SaveFileDialog(rsFilterSingleSave);
  if (Path.isEmpty()) return;
  FileCmd_SaveSingle(Path, ProgBank.Index);
  Prefs_AddRecentFile(Path, 1);
}

void ActFileSaveAllExecute() {
  const QString Name = ProgBank.FileName;
  if (FileExists(Name) && !IsDefaultGroupFile(Name))
    FileCmd_SaveGroup(Name);
  else
    ActFileSaveAllAsExecute();
}

void ActFileSaveAllAsExecute() { SaveAllAs(); }

void ActProgNewExecute() {
  if (Prog_IsModified(ProgBank.Index) && SavePromptCancelled()) return;
  Grid_Init();
  Prog_New(ProgBank.Index);
  Prog_RefreshButton(ProgBank.Index);
  EditHistory_ProgReplaced(ProgBank.Index);
}

void JvMRUManager1Click(const QString& Path, int Kind) {
  if (Progs_IsAnyModified() && SavePromptCancelled()) return;
  if (Kind == 1) {
    FileCmd_LoadSingle(Path, ProgBank.Index);
    EditHistory_ProgReplaced(ProgBank.Index);
    Grid_FromProg(ProgBank.Index);
  } else if (Kind == 2) {
    OpenGroup(Path);
    btnProg1Click(1);
  }
}

QString JvMRUManager1GetItemData(const QString& Path) { return QFileInfo(Path).fileName(); }

void App_RunCommand(const std::function<void()>& Command) {
  const THandlingScope Handling;
  try {
    Command();
  } catch (const EWriteError& E) {
    EditHistory_Sync();
    UserInterface().ShowError(E.Message());
    App_GuiRefresh();
    return;
  }
  // Saves clear Modified marks: the programs' histories take their saved states from them.
  EditHistory_Sync();
  // The command has changed the state; the window shows it once.
  App_GuiRefresh();
}
