// The eight program buttons, the texts that stand for a program's names, the naming command and
// the window title.
#pragma once

#include <QString>

QString Prog_ShortLabel(int N);
QString Prog_LongLabel(int N);
// Caption, hint and colour of program N's button.
void Prog_RefreshButton(int N);
// All eight program buttons silver.
void Progs_ResetButtonColors();
// Makes program N the current one at position 1 and recaptions the naming command.
void Prog_Select(int N);
// The names dialog: two input boxes, then the program is marked modified.
void Prog_SetNames(int N);
void ActProgSetNameExecute();
// Records the group file and shows its name in the window title.
void App_SetTitle(const QString& FileName);
