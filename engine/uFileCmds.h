// The "Fichier" menu: opening and saving groups and single programs, recent files, the save prompt.
// Also the new-program command; the prompt is offered before anything could discard unsaved edits.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "uUserInterface.h"
#include "uArray.h"
#include "uProgs.h"

// The file readers and writers with what the window shows of them: the busy cursor while the file
// is read or written, the program buttons and the title (which records the bank's group file); the
// command that read shows them with its refresh. A load returns false when there was nothing to read.
bool FileCmd_LoadGroup(const QString& FileName);
bool FileCmd_LoadSingle(const QString& FileName, int IProg);
void FileCmd_SaveGroup(const QString& FileName);          // throws EWriteError
void FileCmd_SaveSingle(const QString& FileName, int IProg);  // throws EWriteError
void FileCmd_SaveSelection(const QString& FileName, const std::vector<int>& IProgs);  // throws EWriteError

// The save prompt's contents, shown by the window's dialog.
struct TProgSaveForm {
  bool rbSaveAll = true;  // one group file; else one file per modified program
  QString edFileNameProgAll;
  bool shPrgs = false;
  TArray1<QString, ProgCount> edFileNameProg;
  TArray1<bool, ProgCount> shPrg;
};
extern TProgSaveForm fmProgSave;

// Fills the prompt from the bank.
void ProgSave_GetFileNames();
// The prompt's "Sauver": saves as chosen. True when every modified program was saved; false when a
// file dialog was cancelled and something stays unsaved (the prompt then stays open). A refused write
// raises EWriteError and the prompt stays open.
bool ProgSave_btnSaveClick();
// The prompt's red marks follow the bank again (after a save that left programs unsaved).
void ProgSave_RefreshMarks();
// Fills and shows the prompt; returns its result.
TModalResult ProgSave_Offer();

void ActFileOpenAllExecute();
// Opens the group file Path as "Ouvrir groupe de programmes..." does once the file is chosen (the
// save prompt first when anything is modified). Used for a file named on the command line.
void App_OpenGroupFile(const QString& Path);
void ActFileOpenExecute();
void ActFileSaveExecute();
void ActFileSaveAsExecute();
void ActFileSaveAllExecute();
void ActFileSaveAllAsExecute();
void ActProgNewExecute();
// A click on a recent-files entry.
void JvMRUManager1Click(const QString& Path, int Kind);
// The caption of a recent-files entry: the file name alone.
QString JvMRUManager1GetItemData(const QString& Path);

// Runs a user command; a refused write ends it and is shown by the general error report. Then the
// window redraws once (App_GuiRefresh): the one refresh of every user command.
void App_RunCommand(const std::function<void()>& Command);
