// Vestrio: a 32-channel light and relay sequencer.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include "frmMain.h"
#include "uApp.h"
#include "uApplication.h"
#include "uSignals.h"

int main(int argc, char** argv) {
  const auto App = Ui_CreateApplication(argc, argv);
  App_InitPaths();
  App_ProcessStart();
  int Result = 0;
  {
    TfmMain Main;
    // SIGTERM, SIGINT and SIGHUP close the window as the user's close does, with nobody to answer:
    // open dialogs are dismissed and the close is asked again until the window has gone.
    TCloseSignals Signals;
    QTimer SystemClose;
    SystemClose.setInterval(50);
    QObject::connect(&Signals, &TCloseSignals::CloseRequested, &SystemClose, [&SystemClose] {
      App_SystemClose = true;
      SystemClose.start();
    });
    QObject::connect(&SystemClose, &QTimer::timeout, &Main, [&Main] {
      if (QWidget* Modal = QApplication::activeModalWidget()) {
        if (auto* Dialog = qobject_cast<QDialog*>(Modal))
          Dialog->done(QDialog::Rejected);
        else
          Modal->close();
        return;
      }
      Main.close();
    });
    Main.show();
    QTimer::singleShot(0, &Main, [] { App_OfferRecovery(); });
    Result = App->exec();
  }
  App_ProcessEnd();
  return Result;
}
