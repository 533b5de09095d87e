// The writer interface: one figure through each writer on its fake device, blackout, registry.
// The fakes are recording port I/O, a fake serial line and a fake HID bus; the blackout is decided
// once above the writers; the registry holds the writers per interface type.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "com/ComFixture.h"
#include "lpt/LptFixture.h"
#include "uOutputs.h"
#include "usb/UsbFixture.h"
#include "uOutputStatus.h"

namespace {

constexpr uint16_t Data1 = 888, Ctrl1 = 890, Data2 = 632, Ctrl2 = 634;

// Group G's byte latched on LPT1 with the 1 ms waits.
TEvents Latch(int G, uint32_t Data) {
  static const uint32_t Pulse[] = {0, 3, 15, 9, 10};
  return {W(Ctrl1, 0), W(Data1, Data), Wt(1), W(Ctrl1, 11), W(Ctrl1, Pulse[G]), Wt(1), W(Ctrl1, 11), Wt(1)};
}

// The USB report for the four output bytes.
QByteArray Report(uint8_t B1, uint8_t B2, uint8_t B3, uint8_t B4) {
  QByteArray R(UsbOutReportSize, '\0');
  R[2] = static_cast<char>(B1);
  R[3] = static_cast<char>(B2);
  R[4] = static_cast<char>(B3);
  R[5] = static_cast<char>(B4);
  return R;
}

// Outputs 1, 9, 17 and 32: the lowest and highest output of the groups, so bit order shows.
TFigure TheFigure() {
  TFigure F;
  for (int O : {1, 9, 17, 32}) F.Outs[O] = true;
  return F;
}

// Every fake device at once: the recording port-I/O backend for the parallel port, a fake line as
// COM1, and the board plugged in on the fake HID bus.
class WritersTest : public ::testing::Test {
 protected:
  TScriptedUiScope Scope;
  QTemporaryDir Dir;
  std::shared_ptr<TFakeWire> Wire = std::make_shared<TFakeWire>();
  TPortIORecording* Rec = nullptr;
  TFakeHidBackend* Fake = nullptr;
  QString BoardPath;

  void SetUp() override {
    Test_ResetGlobals();
    DebugFileName = Dir.filePath(QStringLiteral("DebugLog.txt"));

    Rec = &PortIO_UseRecording(true);
    Lpt_SetWaitHook([this](uint32_t Ms) { Rec->Wait(Ms); });

    Com_SetLineFactory([W = Wire] { return std::make_unique<TFakeLine>(W); });
    Com_SetDeviceResolver([](int N) { return N == 1 ? QStringLiteral("/dev/fake-com1") : QString(); });
    Com_SetPresenceTest([](const QString&) { return true; });
    Com_DetectPorts();

    auto Backend = std::make_unique<TFakeHidBackend>();
    Fake = Backend.get();
    Usb_SetBackend(std::move(Backend));
    Usb_Reset();
    BoardPath = Fake->Plug(HidInfo());
    ASSERT_TRUE(OutputStatus.UsbDetected);
  }

  void TearDown() override { Test_ResetGlobals(); }

  QByteArray LastReport() {
    const auto& R = Fake->Reports(BoardPath);
    return R.empty() ? QByteArray() : R.back();
  }
};

// What each wire received.
struct TWireCase {
  const char* Name;
  TOutType Type;
  TEvents Lpt;
  QByteArray Com;
  QByteArray Usb;
};

std::vector<TWireCase> WireCases() {
  return {
      {"ot8", ot8, {W(Ctrl1, 0), W(Data1, 1)}, {}, {}},
      {"ot8p8", ot8p8, {W(Ctrl1, 0), W(Data1, 1), W(Ctrl2, 0), W(Data2, 1)}, {}, {}},
      {"ot32", ot32, Cat<TEvents>({Latch(1, 1), Latch(2, 1), Latch(3, 1), Latch(4, 128)}), {}, {}},
      {"ot32c", ot32c, {}, Hex("0280808001"), {}},
      {"ot32h", ot32h, {}, {}, Report(1, 1, 1, 128)},
  };
}

class WriterWire : public WritersTest, public ::testing::WithParamInterface<TWireCase> {};

// Each writer built by itself over its fake device puts the figure on its own wire and on no other.
TEST_P(WriterWire, AWriterPutsTheFigureOnItsWireOnly) {
  const TWireCase& C = GetParam();
  ProgBank.OutType = C.Type;
  IOutputWriter* Writer = Outputs_Writer(C.Type);
  ASSERT_NE(Writer, nullptr);
  Writer->Write(TheFigure(), C.Type);
  EXPECT_EQ(Rec->Events, C.Lpt);
  EXPECT_EQ(Wire->Sent, C.Com);
  EXPECT_EQ(LastReport(), C.Usb);
}

// A writer only puts bytes on its wire: a blackout is not its business, the frame goes as given.
TEST_P(WriterWire, AWriterDoesNotDecideTheBlackout) {
  const TWireCase& C = GetParam();
  ProgBank.OutType = C.Type;
  ProgBank.Blackout = true;
  Outputs_Writer(C.Type)->Write(TheFigure(), C.Type);
  EXPECT_EQ(Rec->Events, C.Lpt);
  EXPECT_EQ(Wire->Sent, C.Com);
  EXPECT_EQ(LastReport(), C.Usb);
}

// Through the dispatch, the same figure reaches the writer of the bank's interface type.
TEST_P(WriterWire, TheDispatchHandsTheFigureToTheWriterOfTheBanksType) {
  const TWireCase& C = GetParam();
  ProgBank.OutType = C.Type;
  Outputs_Write(TheFigure());
  EXPECT_EQ(Rec->Events, C.Lpt);
  EXPECT_EQ(Wire->Sent, C.Com);
  EXPECT_EQ(LastReport(), C.Usb);
}

// Forcing during a blackout sends the figure itself.
TEST_P(WriterWire, ForcingPassesThroughTheBlackout) {
  const TWireCase& C = GetParam();
  ProgBank.OutType = C.Type;
  ProgBank.Blackout = true;
  ProgBank.Forced = true;
  Outputs_Write(TheFigure());
  EXPECT_EQ(Rec->Events, C.Lpt);
  EXPECT_EQ(Wire->Sent, C.Com);
  EXPECT_EQ(LastReport(), C.Usb);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, WriterWire, ::testing::ValuesIn(WireCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A blackout without forcing reaches every writer as all off.
TEST_F(WritersTest, ABlackoutFrameReachesEveryWriterAsAllOff) {
  const std::vector<TWireCase> AllOff = {
      {"ot8", ot8, {W(Ctrl1, 0), W(Data1, 0)}, {}, {}},
      {"ot8p8", ot8p8, {W(Ctrl1, 0), W(Data1, 0), W(Ctrl2, 0), W(Data2, 0)}, {}, {}},
      {"ot32", ot32, Cat<TEvents>({Latch(1, 0), Latch(2, 0), Latch(3, 0), Latch(4, 0)}), {}, {}},
      {"ot32c", ot32c, {}, Hex("0200000000"), {}},
      {"ot32h", ot32h, {}, {}, Report(0, 0, 0, 0)},
  };
  ProgBank.Blackout = true;
  for (const TWireCase& C : AllOff) {
    SCOPED_TRACE(C.Name);
    Rec->Events.clear();
    Wire->Sent.clear();
    Fake->ClearReports();
    ProgBank.OutType = C.Type;
    Outputs_Write(TheFigure());
    EXPECT_EQ(Rec->Events, C.Lpt);
    EXPECT_EQ(Wire->Sent, C.Com);
    EXPECT_EQ(LastReport(), C.Usb);
  }
}

// A writer that notes what it is asked.
class TNotingWriter final : public IOutputWriter {
 public:
  struct TCall {
    QString What;
    TFigure Frame;
    TOutType Type = otNone;
  };
  std::vector<TCall> Calls;
  void Write(const TFigure& Frame, TOutType Type) override { Calls.push_back({QStringLiteral("write"), Frame, Type}); }
  void Release() override { Calls.push_back({QStringLiteral("release"), {}, otNone}); }
  void Done() override { Calls.push_back({QStringLiteral("done"), {}, otNone}); }
  QStringList Whats() const {
    QStringList L;
    for (const TCall& C : Calls) L << C.What;
    return L;
  }
};

TEST_F(WritersTest, ARegisteredWriterTakesOverItsTypesAndIsReleasedAndDoneLikeTheOthers) {
  auto Noting = std::make_shared<TNotingWriter>();
  Outputs_Register({ot32c}, Noting);
  EXPECT_EQ(Outputs_Writer(ot32c), Noting.get());

  ProgBank.OutType = ot32c;
  ProgBank.Blackout = true;
  Outputs_Write(TheFigure());
  ASSERT_EQ(Noting->Whats(), QStringList{QStringLiteral("write")});
  EXPECT_EQ(Noting->Calls[0].Type, ot32c);
  EXPECT_EQ(Noting->Calls[0].Frame.Outs, AllOffFigure.Outs) << "the blackout is decided before the writer";
  EXPECT_TRUE(Wire->Sent.isEmpty()) << "the serial writer it replaced is not used";

  // Another interface in use: the writer is released after the frame, and at each change.
  ProgBank.Blackout = false;
  ProgBank.OutType = ot8;
  Outputs_Write(TheFigure());
  Outputs_InterfaceChanged();
  EXPECT_EQ(Noting->Whats(), (QStringList{QStringLiteral("write"), QStringLiteral("release"), QStringLiteral("release")}));
  EXPECT_EQ(Rec->Events, (TEvents{W(Ctrl1, 0), W(Data1, 1)}));

  Outputs_Done();
  EXPECT_EQ(Noting->Whats().constLast(), QStringLiteral("done"));
  EXPECT_FALSE(OutputStatus.UsbDetected) << "the USB writer gave its board back";

  // A null writer leaves the type without output.
  Outputs_Register({ot32c}, nullptr);
  EXPECT_EQ(Outputs_Writer(ot32c), nullptr);
  ProgBank.OutType = ot32c;
  Outputs_Write(TheFigure());
  EXPECT_EQ(Noting->Calls.size(), 4u);
  EXPECT_TRUE(Wire->Sent.isEmpty());
}

TEST_F(WritersTest, TheSerialWriterKeepsItsPortOpenWhileInUseAndReleasesItAfter) {
  ProgBank.OutType = ot32c;
  Outputs_Write(TheFigure());
  Outputs_Write(TheFigure());
  EXPECT_TRUE(ComPorts[1].IsOpen);
  EXPECT_EQ(Wire->Whats().count(QStringLiteral("open /dev/fake-com1")), 1);
  ProgBank.OutType = ot32h;
  Outputs_InterfaceChanged();
  EXPECT_FALSE(ComPorts[1].IsOpen);
  EXPECT_EQ(Wire->Whats().constLast(), QStringLiteral("close"));
}

// Writers built with their own settings, not the preferences.
TEST_F(WritersTest, WritersTakeTheSettingsTheyAreBuiltWith) {
  TLptSettings S;
  S.Port1 = TLptPort{0x3BC, 0};
  S.Port2 = TLptPort{0x278, 0};
  S.AddDelay = true;
  S.DataWait = 7;
  TLptWriter Lpt(S);
  UserPrefs.LptCtrlAddDelay = false;
  Lpt.Write(TheFigure(), ot8p8);
  EXPECT_EQ(Rec->Events,
            (TEvents{W(0x3BE, 0), W(0x3BC, 1), Wt(7), W(0x27A, 0), W(0x278, 1), Wt(7)}));

  TComWriter Com(TComSettings{.RtsAddDelay = true, .RtsBefore = 3, .RtsAfter = 4});
  UserPrefs.ComRTSAddDelay = false;
  ProgBank.OutType = ot32c;
  Com.Write(TheFigure(), ot32c);
  EXPECT_EQ(Wire->Sent, Hex("0280808001"));
  EXPECT_EQ(Wire->Whats().constLast(), QStringLiteral("rts 0")) << "the frame ends with RTS down";
}

}  // namespace
