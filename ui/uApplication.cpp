/*
 * Creates the Qt Widgets application named Vestrio and makes 8-point Liberation Sans every
 * widget's default font.
 */
#include "uApplication.h"

#include <QApplication>
#include <QFont>

std::unique_ptr<QCoreApplication> Ui_CreateApplication(int& Argc, char** Argv) {
  auto App = std::make_unique<QApplication>(Argc, Argv);
  QApplication::setApplicationName(QStringLiteral("Vestrio"));
  QFont Font(QStringLiteral("Liberation Sans"));
  Font.setPointSize(8);
  QApplication::setFont(Font);
  return App;
}
