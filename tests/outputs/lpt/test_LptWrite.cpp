// The register and wait sequence of every parallel mode, and its debug lines.
#include "LptFixture.h"

namespace {

// Each port's control register sits two above its data register: 890 = 888 + 2 and 634 = 632 + 2.
constexpr uint16_t Data1 = 888, Ctrl1 = 890, Data2 = 632, Ctrl2 = 634;

// Raw control value 11 logs as all four lines clear. Strobe, Autofeed and Select are bits 0, 1 and
// 3 and are inverted on the standard parallel port, so 11 (binary 1011) is the idle level.
const QString Idle = QStringLiteral("WriteControl -> Addr=888, Data=11 (Strobe=0, Autofeed=0, Init=0, Select=0)");

// Group G of the latched mode taking Data: control 0, data, data wait, idle, the group's pulse, the
// control wait, idle, the control wait.
TEvents Latch(int G, uint32_t Data, uint32_t DataWait = 1, uint32_t CtrlWait = 1) {
  // Index 0 is unused, and groups run 1 to 4. Each pulse flips one bit from the idle 11: 11 xor 3
  // = 8 (Select, bit 3), 11 xor 15 = 4 (Init, bit 2), 11 xor 9 = 2 (Autofeed, bit 1) and 11 xor 10
  // = 1 (Strobe, bit 0).
  static const uint32_t Pulse[] = {0, 3, 15, 9, 10};  // Select, Init, Autofeed, Strobe
  return {W(Ctrl1, 0), W(Data1, Data), Wt(DataWait), W(Ctrl1, 11), W(Ctrl1, Pulse[G]),
          Wt(CtrlWait), W(Ctrl1, 11), Wt(CtrlWait)};
}

// These are the four debug lines of a latched group: data, idle, pulse, idle. The control-0 write
// before the data is never logged.
QStringList LatchLog(int G, int Data, const char* Bits) {
  static const char* Pulse[] = {"",
                                "Data=3 (Strobe=0, Autofeed=0, Init=0, Select=1)",
                                "Data=15 (Strobe=0, Autofeed=0, Init=1, Select=0)",
                                "Data=9 (Strobe=0, Autofeed=1, Init=0, Select=0)",
                                "Data=10 (Strobe=1, Autofeed=0, Init=0, Select=0)"};
  return {QStringLiteral("WriteData -> Addr=LPT_888, Data=%1, Out=%2").arg(Data).arg(QLatin1String(Bits)), Idle,
          QStringLiteral("WriteControl -> Addr=888, ") + QLatin1String(Pulse[G]), Idle};
}

// Out lists bit 0 first, so Data=128 gives "00000001" and Data=5 gives "10100000".
QString DataLine(int Address, int Data, const char* Bits) {
  return QStringLiteral("WriteData -> Addr=LPT_%1, Data=%2, Out=%3").arg(Address).arg(Data).arg(QLatin1String(Bits));
}

// Both ends are included: Range(1, 8) gives outputs 1 to 8.
std::vector<int> Range(int From, int To) {
  std::vector<int> Outs;
  for (int O = From; O <= To; ++O) Outs.push_back(O);
  return Outs;
}

struct TWriteCase {
  const char* Name;
  TOutType Type;
  std::vector<int> On;  // outputs on in the figure handed over
  TEvents Expected;     // writes and waits, in order
  QStringList Log;      // debug messages, in order
  // By default there are no added delays, the stored delays are 5 ms for data and 7 ms for
  // control, there is no blackout and the layer is ready.
  bool AddDelay = false;
  int32_t DataDelay = 5;
  int32_t CtrlDelay = 7;
  bool Blackout = false;
  bool Forced = false;
  bool Ready = true;
};

// Outputs fall into groups of eight, output 1 on bit 0. Output 25 is bit 0 of group 4 (Data=1),
// and output 10 is bit 1 of group 2 (Data=2). In ot8p8, outputs 9 to 16 go to the second port and
// 17 to 32 are dropped. The latched modes write one group per 8 outputs they carry, and each group
// waits 1 ms after data and after each control step unless added delays are on.
const std::vector<TWriteCase>& Cases() {
  static const std::vector<TWriteCase> Table = {
      {.Name = "ot8_outputs_1_to_8",
       .Type = ot8,
       .On = Range(1, 8),
       .Expected = {W(Ctrl1, 0), W(Data1, 255)},
       .Log = {DataLine(888, 255, "11111111")}},
      {.Name = "ot8_output_8_is_bit_7",
       .Type = ot8,
       .On = {8},
       .Expected = {W(Ctrl1, 0), W(Data1, 128)},
       .Log = {DataLine(888, 128, "00000001")}},
      {.Name = "ot8_ignores_outputs_9_to_32",
       .Type = ot8,
       .On = Range(9, 32),
       .Expected = {W(Ctrl1, 0), W(Data1, 0)},
       .Log = {DataLine(888, 0, "00000000")}},
      {.Name = "otNone_called_writes_like_ot8",
       .Type = otNone,
       .On = {1, 3},
       .Expected = {W(Ctrl1, 0), W(Data1, 5)},
       .Log = {DataLine(888, 5, "10100000")}},
      {.Name = "ot8p8_output_9_on_lpt2",
       .Type = ot8p8,
       .On = Cat<std::vector<int>>({{9}, Range(17, 32)}),
       .Expected = {W(Ctrl1, 0), W(Data1, 0), W(Ctrl2, 0), W(Data2, 1)},
       .Log = {DataLine(888, 0, "00000000"), DataLine(632, 1, "10000000")}},
      {.Name = "ot32_output_25_latched_by_strobe",
       .Type = ot32,
       .On = {25},
       .Expected = Cat<TEvents>({Latch(1, 0), Latch(2, 0), Latch(3, 0), Latch(4, 1)}),
       .Log = Cat<QStringList>({LatchLog(1, 0, "00000000"), LatchLog(2, 0, "00000000"), LatchLog(3, 0, "00000000"),
                            LatchLog(4, 1, "10000000")})},
      {.Name = "ot16_ends_after_init_pulse_of_group_2",
       .Type = ot16,
       .On = Range(1, 32),
       .Expected = Cat<TEvents>({Latch(1, 255), Latch(2, 255)}),
       .Log = Cat<QStringList>({LatchLog(1, 255, "11111111"), LatchLog(2, 255, "11111111")})},
      {.Name = "ot24_ends_after_autofeed_pulse_of_group_3",
       .Type = ot24,
       .On = {1, 10, 24, 25},
       .Expected = Cat<TEvents>({Latch(1, 1), Latch(2, 2), Latch(3, 128)}),
       .Log = Cat<QStringList>({LatchLog(1, 1, "10000000"), LatchLog(2, 2, "01000000"), LatchLog(3, 128, "00000001")})},
      {.Name = "ot32_with_delays_waits_the_preferences",
       .Type = ot32,
       .On = {1, 32},
       .Expected = Cat<TEvents>({Latch(1, 1, 5, 7), Latch(2, 0, 5, 7), Latch(3, 0, 5, 7), Latch(4, 128, 5, 7)}),
       .Log = Cat<QStringList>({LatchLog(1, 1, "10000000"), LatchLog(2, 0, "00000000"), LatchLog(3, 0, "00000000"),
                            LatchLog(4, 128, "00000001")}),
       .AddDelay = true},
      {.Name = "latched_with_zero_delays",
       .Type = ot16,
       .On = {},
       .Expected = Cat<TEvents>({Latch(1, 0, 0, 0), Latch(2, 0, 0, 0)}),
       .Log = Cat<QStringList>({LatchLog(1, 0, "00000000"), LatchLog(2, 0, "00000000")}),
       .AddDelay = true,
       .DataDelay = 0,
       .CtrlDelay = 0},
      {.Name = "ot8_with_delays_waits_after_data",
       .Type = ot8,
       .On = {2},
       .Expected = {W(Ctrl1, 0), W(Data1, 2), Wt(5)},
       .Log = {DataLine(888, 2, "01000000")},
       .AddDelay = true},
      {.Name = "ot8p8_with_delays_waits_after_each_port",
       .Type = ot8p8,
       .On = {16},
       .Expected = {W(Ctrl1, 0), W(Data1, 0), Wt(5), W(Ctrl2, 0), W(Data2, 128), Wt(5)},
       .Log = {DataLine(888, 0, "00000000"), DataLine(632, 128, "00000001")},
       .AddDelay = true},
      {.Name = "negative_delay_waits_zero_not_forever",
       .Type = ot8,
       .On = {},
       .Expected = {W(Ctrl1, 0), W(Data1, 0), Wt(0)},
       .Log = {DataLine(888, 0, "00000000")},
       .AddDelay = true,
       .DataDelay = -1},
      {.Name = "blackout_writes_all_off",
       .Type = ot8,
       .On = Range(1, 8),
       .Expected = {W(Ctrl1, 0), W(Data1, 0)},
       .Log = {DataLine(888, 0, "00000000")},
       .Blackout = true},
      {.Name = "blackout_with_forcing_writes_the_figure",
       .Type = ot8p8,
       .On = {1, 9},
       .Expected = {W(Ctrl1, 0), W(Data1, 1), W(Ctrl2, 0), W(Data2, 1)},
       .Log = {DataLine(888, 1, "10000000"), DataLine(632, 1, "10000000")},
       .Blackout = true,
       .Forced = true},
      {.Name = "not_ready_writes_and_logs_nothing_but_keeps_the_waits",
       .Type = ot32,
       .On = {25},
       .Expected = {Wt(1), Wt(1), Wt(1), Wt(1), Wt(1), Wt(1), Wt(1), Wt(1), Wt(1), Wt(1), Wt(1), Wt(1)},
       .Log = {},
       .Ready = false},
  };
  return Table;
}

class LptWriteFigure : public LptTest, public ::testing::WithParamInterface<TWriteCase> {};

// Outputs are numbered from 1, so Outs[O] is set directly from the listed numbers.
TEST_P(LptWriteFigure, WritesRegistersWaitsAndLogLines) {
  const TWriteCase& C = GetParam();
  Rec->SetReady(C.Ready);
  ProgBank.OutType = C.Type;
  ProgBank.Blackout = C.Blackout;
  ProgBank.Forced = C.Forced;
  UserPrefs.LptCtrlAddDelay = C.AddDelay;
  UserPrefs.LptDataBlocDelay = C.DataDelay;
  UserPrefs.LptCtrlDelay = C.CtrlDelay;
  TFigure Figure;
  for (int O : C.On) Figure.Outs[O] = true;

  Lpt_WriteFigure(Figure);

  EXPECT_EQ(Rec->Events, C.Expected);
  EXPECT_EQ(LogMessages(), C.Log);
}

INSTANTIATE_TEST_SUITE_P(Modes, LptWriteFigure, ::testing::ValuesIn(Cases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(LptTest, DebugOffWritesNoLog) {
  UserPrefs.DebugOn = false;
  ProgBank.OutType = ot32;
  TFigure Figure;
  Figure.Outs[1] = true;
  Lpt_WriteFigure(Figure);
  Lpt_DriverLoad();
  Lpt_DriverUnload();
  // Twenty writes are four latched groups of five: control 0, data, idle, pulse and idle. Loading
  // and unloading the driver add none, and with DebugOn clear no debug file is created.
  EXPECT_EQ(Rec->Writes().size(), 20u);
  EXPECT_FALSE(QFile::exists(DebugFileName));
}

TEST_F(LptTest, RefusedWritesAreCaughtAndTheFrameGoesOn) {
  Rec->FailWrites = true;
  EXPECT_FALSE(Lpt_WriteData(Lpt1, TLptByte{true}));
  EXPECT_FALSE(Lpt_WriteControl(Lpt1, true, false, false, false));
  ProgBank.OutType = ot32;
  Lpt_WriteFigure(TFigure{});
  // Only the twelve waits are recorded: three per group over four groups, the same count as an
  // unready layer.
  EXPECT_EQ(Rec->Events.size(), 12u) << "every wait of the frame still runs";
  EXPECT_TRUE(LogMessages().isEmpty()) << "a failed write is not logged as written";

  // Once writes succeed again, both calls report success.
  Rec->FailWrites = false;
  EXPECT_TRUE(Lpt_WriteData(Lpt1, TLptByte{}));
  EXPECT_TRUE(Lpt_WriteControl(Lpt1, false, false, false, false));
}

TEST_F(LptTest, PortSettingsReachTheLayer) {
  // This port's base is 0x3BC (956) and its access width is 1, so control goes to 0x3BE.
  Lpt1 = TLptPort{0x3BC, 1};
  // Control 13 is binary 1101, which differs from the idle 11 in bits 1 and 2, so it logs
  // Autofeed=1 and Init=1.
  EXPECT_TRUE(Lpt_WriteControl(Lpt1, false, true, true, false));
  // Writing data first clears control to 0, then writes bit 1 (value 2) to 0x3BC. Both log lines
  // name the base, 956.
  EXPECT_TRUE(Lpt_WriteData(Lpt1, TLptByte{false, true}));
  const TEvents Expected = {TPortIOEvent::MakeWrite(0x3BE, 13, 1), TPortIOEvent::MakeWrite(0x3BE, 0, 1),
                            TPortIOEvent::MakeWrite(0x3BC, 2, 1)};
  EXPECT_EQ(Rec->Events, Expected);
  EXPECT_EQ(LogMessages(), (QStringList{QStringLiteral("WriteControl -> Addr=956, Data=13 (Strobe=0, Autofeed=1, Init=1, Select=0)"),
                                        DataLine(956, 2, "01000000")}));
}

}  // namespace
