// Vestrio: a 32-channel light and relay sequencer.
#include <QApplication>

#include "frmMain.h"
#include "uApp.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vestrio"));
  QFont Font(QStringLiteral("Liberation Sans"));
  Font.setPointSize(8);
  QApplication::setFont(Font);
  App_InitPaths();
  App_ProcessStart();
  int Result = 0;
  {
    TfmMain Main;
    Main.show();
    Result = App.exec();
  }
  App_ProcessEnd();
  return Result;
}
