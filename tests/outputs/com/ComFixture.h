// Serial-port tests' helpers: fake and recording lines, pseudo-terminals, and a resetting fixture.
// The fake line records what reaches the wire, the recording wrapper wraps real lines, and the
// fixture resets the serial state and the debug log.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include "LogMessages.h"
#include "ResetAll.h"
#include "ScriptedUi.h"
#include "uCom.h"
#include "uComLine.h"
#include "uComPort.h"
#include "uDebug.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uProgs.h"
#include "uUserPrefs.h"

// What the fake lines of a test did, in order, with the time of each event.
struct TFakeWire {
  struct TEvent {
    QString What;  // "open <device>", "close", "dtr 1", "rts 0", "write 02 80 00 00 00", "drained"
    qint64 AtUs;
  };
  std::vector<TEvent> Events;
  QByteArray Sent;                                  // every byte written, in order
  std::map<QString, TComOpenResult> OpenResults;    // by device; Opened when not listed
  bool ModemLines = true;                           // false: RTS and DTR are refused, as on a pty
  bool Stuck = false;                               // written bytes never leave
  qint64 OtherQueued = 0;                           // bytes already waiting in the output buffer
  QElapsedTimer Clock;

  TFakeWire() { Clock.start(); }
  qint64 NowUs() const { return Clock.nsecsElapsed() / 1000; }
  void Add(const QString& What) { Events.push_back({What, NowUs()}); }
  QStringList Whats() const {
    QStringList L;
    for (const TEvent& E : Events) L << E.What;
    return L;
  }
  // Time of the first event named What at or after index From; -1 when there is none.
  qint64 TimeOf(const QString& What, size_t From = 0) const {
    for (size_t I = From; I < Events.size(); ++I)
      if (Events[I].What == What) return Events[I].AtUs;
    return -1;
  }
};

// A line whose bytes take the time they need at 9600 baud, 8N1 (about 1.04 ms each).
class TFakeLine final : public IComLine {
 public:
  explicit TFakeLine(std::shared_ptr<TFakeWire> Wire) : W(std::move(Wire)) {}

  TComOpenResult Open(const QString& Device) override {
    W->Add(QStringLiteral("open ") + Device);
    const auto It = W->OpenResults.find(Device);
    const TComOpenResult R = It == W->OpenResults.end() ? TComOpenResult::Opened : It->second;
    IsOpenNow = R == TComOpenResult::Opened;
    return R;
  }
  void Close() override {
    if (IsOpenNow) W->Add(QStringLiteral("close"));
    IsOpenNow = false;
    OnWire = 0;
  }
  bool IsOpen() const override { return IsOpenNow; }
  bool SetRts(bool Level) override { return Modem(QStringLiteral("rts "), Level); }
  bool SetDtr(bool Level) override { return Modem(QStringLiteral("dtr "), Level); }
  bool Write(const QByteArray& Bytes) override {
    if (!IsOpenNow) return false;
    W->Add(QStringLiteral("write ") + QString::fromLatin1(Bytes.toHex(' ').toUpper()));
    W->Sent += Bytes;
    OnWire = Left() + Bytes.size();
    WrittenAtUs = W->NowUs();
    return true;
  }
  qint64 BytesQueued() override {
    if (!IsOpenNow) return 0;
    const qint64 L = Left();
    if (L == 0 && OnWire > 0) {
      W->Add(QStringLiteral("drained"));
      OnWire = 0;
    }
    return L + W->OtherQueued;
  }

 private:
  qint64 Left() const {
    if (W->Stuck) return OnWire;
    return std::max<qint64>(0, OnWire - (W->NowUs() - WrittenAtUs) * 9600 / 10 / 1000000);
  }
  bool Modem(const QString& Name, bool Level) {
    if (!IsOpenNow || !W->ModemLines) return false;
    W->Add(Name + (Level ? QLatin1Char('1') : QLatin1Char('0')));
    return true;
  }

  std::shared_ptr<TFakeWire> W;
  bool IsOpenNow = false;
  qint64 OnWire = 0;
  qint64 WrittenAtUs = 0;
};

// A real line that notes every device it is asked to open.
class TRecordingLine final : public IComLine {
 public:
  explicit TRecordingLine(QStringList& Opened) : Log(Opened), Real(Com_NewSerialLine()) {
    Real->SetOnFailed([this] {
      if (OnFailed) OnFailed();
    });
  }
  TComOpenResult Open(const QString& Device) override {
    Log << Device;
    return Real->Open(Device);
  }
  void Close() override { Real->Close(); }
  bool IsOpen() const override { return Real->IsOpen(); }
  bool SetRts(bool Level) override { return Real->SetRts(Level); }
  bool SetDtr(bool Level) override { return Real->SetDtr(Level); }
  bool Write(const QByteArray& Bytes) override { return Real->Write(Bytes); }
  qint64 BytesQueued() override { return Real->BytesQueued(); }
  bool Failed() const override { return Real->Failed(); }

 private:
  QStringList& Log;
  std::unique_ptr<IComLine> Real;
};

// A pseudo-terminal pair; the program side is the slave, the test reads the master.
struct TPty {
  int Master = -1, Slave = -1;
  QString SlaveName;
  TPty() {
    char Name[256] = {};
    if (::openpty(&Master, &Slave, Name, nullptr, nullptr) == 0) SlaveName = QString::fromLocal8Bit(Name);
  }
  ~TPty() {
    if (Slave >= 0) ::close(Slave);
    if (Master >= 0) ::close(Master);
  }
  TPty(const TPty&) = delete;
  TPty& operator=(const TPty&) = delete;

  // Reads up to Max bytes that arrive within TimeoutMs of silence.
  QByteArray Read(int Max, int TimeoutMs = 2000) const {
    QByteArray Got;
    while (Got.size() < Max) {
      pollfd P{Master, POLLIN, 0};
      if (::poll(&P, 1, TimeoutMs) <= 0) break;
      char Buf[64];
      const ssize_t N = ::read(Master, Buf, sizeof Buf);
      if (N <= 0) break;
      Got.append(Buf, N);
    }
    return Got;
  }
};

// Readable failure messages.
inline void PrintTo(const QString& S, std::ostream* Os) { *Os << '"' << S.toStdString() << '"'; }
inline void PrintTo(const QStringList& L, std::ostream* Os) { *Os << '[' << L.join(QStringLiteral(" | ")).toStdString() << ']'; }
inline void PrintTo(const QByteArray& B, std::ostream* Os) { *Os << B.toHex(' ').toUpper().toStdString(); }

inline QByteArray Hex(const char* Text) { return QByteArray::fromHex(Text); }

inline TFigure FigureOf(std::initializer_list<int> On) {
  TFigure F;
  for (int O : On) F.Outs[O] = true;
  return F;
}

class ComTest : public ::testing::Test {
 protected:
  TScriptedUiScope Scope;
  TScriptedUi& Ui = Scope.Ui;
  QTemporaryDir Dir;
  std::shared_ptr<TFakeWire> Wire = std::make_shared<TFakeWire>();

  void SetUp() override {
    Test_ResetGlobals();
    ProgBank.OutType = ot32c;
    DebugFileName = Dir.filePath(QStringLiteral("DebugLog.txt"));
    Com_SetLineFactory([W = Wire] { return std::make_unique<TFakeLine>(W); });
    // Only COM1 and COM3 have a device: no test ever probes the machine's serial ports.
    Com_SetDeviceResolver([](int N) {
      return N == 1 || N == 3 ? QStringLiteral("/dev/fake-com%1").arg(N) : QString();
    });
    // The fake devices are listed by the system.
    Com_SetPresenceTest([](const QString&) { return true; });
  }

  void TearDown() override { Test_ResetGlobals(); }

  // Detects the ports and opens slot 1; the wire's record starts after that.
  void OpenCom1() {
    Com_DetectPorts();
    ASSERT_TRUE(Com_Open(1));
    Wire->Events.clear();
  }
};
