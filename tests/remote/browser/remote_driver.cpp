// The program side of the phone page's browser test: the real main window offscreen over the recording
// parallel port, a small show, and the remote control on 127.0.0.1. It prints "READY <http port>
// <token>", then answers commands read on its standard input, one per line:
//   click <name>   clicks the window's button of that name          -> "OK" or "NO"
//   frame          the last frame written to the port and the step  -> "FRAME <outputs 1-8> <step>"
//   quit           closes the window                                -> the program ends
// Run it inside a network namespace that holds only loopback (scripts/browser-test).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

#include "frmMain.h"
#include "uLifecycle.h"
#include "uLPT.h"
#include "uModuleLoader.h"
#include "uPanel.h"
#include "uPortIORecording.h"
#include "uRemote.h"

namespace {

const char* const Token = "feedc0defeedc0defeedc0defeedc0de";
constexpr int HttpPort = 9771;

void Say(const QByteArray& Line) {
  std::fputs(Line.constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Program 2 lights outputs 1, 2, 3 and 4 in turn.
const char* const Show =
    "[Lpt]\r\nLptInterfaceType=ot8\r\n"
    "[Prog_001]\r\nShortName=Un\r\nLongName=Programme un\r\nLine_001=11111111000000000000000000000000,200\r\n"
    "[Prog_002]\r\nShortName=Chenille\r\nLongName=Chenillard 4 voies\r\n"
    "Line_001=10000000000000000000000000000000,200\r\nLine_002=01000000000000000000000000000000,200\r\n"
    "Line_003=00100000000000000000000000000000,200\r\nLine_004=00010000000000000000000000000000,200\r\n";

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  QTemporaryDir Dir;
  App_ExeFileName = Dir.filePath(QStringLiteral("vestrio"));
  QFile Group(Dir.filePath(QStringLiteral("default.dat")));
  QFile Prefs(Dir.filePath(QStringLiteral("vestrio.ini")));
  if (!Group.open(QIODevice::WriteOnly) || !Prefs.open(QIODevice::WriteOnly)) return 1;
  Group.write(Show);
  Group.close();
  Prefs.write(QByteArray("[System]\r\nInitCom=0\r\n[Remote]\r\nRemoteEnabled=1\r\nHttpPort=") +
              QByteArray::number(HttpPort) + "\r\nRemoteToken=" + Token + "\r\n");
  Prefs.close();
  TPortIORecording& Port = PortIO_UseRecording(true);
  Lpt_SetWaitHook([&Port](uint32_t Ms) { Port.Wait(Ms); });
  Module_SetSearchPath({QStringLiteral(VESTRIO_REMOTE_MODULE_DIR)});

  int Result = 0;
  {
    TfmMain Main;
    Main.Start();
    Main.show();
    Main.RunCommand(Remote_Apply);
    if (!Remote_Running()) {
      Say("FAILED " + Remote_Banner().toUtf8());
      return 1;
    }
    Say("READY " + QByteArray::number(HttpPort) + ' ' + Token);

    QSocketNotifier Input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray Pending;
    QObject::connect(&Input, &QSocketNotifier::activated, &Main, [&] {
      char Buf[512];
      const ssize_t N = read(STDIN_FILENO, Buf, sizeof Buf);
      if (N <= 0) {
        Input.setEnabled(false);
        Main.close();
        return;
      }
      Pending.append(Buf, N);
      int End;
      while ((End = Pending.indexOf('\n')) >= 0) {
        const QByteArray Line = Pending.left(End).trimmed();
        Pending.remove(0, End + 1);
        if (Line.startsWith("click ")) {
          auto* B = Main.findChild<QAbstractButton*>(QString::fromLatin1(Line.mid(6)));
          if (B) B->click();
          Say(B ? "OK" : "NO");
        } else if (Line == "frame") {
          // The parallel port's data register holds outputs 1 to 8 (bit 0 is output 1).
          QByteArray Bits = "--------";
          const auto Writes = Port.Writes();
          for (auto It = Writes.rbegin(); It != Writes.rend(); ++It) {
            if (It->Address != Lpt1.Address) continue;
            for (int B = 0; B < 8; ++B) Bits[B] = (It->Value >> B) & 1 ? '1' : '0';
            break;
          }
          Say("FRAME " + Bits + ' ' + QByteArray::number(Panel.displayLine));
        } else if (Line == "quit") {
          Main.close();
        }
      }
    });
    Result = App.exec();
    Remote_Stop();
  }
  App_ProcessEnd();
  return Result;
}
