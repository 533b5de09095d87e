// Figures as plain text for the clipboard, so that they go to and come from a text editor.
// One figure line per figure, the form a program file gives its "Line_%.3d" values.
#pragma once

#include <QString>
#include <vector>

#include "uProgs.h"

// One figure line per figure ("outputs,duration"), each ended by a line break.
QString Figures_ToText(const std::vector<TFigure>& Figures);

// Reads figure lines. Blank lines are skipped; blanks around a line are ignored; a line may carry
// the key of a program file before it ("Line_012=..."). Each other line must be exactly 32
// characters "0" or "1", optionally followed by a comma and a whole number of milliseconds (500
// when there is none, as in a program file). False, with Figures left empty, when any line is not
// a figure line or there is none.
bool Figures_FromText(const QString& Text, std::vector<TFigure>& Figures);
