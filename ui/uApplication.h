// The application object of the window program: Qt Widgets with the window's font.
#pragma once

#include <QCoreApplication>
#include <memory>

std::unique_ptr<QCoreApplication> Ui_CreateApplication(int& Argc, char** Argv);
