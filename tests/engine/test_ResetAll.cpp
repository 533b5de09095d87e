// The shared test reset: whatever an earlier test left behind, every global it covers is back in its
// start state, with fakes behind every output.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "QtPrinters.h"
#include "ResetAll.h"
#include "uHidFake.h"

TEST(TestResetGlobals, PutsBackWhatAnEarlierTestLeftBehind) {
  QTemporaryDir Dir;
  // A test that changed everything and ended without tidying (a failed assertion returns early).
  UserPrefs.DebugOn = true;
  UserPrefs.ComRTSDelayBefore = 99;
  Utils_SetTickCountOffset(0x80000000u);
  ProgBank.Progs[1].Modified = true;
  ProgBank.IsRunning = true;
  ProgBank.FigureShown[3] = true;
  OutputStatus = {true, true, true, true, true, true};
  Panel.Caption = QStringLiteral("left over");
  VrTimer1.SetInterval(20);
  VrTimer1.SetEnabled(true);
  VrTimer1.SetClock(std::make_shared<TManualClock>());
  App_SystemClose = true;
  App_ExeFileName = Dir.filePath(QStringLiteral("vestrio"));
  NetSettings.Universe = 9;
  Net_OnOlaStatus = [] {};
  Com_SetDeviceResolver([](int) { return QStringLiteral("/dev/ttyS0"); });
  Com_SetPresenceTest([](const QString&) { return true; });
  Com_SetOpenWait(500);
  ComPorts[1].Created = true;
  PortIO_Set(nullptr);
  AppPath = Dir.path() + QLatin1Char('/');
  IniFileName = Dir.filePath(QStringLiteral("vestrio.ini"));
  DebugFileName = Dir.filePath(QStringLiteral("DebugLog.txt"));
  DataPath = AppPath;
  PathsPortable = false;
  Debug_Write(QStringLiteral("left open"));
  ASSERT_TRUE(DebugFileOpen);

  Test_ResetGlobals();

  EXPECT_FALSE(UserPrefs.DebugOn);
  EXPECT_EQ(UserPrefs.ComRTSDelayBefore, TUserPrefs{}.ComRTSDelayBefore);
  EXPECT_LT(GetTickCount32(), 0x80000000u) << "the tick offset is gone";
  EXPECT_FALSE(Progs_IsAnyModified());
  EXPECT_FALSE(ProgBank.IsRunning);
  EXPECT_FALSE(ProgBank.FigureShown[3]);
  EXPECT_FALSE(OutputStatus.LptClaimed || OutputStatus.LptNotStarted || OutputStatus.ComOpen ||
               OutputStatus.ComUnreachable || OutputStatus.UsbDetected || OutputStatus.UsbScanning);
  EXPECT_NE(Panel.Caption, QStringLiteral("left over"));
  EXPECT_FALSE(VrTimer1.Enabled());
  EXPECT_EQ(VrTimer1.Interval(), 500u);
  EXPECT_FALSE(App_SystemClose);
  EXPECT_TRUE(App_ExeFileName.isEmpty());
  EXPECT_EQ(NetSettings, TNetSettings{});
  EXPECT_FALSE(Net_OnOlaStatus);
  // No serial device at all, whatever the machine has: /dev/ttyS0 is the console here.
  for (int N = 1; N <= ComSlotCount; ++N) EXPECT_TRUE(Com_DeviceName(N).isEmpty()) << N;
  EXPECT_FALSE(Com_PortExists(1));
  EXPECT_FALSE(ComPorts[1].Created);
  // The recording backend, ready: a write is recorded and reaches no hardware.
  ASSERT_NE(dynamic_cast<TPortIORecording*>(&PortIO()), nullptr);
  EXPECT_TRUE(PortIO().Ready());
  EXPECT_EQ(MyHidDev, nullptr);
  EXPECT_FALSE(Panel.UsbDetected);
  EXPECT_FALSE(DebugFileOpen);
  for (const QString* Path : {&AppPath, &IniFileName, &ReadmeFileName, &DebugFileName, &DataPath,
                              &DefaultGroupFileName, &ExampleGroupFileName})
    EXPECT_TRUE(Path->isEmpty()) << Path->toStdString();
  EXPECT_TRUE(PathsPortable);
}
