// Interoperability check, the sending side: a fixed show played on sACN then on OLA, then closed.
// The show goes through the real dispatch, each interface's part ending with the blackout. Every
// frame is logged on stdout as "F <interface> <32 outputs>" in the order it was sent.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "uOutputs.h"
#include "uSacnNet.h"

namespace {

void Wait(int Ms) {
  QEventLoop Loop;
  QTimer::singleShot(Ms, &Loop, &QEventLoop::quit);
  Loop.exec();
}

void Play(TOutType Type, const char* Name, int HoldMs) {
  static const char* const Show[] = {"1", "01", "0011", "1000000000000000000000000000000001", "11111111"};
  ProgBank.OutType = Type;
  Outputs_InterfaceChanged();
  ProgBank.Blackout = false;
  for (const char* Bits : Show) {
    TFigure F;
    for (int K = 1; K <= OutCount && Bits[K - 1]; ++K) F.Outs[K] = Bits[K - 1] == '1';
    Outputs_Write(F);
    QString Text;
    for (int K = 1; K <= OutCount; ++K) Text += F.Outs[K] ? QLatin1Char('1') : QLatin1Char('0');
    std::printf("F %s %s\n", Name, qPrintable(Text));
    std::fflush(stdout);
    Wait(HoldMs);
  }
  // The blackout: the last figure again, every output off on the wire.
  ProgBank.Blackout = true;
  TFigure Last;
  Last.Outs[1] = true;
  Outputs_Write(Last);
  std::printf("F %s %s\n", Name, qPrintable(QString(OutCount, QLatin1Char('0'))));
  std::fflush(stdout);
  // Longer than the keep-alive period, so repeats of the last frame go out too.
  Wait(1500);
}

}  // namespace

// Arguments: sACN universe, OLA universe, sACN destination ("" for multicast), first channel, on value.
int main(int argc, char** argv) {
  QCoreApplication App(argc, argv);
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s <sacn universe> <ola universe> <destination> <first> <on>\n", argv[0]);
    return 2;
  }
  NetSettings.Universe = QString::fromLocal8Bit(argv[1]).toInt();
  NetSettings.OlaUniverse = QString::fromLocal8Bit(argv[2]).toInt();
  NetSettings.Destination = QString::fromLocal8Bit(argv[3]);
  NetSettings.FirstChannel = QString::fromLocal8Bit(argv[4]).toInt();
  NetSettings.OnValue = QString::fromLocal8Bit(argv[5]).toInt();
  Play(ot32e, "sacn", 300);
  Play(ot32o, "ola", 300);
  ProgBank.OutType = otNone;
  Outputs_InterfaceChanged();
  Outputs_Done();
  std::printf("C closed\n");
  std::fflush(stdout);
  Wait(300);
  return 0;
}
