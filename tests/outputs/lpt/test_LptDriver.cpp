// Driver load and unload, the lamp, and the start-up sequence of the parallel port.
#include "LptFixture.h"
#include "uOutputStatus.h"

namespace {

using E = TPortIOEvent;

// The debug line for the all-off data write to the port at 888: data 0 and all eight output bits
// clear.
const QString WriteAllOff = QStringLiteral("WriteData -> Addr=LPT_888, Data=0, Out=00000000");

// Ready sets whether the recording layer reports itself ready, FailStart makes starting the driver
// fail, and Loaded is the expected driver flag and lamp state; Name becomes the test name.
struct TLoadCase {
  const char* Name;
  bool Ready;
  bool FailStart;
  bool Loaded;
};

class LptDriverLoad : public LptTest, public ::testing::WithParamInterface<TLoadCase> {};

TEST_P(LptDriverLoad, SetsFlagLampAndLogLines) {
  const TLoadCase& C = GetParam();
  Rec->SetReady(C.Ready);
  Rec->FailStartDriver = C.FailStart;
  // The lamp starts at the opposite of the expected result, so each case shows that Lpt_DriverLoad
  // set it rather than left it.
  OutputStatus.LptClaimed = !C.Loaded;

  Lpt_DriverLoad();

  EXPECT_EQ(LptDriverLoaded, C.Loaded);
  EXPECT_EQ(OutputStatus.LptClaimed, C.Loaded);
  // Loading logs its start line, then either the success or the error line.
  EXPECT_EQ(LogMessages(), (QStringList{rsLptDriverLoad, C.Loaded ? rsLptDriverLoadOk : rsLptDriverLoadError}));

  // Unloading always succeeds and puts the lamp out.
  Lpt_DriverUnload();
  EXPECT_FALSE(LptDriverLoaded);
  EXPECT_FALSE(OutputStatus.LptClaimed);
  // mid(2) skips the two load lines checked above.
  EXPECT_EQ(LogMessages().mid(2), (QStringList{rsLptDriverUnload, rsLptDriverUnloadOk}));
  // The driver stop is the last recorded event, so unloading reaches the I/O layer even when
  // loading failed.
  EXPECT_EQ(Rec->Events.back(), E::Make(E::StopDriver));
}

INSTANTIATE_TEST_SUITE_P(States, LptDriverLoad,
                         ::testing::Values(TLoadCase{"ready", true, false, true},
                                           TLoadCase{"start_refused", true, true, false},
                                           TLoadCase{"library_not_ready", false, false, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TInitCase {
  const char* Name;
  TOutType Type;
  bool AlreadyLoaded;
  bool FailStart;
  TEvents Expected;
  QStringList Log;
};

// The table is built on the first call, not when the program loads.
const std::vector<TInitCase>& InitCases() {
  static const std::vector<TInitCase> Table = {
      {"parallel_type_switches_outputs_off", ot8, false, false,
       {E::Make(E::StopDriver), E::Make(E::StartDriver), E::Make(E::EnableDirectAccess), E::Make(E::StartDriver),
        W(890, 0), W(888, 0), E::Make(E::StopDriver)},
       {rsLptInit, rsLptDriverLoad, rsLptDriverLoadOk, rsDebugBlackout, WriteAllOff, rsLptDriverUnload,
        rsLptDriverUnloadOk}},
      {"serial_type_writes_nothing", ot32c, false, false,
       {E::Make(E::StopDriver), E::Make(E::StartDriver), E::Make(E::EnableDirectAccess), E::Make(E::StartDriver),
        E::Make(E::StopDriver)},
       {rsLptInit, rsLptDriverLoad, rsLptDriverLoadOk, rsLptDriverUnload, rsLptDriverUnloadOk}},
      {"driver_already_loaded_is_not_loaded_again", ot8p8, true, false,
       {E::Make(E::StopDriver), E::Make(E::StartDriver), E::Make(E::EnableDirectAccess), W(890, 0), W(888, 0),
        W(634, 0), W(632, 0), E::Make(E::StopDriver)},
       {rsLptInit, rsDebugBlackout, WriteAllOff, QStringLiteral("WriteData -> Addr=LPT_632, Data=0, Out=00000000"),
        rsLptDriverUnload, rsLptDriverUnloadOk}},
      {"refused_driver_still_switches_outputs_off", ot8, false, true,
       {E::Make(E::StopDriver), E::Make(E::EnableDirectAccess), W(890, 0), W(888, 0), E::Make(E::StopDriver)},
       {rsLptInit, rsLptDriverLoad, rsLptDriverLoadError, rsDebugBlackout, WriteAllOff, rsLptDriverUnload,
        rsLptDriverUnloadOk}},
  };
  return Table;
}

class LptInit : public LptTest, public ::testing::WithParamInterface<TInitCase> {};

TEST_P(LptInit, RestartsDriverSwitchesOffAndUnloads) {
  const TInitCase& C = GetParam();
  ProgBank.OutType = C.Type;
  // With the driver already marked loaded, Lpt_Init does not load it again: the case shows no load
  // lines and no second StartDriver.
  LptDriverLoaded = C.AlreadyLoaded;
  Rec->FailStartDriver = C.FailStart;
  // Nonzero widths make the reset to 0 below observable.
  Lpt1.Width = 2;
  Lpt2.Width = 1;

  Lpt_Init();

  EXPECT_EQ(Rec->Events, C.Expected);
  EXPECT_EQ(LogMessages(), C.Log);
  EXPECT_EQ(Lpt1.Width, 0);
  EXPECT_EQ(Lpt2.Width, 0);
  // Every case ends with the driver unloaded and the lamp out, whatever the type or driver result.
  EXPECT_FALSE(LptDriverLoaded);
  EXPECT_FALSE(OutputStatus.LptClaimed);
}

INSTANTIATE_TEST_SUITE_P(Types, LptInit, ::testing::ValuesIn(InitCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
