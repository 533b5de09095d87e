// The editing commands of the shown program: grid events, row commands and the names dialog.
// They also set the figure shown on the LEDs and make the first edit load a program. They combine
// the grid, the bank, the editing history and the front panel.
#pragma once

#include <QString>

#include "uColors.h"
#include "uGrid.h"

void Grid_InsertRow();
void Grid_DeleteRow();
// Shows program IProg in the grid, the first figure current.
void Grid_FromProg(int IProg);
void Figure_Refresh(int IFigure);
// The first edit of the shown program, when it is not loaded, loads it (keeping names the user
// gave) and names it as a new program.
void Grid_LoadCurrentForEdit();

// Editing events of the grid.
void GridProgClickCell(int Row, int Col, bool RealClick);
void GridProgKeyDown(int Key);            // Qt::Key value, for the current cell, before the grid moves
void GridProgCellChanging(int Col, int Row);  // the cursor moves to (Col, Row)
bool GridProgCanEditCell(int Row, int Col);
// An edit of a duration cell ended with Text; false when the text was refused.
bool GridProgEditingDone(int Row, const QString& Text);

// Row commands.
void ActGridFigureInsertExecute();
void ActGridFigureAddExecute();
void ActGridFigureDelExecute();

// Cell colours (background and text); Default means the toolkit's own.
constexpr TColor clDefault = 0xFF000000;
struct TCellColors {
  TColor Background = clDefault;
  TColor Text = clDefault;
};
TCellColors GridProgGetCellColor(int Row, int Col);

// The names dialog: two input boxes, then the program is marked modified.
void Prog_SetNames(int N);
void ActProgSetNameExecute();
