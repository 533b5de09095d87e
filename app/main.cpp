// The program's entry: the command line, then the application and its main window until it closes.
// Vestrio: a 32-channel light and relay sequencer.
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "frmMain.h"
#include "uLifecycle.h"
#include "uQtApplication.h"
#include "uCommandLine.h"
#include "uFileCmds.h"
#include "uPlayback.h"
#include "uRemote.h"
#include "uSignals.h"

namespace {

void Print(FILE* To, const QString& Text) {
  std::fputs(Text.toLocal8Bit().constData(), To);
  std::fflush(To);
}

}  // namespace

int main(int argc, char** argv) {
  // Read before any application object: --version and --help need no display.
  QStringList Arguments;
  for (int I = 1; I < argc; ++I) Arguments << QString::fromLocal8Bit(argv[I]);
  const TCommandLine Command = CommandLine_Parse(Arguments);
  if (!Command.Error.isEmpty()) {
    Print(stderr, Command.Error + QLatin1Char('\n') + CommandLine_Usage());
    return 2;
  }
  if (Command.Help || Command.Version) {
    Print(stdout, Command.Help ? CommandLine_Usage() : CommandLine_Version());
    return 0;
  }

  const auto App = Ui_CreateApplication(argc, argv);
  App_InitPaths();
  App_ProcessStart();
  int Result = 0;
  {
    TfmMain Main;
    Main.Start();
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
    // Once the window is up: the programs a system close saved, the file of the command line, then
    // the program to play.
    QTimer::singleShot(0, &Main, [&Main, Command] {
      // The remote control first, when switched on: an unanswered question must not keep it off.
      Main.RunCommand([] { Remote_Apply(); });
      Main.RunCommand([] { App_OfferRecovery(); });
      if (!Command.GroupFile.isEmpty())
        Main.RunCommand([Command] { App_OpenGroupFile(QFileInfo(Command.GroupFile).absoluteFilePath()); });
      if (Command.Play > 0)
        Main.RunCommand([Command] {
          btnProg1Click(Command.Play);
          btnProgOnOffPress(true);
        });
    });
    Result = App->exec();
    Remote_Stop();
  }
  App_ProcessEnd();
  return Result;
}
