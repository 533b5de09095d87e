// A program played on the serial interface, read back on the other side of a pseudo-terminal.
#include <unistd.h>

#include <QCoreApplication>

#include "EngineFixture.h"
#include "TestPty.h"
#include "uFrame.h"
#include "uOutputs.h"
#include "uRes.h"
#include "uUtils.h"
#include "uOutputStatus.h"

class SerialPlaybackTest : public EngineTest {
 protected:
  TTestPty Pty;

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_FALSE(Pty.Path.isEmpty());
    const QString Path = Pty.Path;
    Com_SetDeviceResolver([Path](int N) { return N == 1 ? Path : QString(); });
    Com_DetectPorts();
    ASSERT_TRUE(ComPorts[1].Created);
    FormCreate();
    ProgBank.OutType = ot32c;
    MakeProg(1, {{"1", 100}, {"00000001", 100}, {"000000001", 100}, {"00000000000000000000000000000001", 100}});
    btnProg1Click(1);
  }

  // The bytes that reached the other side since the last read, as hexadecimal pairs.
  QString ReadWire() const { return Pty.ReceivedHex(); }
};

TEST_F(SerialPlaybackTest, EachTickPutsOneFrameOnTheWire) {
  EXPECT_TRUE(ReadWire().isEmpty());  // nothing is sent before the first tick
  btnProgOnOffPress(true);
  EXPECT_TRUE(ComPorts[1].IsOpen);
  EXPECT_TRUE(OutputStatus.ComOpen);
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 80 00 00 00");
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 01 00 00 00");
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 00 80 00 00");
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 00 00 00 01");
  // Stopping keeps the port open: frames sent while stopped must reach the board, and each
  // opening may reset it.
  btnProgOnOffPress(false);
  EXPECT_TRUE(ComPorts[1].IsOpen);
  EXPECT_TRUE(OutputStatus.ComOpen);
  EXPECT_FALSE(OutputStatus.ComUnreachable);
}

TEST_F(SerialPlaybackTest, BlackoutSendsAllOffAndForcingPassesThrough) {
  btnProgOnOffPress(true);
  btnBlackoutClick();
  EXPECT_EQ(ReadWire(), "02 00 00 00 00");
  UserPrefs.BlackOutStopRun = false;
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 00 00 00 00");
  Panel.ledsOutForced = TLedRow{};
  Panel.ledsOutForced[32] = true;
  btnForceOutsMouseDown();
  EXPECT_EQ(ReadWire(), "02 00 00 00 01");
  btnForceOutsMouseUp();
  EXPECT_EQ(ReadWire(), "02 00 00 00 00");
}

TEST_F(SerialPlaybackTest, PlaybackGoesOnAtTheClockRate) {
  Panel.tbSpeedFixed = 1500;  // 20 ms
  tbSpeedFixedChange();
  btnProgOnOffPress(true);
  // Each frame takes a little over 8 ms with its RTS waits; at 20 ms a tick the frames follow one
  // another, each one whole.
  Clock->Advance(4 * 20);
  QByteArray All = Pty.Received();
  btnProgOnOffPress(false);
  All += Pty.Received();
  ASSERT_GE(All.size(), 5 * 4);
  EXPECT_EQ(All.size() % 5, 0);
  for (qsizetype I = 0; I < All.size(); I += 5) EXPECT_EQ(All[I], '\x02') << I;
}

// The board follows the panel while stopped and when the program quits: the last frame on the wire
// is all off, sent once.
TEST_F(SerialPlaybackTest, TheBoardEndsAllOffWhateverThePlaybackState) {
  struct Case {
    const char* Name;
    std::function<void()> Then;
  };
  const Case Cases[] = {
      {"blackout_while_stopped", [] { btnProgOnOffPress(false); btnBlackoutClick(); }},
      {"quit_while_playing", [] { ASSERT_TRUE(FormCloseQuery()); App_ProcessEnd(); }},
      {"quit_after_stop", [] { btnProgOnOffPress(false); ASSERT_TRUE(FormCloseQuery()); App_ProcessEnd(); }},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    // The process end released the port object and the timer.
    Com_DetectPorts();
    VrTimer1.OnTimer = VrTimer1Timer;
    if (ProgBank.Blackout) btnBlackoutClick();
    ProgBank.FigureIndexRun = 1;
    btnProgOnOffPress(true);
    VrTimer1.Fire();
    EXPECT_EQ(ReadWire(), "02 80 00 00 00");
    C.Then();
    // Everything that arrives: one all-off frame and nothing after it.
    EXPECT_EQ(ReadWire(), "02 00 00 00 00");
  }
}

TEST_F(SerialPlaybackTest, AnOffHandledInTheOpeningWaitWins) {
  ASSERT_FALSE(ComPorts[1].IsOpen);
  Com_SetOpenWait(1);
  // The click is already queued when ON is handled: the wait after opening the port handles it.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { btnProgOnOffPress(false); }, Qt::QueuedConnection);
  btnProgOnOffPress(true);
  EXPECT_TRUE(ComPorts[1].IsOpen);
  EXPECT_FALSE(ProgBank.IsRunning);
  EXPECT_FALSE(VrTimer1.Enabled());
  EXPECT_FALSE(Panel.btnProgOn);
}

TEST_F(SerialPlaybackTest, ADeviceThatVanishesMidPlayEndsTheFrameAndPlaybackGoesOn) {
  const auto FailureLines = [] {
    QFile Log(DebugFileName);
    if (!Log.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(QString::fromUtf8(Log.readAll()).count(rsComWriteFailed));
  };
  btnProgOnOffPress(true);
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 80 00 00 00");
  EXPECT_FALSE(OutputStatus.ComUnreachable);
  // The other end goes away, as a USB adapter pulled out.
  close(Pty.Master);
  Pty.Master = -1;
  VrTimer1.Fire();
  EXPECT_FALSE(ComPorts[1].IsOpen);
  EXPECT_FALSE(OutputStatus.ComOpen);
  EXPECT_TRUE(OutputStatus.ComUnreachable);
  EXPECT_TRUE(Com_OutputFailed());
  EXPECT_EQ(FailureLines(), 1);
  // Playback goes on without the port, trying nothing, logging nothing more.
  EXPECT_TRUE(ProgBank.IsRunning);
  VrTimer1.Fire();
  btnBlackoutClick();
  EXPECT_EQ(ProgBank.FigureIndexRun, 4);
  EXPECT_EQ(FailureLines(), 1);
  btnProgOnOffPress(false);
  EXPECT_FALSE(ProgBank.IsRunning);
  EXPECT_FALSE(VrTimer1.Enabled());
}

TEST_F(SerialPlaybackTest, LeavingTheSerialInterfaceClosesThePortWithoutCuttingAFrame) {
  btnProgOnOffPress(true);
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 80 00 00 00");
  // The options dialog's OK: the port closes at once.
  ProgBank.OutType = ot32;
  Outputs_InterfaceChanged();
  EXPECT_FALSE(ComPorts[1].IsOpen);
  EXPECT_FALSE(OutputStatus.ComOpen);
  // Back to the serial interface: the next frame opens the port again.
  ProgBank.OutType = ot32c;
  Outputs_InterfaceChanged();
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 01 00 00 00");
  EXPECT_TRUE(ComPorts[1].IsOpen);
  // A change made while a frame is on the wire (a group file read in its waits) acts after it.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        ProgBank.OutType = ot32;
        Outputs_InterfaceChanged();
        EXPECT_TRUE(ComPorts[1].IsOpen) << "closed in the middle of a frame";
      },
      Qt::QueuedConnection);
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 00 80 00 00");
  EXPECT_FALSE(ComPorts[1].IsOpen);
  // Without the call, the next frame handed over notices the change.
  ProgBank.OutType = ot32c;
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 00 00 00 01");
  ProgBank.OutType = ot32;
  VrTimer1.Fire();
  EXPECT_FALSE(ComPorts[1].IsOpen);
  EXPECT_TRUE(ReadWire().isEmpty());
}

TEST_F(SerialPlaybackTest, WithoutCom1ThePortChosenServesFromTheStart) {
  Com_Reset();
  Com_SetOpenWait(0);
  const QString Path = Pty.Path;
  Com_SetDeviceResolver([Path](int N) { return N == 3 ? Path : QString(); });
  Com_DetectPorts();
  ASSERT_FALSE(ComPorts[1].Present);
  {
    QFile Ini(IniFileName);
    ASSERT_TRUE(Ini.open(QIODevice::WriteOnly));
    Ini.write("[Lpt]\r\nLptInterfaceType=ot32c\r\n[Com]\r\nCom1Addr=3\r\n");
  }
  // A fresh start.
  Progs_ResetAll();
  Panel_Reset();
  FormCreate();
  EXPECT_EQ(Com_GetNumber(1), 3);
  EXPECT_EQ(ReadWire(), "02 00 00 00 00");  // the start-up's all-off frame
  EXPECT_FALSE(OutputStatus.ComUnreachable);
  ProgBank.OutType = ot32c;
  MakeProg(1, {{"1", 100}});
  btnProg1Click(1);
  btnProgOnOffPress(true);
  VrTimer1.Fire();
  EXPECT_EQ(ReadWire(), "02 80 00 00 00");
}
