// The texts that stand for a program's names (its button and the label above the grid).
#pragma once

#include <QString>

QString Prog_ShortLabel(int N);
QString Prog_LongLabel(int N);
