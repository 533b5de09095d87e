// Vestrio: a 32-channel light and relay sequencer.
#include "frmMain.h"
#include "uApp.h"
#include "uApplication.h"

int main(int argc, char** argv) {
  const auto App = Ui_CreateApplication(argc, argv);
  App_InitPaths();
  App_ProcessStart();
  int Result = 0;
  {
    TfmMain Main;
    Main.show();
    Result = App->exec();
  }
  App_ProcessEnd();
  return Result;
}
