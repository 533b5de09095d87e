// The frame, its text form, the RTS framing and the port's life, on fake lines.
#include "ComFixture.h"
#include "uRes.h"
#include "uOutputStatus.h"

namespace {

QString Bits32(std::initializer_list<int> On) {
  QString B(OutCount, QLatin1Char('0'));
  for (int O : On) B[O - 1] = QLatin1Char('1');
  return B;
}

}  // namespace

TEST_F(ComTest, FrameBytesAndDebugLine) {
  struct Case {
    std::vector<int> On;
    const char* Bytes;
  };
  std::vector<int> All;
  for (int O = 1; O <= OutCount; ++O) All.push_back(O);
  const Case Cases[] = {
      {{1}, "0280000000"},  {{8}, "0201000000"},       {{9}, "0200800000"},
      {{32}, "0200000001"}, {All, "02FFFFFFFF"},       {{}, "0200000000"},
      {{1, 16, 17, 26}, "0280018040"},
  };
  UserPrefs.DebugOn = true;
  OpenCom1();
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Bytes);
    TFigure F;
    QString Bits(OutCount, QLatin1Char('0'));
    for (int O : C.On) {
      F.Outs[O] = true;
      Bits[O - 1] = QLatin1Char('1');
    }
    Wire->Sent.clear();
    Com_WriteFigure(F);
    EXPECT_EQ(Wire->Sent, Hex(C.Bytes));
    EXPECT_EQ(LogMessages().constLast(), QStringLiteral("WriteData -> Addr=COM_1, Out=") + Bits);
  }
}

TEST_F(ComTest, BlackoutSendsAllOffUnlessForced) {
  struct Case {
    bool Blackout, Forced;
    const char* Bytes;
    QString Logged;
  };
  const Case Cases[] = {
      {true, false, "0200000000", Bits32({})},
      {true, true, "0280000001", Bits32({1, 32})},
      {false, false, "0280000001", Bits32({1, 32})},
  };
  UserPrefs.DebugOn = true;
  OpenCom1();
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Blackout << C.Forced);
    ProgBank.Blackout = C.Blackout;
    ProgBank.Forced = C.Forced;
    Wire->Sent.clear();
    Com_WriteFigure(FigureOf({1, 32}));
    EXPECT_EQ(Wire->Sent, Hex(C.Bytes));
    EXPECT_EQ(LogMessages().constLast(), QStringLiteral("WriteData -> Addr=COM_1, Out=") + C.Logged);
  }
}

TEST_F(ComTest, SendHexTextRules) {
  struct Case {
    QString Text;
    const char* Bytes;  // empty: nothing is queued
  };
  const Case Cases[] = {
      {QStringLiteral("$0280000000"), "0280000000"},
      {QStringLiteral("  $02 80 00 00 00  "), "0280000000"},
      {QStringLiteral("\t\r\n$0280000000\x01\n"), "0280000000"},
      {QStringLiteral("$028"), "0208"},            // the last digit alone
      {QStringLiteral("02a"), "020A"},
      {QStringLiteral("$$02"), "0002"},            // one "$" removed; the second is no digit
      {QStringLiteral("ff"), "FF"},
      {QString(300, QLatin1Char('1')), ""},        // cut to 255 characters: checked below
      {QString(), ""},
      {QStringLiteral("   "), ""},
      {QStringLiteral(" $ "), ""},
  };
  OpenCom1();
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Text.left(20).toStdString());
    Wire->Sent.clear();
    Com_SendHex(1, C.Text);
    if (C.Text.size() == 300)
      EXPECT_EQ(Wire->Sent, QByteArray(127, '\x11') + QByteArray(1, '\x01'));
    else
      EXPECT_EQ(Wire->Sent, Hex(C.Bytes));
  }
}

TEST_F(ComTest, SendHexDropsWhatTheBufferCannotTakeWhole) {
  OpenCom1();
  Wire->OtherQueued = ComBufferSize - 4;
  Com_SendHex(1, QStringLiteral("$0280000000"));
  EXPECT_TRUE(Wire->Sent.isEmpty());
  Wire->OtherQueued = ComBufferSize - 5;
  Com_SendHex(1, QStringLiteral("$0280000000"));
  EXPECT_EQ(Wire->Sent, Hex("0280000000"));

  // A closed port and a slot without a port take nothing and report nothing.
  Wire->Sent.clear();
  ASSERT_TRUE(Com_Close(1));
  Com_SendHex(1, QStringLiteral("$02"));
  Com_SendHex(2, QStringLiteral("$02"));
  EXPECT_TRUE(Wire->Sent.isEmpty());
}

// RTS rises before the bytes and falls only once they have left the line, then after the waits.
TEST_F(ComTest, RtsFramesTheBytesUntilTheyHaveLeft) {
  struct Case {
    bool AddDelay;
    int32_t Before, After;
    qint64 MinUpBeforeUs, MinUpAfterUs;  // RTS up before the write; after the last byte left
  };
  const Case Cases[] = {
      {false, 5, 10, 1000, 1000},
      {true, 5, 10, 6000, 11000},
      {true, -3, -3, 1000, 1000},  // a negative wait from a hand-edited file waits nothing
  };
  OpenCom1();
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.AddDelay << " " << C.Before);
    UserPrefs.ComRTSAddDelay = C.AddDelay;
    UserPrefs.ComRTSDelayBefore = C.Before;
    UserPrefs.ComRTSDelayAfter = C.After;
    Wire->Events.clear();
    Com_SendFigure(FigureOf({1}));
    ASSERT_EQ(Wire->Whats(), (QStringList{"rts 1", "write 02 80 00 00 00", "drained", "rts 0"}));
    const auto& E = Wire->Events;
    EXPECT_GT(E[1].AtUs - E[0].AtUs, C.MinUpBeforeUs);
    EXPECT_GE(E[2].AtUs - E[1].AtUs, 5 * 1041);  // five bytes at 9600 baud
    EXPECT_GT(E[3].AtUs - E[2].AtUs, C.MinUpAfterUs);
  }
}

TEST_F(ComTest, RefusedRtsOrStuckLineStillEndTheFrame) {
  OpenCom1();
  Wire->ModemLines = false;  // like a pseudo-terminal
  Com_SendFigure(FigureOf({8}));
  EXPECT_EQ(Wire->Sent, Hex("0201000000"));

  Wire->ModemLines = true;
  Wire->Stuck = true;
  Wire->Events.clear();
  Com_SendFigure(FigureOf({9}));
  EXPECT_EQ(Wire->Whats(), (QStringList{"rts 1", "write 02 00 80 00 00", "rts 0"}));
}

TEST_F(ComTest, OpeningAssertsDtrAndAppliesTheKeptRtsLevel) {
  Com_DetectPorts();
  ASSERT_TRUE(Com_Open(1));
  EXPECT_EQ(Wire->Whats().mid(Wire->Whats().lastIndexOf("open /dev/fake-com1")),
            (QStringList{"open /dev/fake-com1", "dtr 1", "rts 1"}));
  Com_SendFigure(FigureOf({}));
  ASSERT_TRUE(Com_Close(1));
  Wire->Events.clear();
  ASSERT_TRUE(Com_Open(1));
  EXPECT_EQ(Wire->Whats(), (QStringList{"open /dev/fake-com1", "dtr 1", "rts 0"}));

  // A level set while closed waits for the next opening.
  ASSERT_TRUE(Com_Close(1));
  EXPECT_TRUE(Com_SetRts(1, true, false));
  Wire->Events.clear();
  ASSERT_TRUE(Com_Open(1));
  EXPECT_EQ(Wire->Whats().constLast(), QStringLiteral("rts 1"));
}

TEST_F(ComTest, DetectionCountsBusyPortsAsPresentAndOpensNone) {
  Wire->OpenResults[QStringLiteral("/dev/fake-com3")] = TComOpenResult::Busy;
  Com_DetectPorts();
  for (int N = 1; N <= ComSlotCount; ++N) {
    SCOPED_TRACE(N);
    const bool Expected = N == 1 || N == 3;
    EXPECT_EQ(ComPorts[N].Present, Expected);
    EXPECT_EQ(ComPorts[N].Created, Expected);
    EXPECT_FALSE(ComPorts[N].IsOpen);
  }
  // Listing never opens a port: an opening raises DTR and RTS and resets many boards.
  EXPECT_TRUE(Wire->Events.empty());
  EXPECT_FALSE(Com_PortExists(0));
  EXPECT_FALSE(Com_PortExists(-1));
}

TEST_F(ComTest, PortThatCannotOpen) {
  Com_DetectPorts();
  Wire->OpenResults[QStringLiteral("/dev/fake-com1")] = TComOpenResult::Busy;
  OutputStatus.ComOpen = true;
  EXPECT_FALSE(Com_Open(1));
  EXPECT_FALSE(ComPorts[1].IsOpen);
  EXPECT_FALSE(OutputStatus.ComOpen);
  EXPECT_EQ(Ui.BusyCalls, 1);
  EXPECT_EQ(Ui.BusyDepth, 0);
  // Logged although DebugOn is clear. A frame tries the port once more; it fails again, and the
  // serial output is then shown as failed and tries nothing until asked to.
  EXPECT_EQ(LogMessages(), QStringList{rsComClosed});
  Com_WriteFigure(FigureOf({1}));
  EXPECT_TRUE(Com_OutputFailed());
  EXPECT_TRUE(OutputStatus.ComUnreachable);
  Wire->Events.clear();
  Com_WriteFigure(FigureOf({1}));
  EXPECT_TRUE(Wire->Events.empty());
  EXPECT_TRUE(Wire->Sent.isEmpty());
  EXPECT_EQ(LogMessages(), (QStringList{rsComClosed, rsComClosed}));
  // Asked to try again (playback switched on, a new interface or port) once the port is free.
  Wire->OpenResults.clear();
  Com_RetryOutput();
  EXPECT_FALSE(OutputStatus.ComUnreachable);
  Com_WriteFigure(FigureOf({1}));
  EXPECT_EQ(Wire->Sent, Hex("0280000000"));
  EXPECT_TRUE(OutputStatus.ComOpen);
  Com_Close(1);
  EXPECT_EQ(Ui.BusyCalls, 4);
  Ui.BusyCalls = 1;
  // A slot without a port is left alone.
  EXPECT_FALSE(Com_Open(2));
  EXPECT_FALSE(Com_Close(2));
  EXPECT_EQ(Ui.BusyCalls, 1);
}

TEST_F(ComTest, SetNumber) {
  Com_DetectPorts();
  const std::pair<int, int> Cases[] = {{0, 1}, {-5, 1}, {3, 3}, {16, 16}, {1, 1}};
  for (const auto& [Given, Selected] : Cases) {
    SCOPED_TRACE(Given);
    EXPECT_TRUE(Com_SetNumber(1, Given, false));
    EXPECT_EQ(Com_GetNumber(1), Selected);
  }
  EXPECT_FALSE(Com_SetNumber(2, 3, true));
  EXPECT_EQ(Com_GetNumber(2), 0);

  // With reopen, an open port is closed around the change and opened on the new device.
  ASSERT_TRUE(Com_Open(1));
  Wire->Events.clear();
  EXPECT_TRUE(Com_SetNumber(1, 3, true));
  EXPECT_EQ(Wire->Whats().mid(0, 2), (QStringList{"close", "open /dev/fake-com3"}));
  EXPECT_TRUE(ComPorts[1].IsOpen);
  EXPECT_EQ(LogMessages(), (QStringList{rsComOpened, rsComClosed, rsComOpened}));

  // A closed port stays closed.
  ASSERT_TRUE(Com_Close(1));
  Wire->Events.clear();
  EXPECT_TRUE(Com_SetNumber(1, 1, true));
  EXPECT_FALSE(ComPorts[1].IsOpen);
  EXPECT_FALSE(Wire->Whats().contains("open /dev/fake-com1"));
}

TEST_F(ComTest, InitWritesAllOffWithTheSerialInterfaceAndKeepsThePortOpen) {
  UserPrefs.DebugOn = true;
  Com_DetectPorts();
  Wire->Events.clear();
  Com_Init();
  EXPECT_EQ(Wire->Sent, Hex("0200000000"));
  EXPECT_EQ(Wire->Whats().constFirst(), QStringLiteral("open /dev/fake-com1"));
  EXPECT_FALSE(Wire->Whats().contains(QStringLiteral("close")));
  EXPECT_EQ(LogMessages(), (QStringList{rsComOpened, rsDebugBlackout,
                                        QStringLiteral("WriteData -> Addr=COM_1, Out=") + Bits32({})}));
  EXPECT_TRUE(ComPorts[1].IsOpen);
  EXPECT_TRUE(OutputStatus.ComOpen);
  EXPECT_FALSE(OutputStatus.ComUnreachable);
  Com_Close(1);

  // Another interface: the port is left alone.
  ProgBank.OutType = ot8;
  Wire->Events.clear();
  Com_Init();
  EXPECT_TRUE(Wire->Events.empty());
}

TEST_F(ComTest, WithoutCom1TheChosenPortServes) {
  Com_SetDeviceResolver([](int N) { return N == 3 ? QStringLiteral("/dev/fake-com3") : QString(); });
  Com_DetectPorts();
  EXPECT_FALSE(ComPorts[1].Present);
  EXPECT_FALSE(ComPorts[1].Created);
  EXPECT_TRUE(ComPorts[3].Created);
  // COM1, the port chosen, is missing: the mark shows, and the frame of the start-up tries it
  // once, logs the failed opening and goes on.
  Com_Init();
  EXPECT_TRUE(OutputStatus.ComUnreachable);
  EXPECT_EQ(LogMessages(), QStringList{rsComClosed});
  EXPECT_TRUE(Wire->Sent.isEmpty());
  // The user chooses COM3: the mark goes and the frames reach it.
  EXPECT_TRUE(Com_SetNumber(1, 3, true));
  EXPECT_EQ(Com_GetNumber(1), 3);
  EXPECT_FALSE(OutputStatus.ComUnreachable);
  Com_WriteFigure(FigureOf({1}));
  EXPECT_EQ(Wire->Sent, Hex("0280000000"));
  EXPECT_EQ(Wire->Whats().constFirst(), QStringLiteral("open /dev/fake-com3"));
  Com_Close(1);
}

TEST_F(ComTest, DoneReleasesCom1) {
  UserPrefs.DebugOn = true;
  OpenCom1();
  Com_Done();
  EXPECT_FALSE(ComPorts[1].Created);
  EXPECT_EQ(ComPorts[1].Port, nullptr);
  EXPECT_EQ(Wire->Whats(), QStringList{"close"});
  EXPECT_EQ(LogMessages(), (QStringList{rsComOpened, rsComClosed}));
  Com_WriteFigure(FigureOf({1}));
  EXPECT_TRUE(Wire->Sent.isEmpty());
  Com_Done();  // nothing left to release
}
