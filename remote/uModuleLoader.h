// Loading an optional module (a shared library beside the executable) only when its feature is used.
// A module is looked for beside the executable first (a portable copy, a build folder), then in the
// installation's module folder (<prefix>/lib/<arch>/vestrio). It stays loaded until the process ends.
#pragma once

#include <QString>
#include <QStringList>

// The folders searched, in order. A test puts the build folder first.
QStringList Module_SearchPath();
void Module_SetSearchPath(const QStringList& Folders);

// Loads module Name ("vestrio-remote" gives vestrio-remote.so) and returns the address of its entry
// Symbol, or null with the reason in French in Error (module missing, unreadable, entry absent).
void* Module_Resolve(const QString& Name, const char* Symbol, QString& Error);
