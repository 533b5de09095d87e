// Edits of the shown program by whole blocks of figures: paste, delete a range, insert generated ones.
// A paste inserts or overwrites. Each is one edit for the history, works on the program in the bank
// and shows the result in the grid. The grid never holds more than 999 figures: an edit that would
// pass that is refused whole and changes nothing.
#pragma once

#include <QString>
#include <vector>

#include "uProgs.h"

// The number of figures in use in the shown program.
int Grid_UsedFigures();
// The figures of rows First..Last of the shown program that are in use.
std::vector<TFigure> Grid_RowFigures(int First, int Last);
// Puts Figures into the shown program at row Row: inserted above it, or written over it and the
// rows after it (past the last figure they are added). The rows land as the current ones. False
// (nothing changed) when the program would hold more than 999 figures.
bool Grid_PutFigures(const std::vector<TFigure>& Figures, int Row, bool Overwrite, const QString& EditText);
// Deletes rows First..Last (those in use) of the shown program as one edit.
void Grid_DeleteRows(int First, int Last, const QString& EditText);
