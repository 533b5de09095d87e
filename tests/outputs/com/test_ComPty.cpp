// The serial writer on QSerialPort through pseudo-terminals; the device map and the console guard.
// The pseudo-terminals are mapped as COM numbers.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPort>

#include <sys/ioctl.h>

#include "ComFixture.h"
#include "uRes.h"
#include "uOutputStatus.h"

namespace {

class ComPtyTest : public ComTest {
 protected:
  TPty Pty;
  QStringList Opened;  // every device a line was asked to open

  void SetUp() override {
    ComTest::SetUp();
    ASSERT_FALSE(Pty.SlaveName.isEmpty());
    Com_SetLineFactory([this] { return std::make_unique<TRecordingLine>(Opened); });
    Com_SetPresenceTest({});  // what the system lists
    MapCom1(Pty.SlaveName);
  }

  // COM1 is Device; every other number has no device.
  static void MapCom1(const QString& Device) {
    Com_SetDeviceResolver([Device](int N) { return N == 1 ? Device : QString(); });
  }
};

}  // namespace

TEST_F(ComPtyTest, FrameReachesTheOtherEnd) {
  // A pseudo-terminal has no modem lines: RTS is refused, and the frame must still go out.
  int Rts = TIOCM_RTS;
  ASSERT_NE(::ioctl(Pty.Slave, TIOCMBIS, &Rts), 0);

  Com_DetectPorts();
  EXPECT_TRUE(ComPorts[1].Present && ComPorts[1].Created);
  for (int N = 2; N <= ComSlotCount; ++N) EXPECT_FALSE(ComPorts[N].Present) << N;
  EXPECT_TRUE(Opened.isEmpty()) << "detection never opens a port";

  // The wait after opening, under the busy cursor; then each frame waits 1 ms after raising RTS and
  // 1 ms before lowering it, plus the RTS delays when they are asked for.
  std::vector<uint32_t> Waits;
  Com_SetWaitHook([&](uint32_t Ms) { Waits.push_back(Ms); });
  Com_SetOpenWait(ComOpenWaitMs);
  ASSERT_TRUE(Com_Open(1));
  EXPECT_EQ(Waits, std::vector<uint32_t>{ComOpenWaitMs});
  EXPECT_TRUE(OutputStatus.ComOpen);
  EXPECT_EQ(Ui.BusyCalls, 1);
  EXPECT_EQ(Ui.BusyDepth, 0);

  Waits.clear();
  Com_WriteFigure(FigureOf({1, 32}));
  EXPECT_EQ(Pty.Read(5), Hex("0280000001"));
  EXPECT_EQ(Waits, (std::vector<uint32_t>{1, 1}));
  Waits.clear();
  Com_SendFigure(FigureOf({2}), TComSettings{true, 7, 9});
  EXPECT_EQ(Pty.Read(5), Hex("0240000000"));
  EXPECT_EQ(Waits, (std::vector<uint32_t>{1, 7, 1, 9}));
  EXPECT_TRUE(Pty.Read(1, 50).isEmpty());
  Com_WriteFigure(FigureOf({10}));
  EXPECT_EQ(Pty.Read(5), Hex("0200400000"));

  EXPECT_TRUE(Com_Close(1));
  EXPECT_FALSE(OutputStatus.ComOpen);
  // Written although DebugOn is clear.
  EXPECT_EQ(LogMessages(), (QStringList{rsComOpened, rsComClosed}));

  // Closed: a frame for the serial interface opens the port first, which then stays open.
  Com_WriteFigure(FigureOf({1}));
  EXPECT_EQ(Pty.Read(5), Hex("0280000000"));
  EXPECT_TRUE(ComPorts[1].IsOpen);
  EXPECT_EQ(LogMessages(), (QStringList{rsComOpened, rsComClosed, rsComOpened}));
}

TEST_F(ComPtyTest, PortHeldByAnotherProgramIsPresentButDoesNotOpen) {
  QSerialPort Holder;
  Holder.setPortName(Pty.SlaveName);
  ASSERT_TRUE(Holder.open(QIODevice::ReadWrite));

  Com_DetectPorts();
  EXPECT_TRUE(ComPorts[1].Present);
  EXPECT_TRUE(ComPorts[1].Created);
  EXPECT_FALSE(Com_Open(1));
  EXPECT_FALSE(OutputStatus.ComOpen);
  EXPECT_EQ(LogMessages(), QStringList{rsComClosed});

  // Once released, the port serves.
  Holder.close();
  EXPECT_TRUE(Com_Open(1));
  Com_WriteFigure(FigureOf({8}));
  EXPECT_EQ(Pty.Read(5), Hex("0201000000"));
}

TEST_F(ComPtyTest, PresenceAndTheConsole) {
  // A second pseudo-terminal plays the console, named in a console list as the kernel writes it.
  TPty Console;
  ASSERT_TRUE(Console.SlaveName.startsWith(QStringLiteral("/dev/")));
  const QString ListFile = Dir.filePath(QStringLiteral("active"));
  {
    QFile F(ListFile);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("tty0 " + Console.SlaveName.mid(5).toLocal8Bit() + "\n");
  }
  Com_SetConsoleListFile(ListFile);
  const QString Link = Dir.filePath(QStringLiteral("console-link"));
  ASSERT_TRUE(QFile::link(Console.SlaveName, Link));
  const QString Plain = Dir.filePath(QStringLiteral("plain-file"));
  {
    QFile F(Plain);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  }

  struct Case {
    QString Device;
    bool Present;
  };
  const std::vector<Case> Cases = {
      {Pty.SlaveName, true},
      {Dir.filePath(QStringLiteral("no-such-device")), false},
      {Plain, false},  // not a serial device
      {Console.SlaveName, false},
      {Link, false},  // another path to the console device
      {QStringLiteral("/dev/console"), false},
      {QStringLiteral("/dev/tty"), false},
  };
  Com_SetDeviceResolver([&Cases](int N) { return N <= int(Cases.size()) ? Cases[N - 1].Device : QString(); });
  Com_DetectPorts();
  for (int N = 1; N <= int(Cases.size()); ++N) {
    SCOPED_TRACE(Cases[N - 1].Device.toStdString());
    EXPECT_EQ(ComPorts[N].Present, Cases[N - 1].Present);
    EXPECT_EQ(ComPorts[N].Created, Cases[N - 1].Present);
  }
  // Presence comes from the system's own records: no device was opened to find out.
  EXPECT_TRUE(Opened.isEmpty());

  // Slot 1 pointed at the console refuses to open without touching it.
  Opened.clear();
  ASSERT_TRUE(Com_SetNumber(1, 4, false));
  EXPECT_FALSE(Com_Open(1));
  EXPECT_TRUE(Opened.isEmpty());
}

TEST(ComDeviceMap, ComNumbersNameSerialDevicesUnlessThePreferencesSayOtherwise) {
  QTemporaryDir Dir;
  const QString Saved = IniFileName;
  IniFileName = Dir.filePath(QStringLiteral("Vestrio.ini"));
  {
    QFile F(IniFileName);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("[ComDevices]\r\nCOM2=/dev/ttyUSB0\r\nCOM16= /dev/ttyACM1 \r\n");
  }
  const std::pair<int, const char*> Cases[] = {
      {0, ""}, {-1, ""}, {1, "/dev/ttyS0"}, {2, "/dev/ttyUSB0"}, {3, "/dev/ttyS2"}, {16, "/dev/ttyACM1"},
  };
  for (const auto& [N, Device] : Cases) EXPECT_EQ(Com_DefaultDeviceName(N), QString::fromLatin1(Device)) << N;
  IniFileName = Saved;
}

TEST_F(ComPtyTest, DetectionWithAPtyMappedAsCom3NeverOpensIt) {
  Com_SetDeviceResolver([this](int N) { return N == 3 ? Pty.SlaveName : QString(); });
  Com_DetectPorts();
  EXPECT_FALSE(ComPorts[1].Present);
  EXPECT_TRUE(ComPorts[3].Present);
  EXPECT_TRUE(ComPorts[3].Created);
  EXPECT_TRUE(Opened.isEmpty());
  // Only the port in use is opened, when a frame is due for it.
  ASSERT_TRUE(Com_SetNumber(1, 3, false));
  Com_WriteFigure(FigureOf({1}));
  EXPECT_EQ(Opened, QStringList{Pty.SlaveName});
  EXPECT_EQ(Pty.Read(5), Hex("0280000000"));
}

// /dev/ttyS<n> nodes exist whether a UART answers or not: such a name counts only when sysfs gives
// it a UART type. Only file status and sysfs are read; nothing is opened.
TEST_F(ComPtyTest, LegacyUartNamesCountOnlyWithAUartBehindThem) {
  // A link named as a legacy UART, to the pseudo-terminal.
  const QString Node = Dir.filePath(QStringLiteral("ttyS5"));
  ASSERT_TRUE(QFile::link(Pty.SlaveName, Node));
  QTemporaryDir Sys;
  const QString TypeDir = Sys.filePath(QStringLiteral("class/tty/ttyS5"));
  ASSERT_TRUE(QDir().mkpath(TypeDir));
  Com_SetSysRoot(Sys.path());
  Com_SetDeviceResolver([Node](int N) { return N == 1 ? Node : QString(); });
  struct Case {
    const char* Type;  // nullptr: no attribute
    bool Listed;
  };
  const Case Cases[] = {{nullptr, false}, {"0\n", false}, {"4\n", true}, {"junk", false}};
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Type ? C.Type : "none");
    QFile::remove(TypeDir + QStringLiteral("/type"));
    if (C.Type) {
      QFile F(TypeDir + QStringLiteral("/type"));
      ASSERT_TRUE(F.open(QIODevice::WriteOnly));
      F.write(C.Type);
    }
    EXPECT_EQ(Com_DeviceListed(Node), C.Listed);
    Com_DetectPorts();
    EXPECT_EQ(ComPorts[1].Present, C.Listed);
  }
  EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(ComPtyTest, ADeviceThatVanishesWhileIdleIsShownAtOnce) {
  Com_DetectPorts();
  ASSERT_TRUE(Com_Open(1));
  ASSERT_FALSE(OutputStatus.ComUnreachable);
  const int Refreshes = Ui.Refreshes;
  // The other end goes away while no frame is being written.
  ::close(Pty.Master);
  Pty.Master = -1;
  QCoreApplication::processEvents();
  EXPECT_EQ(Ui.Refreshes, Refreshes + 1) << "the failure is an event of its own, shown once";
  EXPECT_FALSE(ComPorts[1].IsOpen);
  EXPECT_FALSE(OutputStatus.ComOpen);
  EXPECT_TRUE(OutputStatus.ComUnreachable);
  EXPECT_EQ(LogMessages(), (QStringList{rsComOpened, rsComWriteFailed}));
  // Frames then try nothing and log nothing more.
  Com_WriteFigure(FigureOf({1}));
  Com_WriteFigure(FigureOf({2}));
  EXPECT_EQ(Opened.size(), 1);
  EXPECT_EQ(LogMessages().size(), 2);
}
