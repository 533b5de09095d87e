// The ppdev backend on a fake /dev and /proc tree, and the layer's process-end rule.
// The tree is plain files; no device is ever opened.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <system_error>

#include <linux/ppdev.h>
#include <sys/ioctl.h>

#include "LptFixture.h"
#include "uPortIOPpdev.h"
#include "uRes.h"
#include "uOutputStatus.h"

namespace {

struct TCall {
  QString Device;  // file name of the handle, e.g. "parport0"
  unsigned long Request;
  int Value;  // the byte written, -1 for claim and release
  bool operator==(const TCall&) const = default;
};

void PrintTo(const TCall& C, std::ostream* Os) {
  *Os << C.Device.toStdString() << " " << C.Request << " " << C.Value;
}

TCall Claim(const char* Dev) { return {QLatin1String(Dev), PPCLAIM, -1}; }
TCall Release(const char* Dev) { return {QLatin1String(Dev), PPRELEASE, -1}; }
TCall Data(const char* Dev, int V) { return {QLatin1String(Dev), PPWDATA, V}; }
TCall Control(const char* Dev, int V) { return {QLatin1String(Dev), PPWCONTROL, V}; }

class PpdevTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_ResetGlobals();
    ASSERT_TRUE(Root.isValid());
    AddPort(0, "888\t1912\n", true);
    AddPort(1, "632\t1656\n", true);
    AddPort(2, "none\n", true);     // unreadable address: skipped
    AddPort(10, "0x3bc\n", false);  // known to the kernel, but no device
    QDir(Root.path()).mkpath(QStringLiteral("proc/sys/dev/parport/default"));
  }

  void AddPort(int N, const char* BaseAddr, bool WithDevice) {
    const QString Name = QStringLiteral("parport%1").arg(N);
    QDir Dir(Root.path());
    ASSERT_TRUE(Dir.mkpath(QStringLiteral("proc/sys/dev/parport/") + Name));
    ASSERT_TRUE(Dir.mkpath(QStringLiteral("dev")));
    WriteFile(Root.filePath(QStringLiteral("proc/sys/dev/parport/%1/base-addr").arg(Name)), BaseAddr);
    if (WithDevice) WriteFile(Root.filePath(QStringLiteral("dev/") + Name), "");
  }

  static void WriteFile(const QString& Path, const char* Text) {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Text);
  }

  void TearDown() override { Test_ResetGlobals(); }

  QString Dev() const { return Root.filePath(QStringLiteral("dev")); }
  QString Proc() const { return Root.filePath(QStringLiteral("proc")); }

  // An ioctl that records each call by the file name behind the handle; FailOn names a device and
  // request to refuse with EBUSY.
  TPpdevIoctl Recorder() {
    return [this](int Fd, unsigned long Request, void* Arg) {
      const QString Device =
          QFileInfo(QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(Fd)).symLinkTarget()).fileName();
      const bool Writes = Request == PPWDATA || Request == PPWCONTROL;
      Calls.push_back({Device, Request, Writes ? *static_cast<unsigned char*>(Arg) : -1});
      if (Device == FailDevice && Request == FailRequest) {
        errno = EBUSY;
        return -1;
      }
      return 0;
    };
  }

  QTemporaryDir Root;
  std::vector<TCall> Calls;
  QString FailDevice;
  unsigned long FailRequest = 0;
};

TEST_F(PpdevTest, DiscoversPortsByBaseAddressAndOpensThoseWithADevice) {
  const std::vector<TPpdevPort> Known = {{888, Dev() + QStringLiteral("/parport0")},
                                         {632, Dev() + QStringLiteral("/parport1")},
                                         {0x3BC, Dev() + QStringLiteral("/parport10")}};
  EXPECT_EQ(Ppdev_Discover(Dev(), Proc()), Known);

  TPortIOPpdev Io(Dev(), Proc(), Recorder());
  EXPECT_TRUE(Io.Ready());
  EXPECT_EQ(Io.Ports(), std::vector<TPpdevPort>(Known.begin(), Known.begin() + 2));
}

TEST_F(PpdevTest, NotReadyWithoutAnyDeviceAndThenWritesNothing) {
  ASSERT_TRUE(QDir(Dev()).removeRecursively());
  TPortIOPpdev Io(Dev(), Proc(), Recorder());
  EXPECT_FALSE(Io.Ready());
  Io.StartDriver();
  Io.WritePort(888, 0, 1);
  Io.StopDriver();
  EXPECT_TRUE(Calls.empty());
}

TEST_F(PpdevTest, WritesReachTheMatchingRegisterClaimedOrNot) {
  {
    TPortIOPpdev Io(Dev(), Proc(), Recorder());
    // Not claimed: each write claims, writes and releases.
    Io.WritePort(888, 0, 0x155);
    Io.WritePort(634, 0, 11);
    // Claimed by the driver load: writes go straight through until the unload.
    Io.StartDriver();
    Io.StartDriver();
    Io.WritePort(890, 0, 3);
    Io.StopDriver();
    Io.StopDriver();
    // Status register, unknown address, port without device, other widths.
    EXPECT_THROW(Io.WritePort(889, 0, 1), std::runtime_error);
    EXPECT_THROW(Io.WritePort(0x3BC, 0, 1), std::runtime_error);
    EXPECT_THROW(Io.WritePort(888, 1, 1), std::invalid_argument);
  }
  const std::vector<TCall> Expected = {
      Claim("parport0"),   Data("parport0", 0x55),   Release("parport0"), Claim("parport1"),
      Control("parport1", 11), Release("parport1"), Claim("parport0"),    Claim("parport1"),
      Control("parport0", 3), Release("parport0"), Release("parport1")};
  EXPECT_EQ(Calls, Expected);
}

TEST_F(PpdevTest, RefusalsThrowAndReleaseWhatWasBorrowed) {
  TPortIOPpdev Io(Dev(), Proc(), Recorder());
  FailDevice = QStringLiteral("parport1");
  FailRequest = PPCLAIM;
  EXPECT_THROW(Io.StartDriver(), std::system_error);  // parport0 is claimed all the same
  EXPECT_THROW(Io.WritePort(632, 0, 1), std::system_error);
  FailDevice = QStringLiteral("parport0");
  FailRequest = PPWDATA;
  EXPECT_THROW(Io.WritePort(888, 0, 7), std::system_error);
  Io.StopDriver();
  FailDevice = QStringLiteral("parport1");
  FailRequest = PPWCONTROL;
  EXPECT_THROW(Io.WritePort(634, 0, 9), std::system_error);

  const std::vector<TCall> Expected = {Claim("parport0"),   Claim("parport1"),   Claim("parport1"),
                                       Data("parport0", 7), Release("parport0"), Claim("parport1"),
                                       Control("parport1", 9), Release("parport1")};
  EXPECT_EQ(Calls, Expected);
}

// The writer over the ppdev backend: the driver load claims, the frame goes straight through, the
// unload releases; a frame written while unloaded still reaches the port.
TEST_F(PpdevTest, WriterDrivesThePortsThroughPpdev) {
  Progs_ResetAll();
  Panel_Reset();
  UserPrefs = TUserPrefs{};
  Lpt_Reset();
  PortIO_Set(std::make_unique<TPortIOPpdev>(Dev(), Proc(), Recorder()));
  ProgBank.OutType = ot8;
  TFigure Figure;
  Figure.Outs[1] = Figure.Outs[8] = true;

  Lpt_DriverLoad();
  EXPECT_TRUE(LptDriverLoaded);
  Lpt_WriteFigure(Figure);
  Lpt_DriverUnload();
  Lpt_WriteFigure(AllOffFigure);
  PortIO_Set(nullptr);

  const std::vector<TCall> Expected = {Claim("parport0"),    Claim("parport1"),     Control("parport0", 0),
                                       Data("parport0", 129), Release("parport0"),   Release("parport1"),
                                       Claim("parport0"),    Control("parport0", 0), Release("parport0"),
                                       Claim("parport0"),    Data("parport0", 0),    Release("parport0")};
  EXPECT_EQ(Calls, Expected);
  Lpt_Reset();
  Panel_Reset();
}

// The driver counts as loaded, and its lamp as green, only when LPT1's own port is held: another
// parallel port does not do, and then nothing reaches any port.
TEST_F(PpdevTest, LoadedOnlyWhenTheConfiguredPortIsClaimed) {
  struct Case {
    const char* Name;
    const char* Parport0Base;  // parport1 stays at 632
    const char* RefuseClaimOf;
    bool Loaded;
  };
  const Case Cases[] = {
      {"port_at_lpt1", "888\n", "", true},
      {"no_port_at_lpt1", "956\n", "", false},
      {"lpt1_claim_refused", "888\n", "parport0", false},
  };
  const QString SavedLog = DebugFileName;
  DebugFileName = Root.filePath(QStringLiteral("DebugLog.txt"));
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    WriteFile(Root.filePath(QStringLiteral("proc/sys/dev/parport/parport0/base-addr")), C.Parport0Base);
    FailDevice = QLatin1String(C.RefuseClaimOf);
    FailRequest = PPCLAIM;
    Progs_ResetAll();
    Panel_Reset();
    UserPrefs = TUserPrefs{};
    UserPrefs.DebugOn = true;
    Lpt_Reset();
    Debug_Close();
    QFile::remove(DebugFileName);
    PortIO_Set(std::make_unique<TPortIOPpdev>(Dev(), Proc(), Recorder()));

    Lpt_DriverLoad();
    EXPECT_EQ(LptDriverLoaded, C.Loaded);
    EXPECT_EQ(OutputStatus.LptClaimed, C.Loaded);
    Debug_Close();
    QFile Log(DebugFileName);
    ASSERT_TRUE(Log.open(QIODevice::ReadOnly));
    const QString Text = QString::fromUtf8(Log.readAll());
    EXPECT_TRUE(Text.contains(C.Loaded ? rsLptDriverLoadOk : rsLptDriverLoadError));
    EXPECT_EQ(Text.contains(rsFmtLptPortUnavailable.arg(888)), !C.Loaded);

    // Without a port at LPT1's address, a frame writes no data to any port.
    Calls.clear();
    FailDevice.clear();
    ProgBank.OutType = ot8;
    TFigure Figure;
    Figure.Outs[1] = true;
    Lpt_WriteFigure(Figure);
    const bool DataWritten = std::any_of(Calls.begin(), Calls.end(), [](const TCall& Call) { return Call.Request == PPWDATA; });
    EXPECT_EQ(DataWritten, QByteArray(C.Parport0Base) == "888\n");
    PortIO_Set(nullptr);
  }
  Debug_Close();
  DebugFileName = SavedLog;
  Lpt_Reset();
  Panel_Reset();
}

TEST(PortIOLayer, ProcessEndStopsTheDriverOnlyWhenReady) {
  for (bool Ready : {true, false}) {
    TPortIORecording& Rec = PortIO_UseRecording(Ready);
    PortIO_Done();
    EXPECT_EQ(Rec.Events.size(), Ready ? 1u : 0u);
  }
  PortIO_Set(nullptr);
  EXPECT_FALSE(PortIO().Ready()) << "an empty backend is the not-ready one";
}

}  // namespace
