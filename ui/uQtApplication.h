// The application object of the window program: Qt Widgets with the window's font, in French.
#pragma once

#include <QCoreApplication>
#include <memory>

class QTranslator;

std::unique_ptr<QCoreApplication> Ui_CreateApplication(int& Argc, char** Argv);
// Installs Qt's own French texts (standard buttons, file dialogs, edit menus) whatever the system
// locale: the program speaks French only. Returns the translator, owned by App, or null when Qt's
// French catalog is not installed.
QTranslator* Ui_InstallQtTranslations(QCoreApplication& App);
