// The board through plug, unplug and rescans with the fake backend, and no device left open.
// Checked: what is taken, the front panel's USB state and status text, the reports written, the log.
#include <gtest/gtest.h>

#include <QTimer>
#include <cerrno>

#include "UsbFixture.h"
#include "uOutputStatus.h"

namespace {

// With no board, the rescan leaves the scanning flag off, and a figure write opens nothing and
// sends nothing.
TEST_F(UsbTest, NothingPluggedNothingDetectedNothingWritten) {
  Usb_Rescan(false);
  EXPECT_FALSE(OutputStatus.UsbDetected);
  EXPECT_FALSE(OutputStatus.UsbScanning);
  EXPECT_EQ(Usb_StatusText(), rsUsbNotDetected);
  Usb_WriteFigure(FigureOn({1}));
  EXPECT_EQ(Fake->ReportCount(), 0);
  EXPECT_EQ(Fake->OpenHandles(), 0);
}

// A plug with notification makes the controller take the board at once, with one UI refresh.
// Outputs 1 and 32 give bit 0 of byte 2 (01) and bit 7 of byte 5 (80); bytes 0 and 1 stay zero,
// and the default length is 65.
TEST_F(UsbTest, PluggedBoardIsTakenAndReceivesTheFigureAsA65ByteReport) {
  const QString Path = Fake->Plug(HidInfo());
  EXPECT_TRUE(OutputStatus.UsbDetected);
  EXPECT_FALSE(OutputStatus.UsbScanning);
  EXPECT_EQ(Ui.Refreshes, 1) << "one plug, one refresh";
  EXPECT_EQ(Usb_StatusText(), rsUsbDetected);
  ASSERT_NE(MyHidDev, nullptr);
  EXPECT_EQ(MyHidDev->Path(), Path);
  EXPECT_EQ(Fake->OpenHandles(), 1);

  Usb_WriteFigure(FigureOn({1, 32}));
  const QByteArray R = LastReport(Path);
  ASSERT_EQ(R.size(), 65);
  EXPECT_EQ(R.left(6), QByteArray::fromHex("000001000080"));
  EXPECT_EQ(R.mid(6), QByteArray(59, '\0'));
  EXPECT_TRUE(LogMessages().contains(rsFmtUsbTaken.arg(Path)));
}

// A declared length of 0 falls back to 65; any other length is used as given, shorter (9) or
// longer (129). Output 9 is bit 0 of byte 3. Each board is unplugged so that the next plug is the
// one taken.
TEST_F(UsbTest, ReportFollowsTheBoardsDeclaredLength) {
  struct TCase {
    int Declared, Written;
  };
  for (const TCase C : {TCase{0, 65}, TCase{65, 65}, TCase{9, 9}, TCase{129, 129}}) {
    const QString Path = Fake->Plug(HidInfo(QStringLiteral("kelvora"), UsbVendorID, UsbProductID, C.Declared));
    Usb_WriteFigure(FigureOn({9}));
    const QByteArray R = LastReport(Path);
    ASSERT_EQ(R.size(), C.Written) << "declared " << C.Declared;
    EXPECT_EQ(R.left(6), QByteArray::fromHex("000000010000"));
    EXPECT_EQ(R.mid(6), QByteArray(C.Written - 6, '\0'));
    Fake->Unplug(Path);
  }
}

// Each plug and each unplug must cause exactly one refresh and leave no handle open. The write
// after an unplug is not sent, so ReportCount grows by one per round. I % 32 + 1 keeps the output
// within 1 to 32.
TEST_F(UsbTest, PlugUnplugReplugAHundredTimes) {
  for (int I = 1; I <= 100; ++I) {
    const int Refreshes = Ui.Refreshes;
    const QString Path = Fake->Plug(HidInfo());
    ASSERT_EQ(Ui.Refreshes, Refreshes + 1) << "plug " << I;
    ASSERT_TRUE(OutputStatus.UsbDetected) << "plug " << I;
    ASSERT_FALSE(OutputStatus.UsbScanning);
    Usb_WriteFigure(FigureOn({I % 32 + 1}));
    ASSERT_EQ(Fake->Reports(Path).size(), 1u) << "plug " << I;

    Fake->Unplug(Path);
    ASSERT_EQ(Ui.Refreshes, Refreshes + 2) << "unplug " << I;
    ASSERT_FALSE(OutputStatus.UsbDetected) << "unplug " << I;
    ASSERT_FALSE(OutputStatus.UsbScanning);
    ASSERT_EQ(MyHidDev, nullptr);
    ASSERT_EQ(Fake->OpenHandles(), 0) << "unplug " << I;
    Usb_WriteFigure(FigureOn({1}));
    ASSERT_EQ(Fake->ReportCount(), I) << "a write after unplug " << I;
    // Devices gone are not kept.
    ASSERT_EQ(HidCtl1().DeviceCount(), 0);
  }
  // One open per plug: nothing is reopened or probed twice.
  EXPECT_EQ(Fake->Openings(), 100);
}

// The refused devices cover the wrong product, a name without the maker word, an accented capital,
// and another vendor; none is even opened (Openings stays 0).
TEST_F(UsbTest, DevicesThatAreNotTheBoardAreNeverTaken) {
  Fake->Plug(HidInfo(QStringLiteral("kelvora"), UsbVendorID, 2));
  Fake->Plug(HidInfo(QStringLiteral("Other relay"), UsbVendorID, UsbProductID));
  Fake->Plug(HidInfo(QStringLiteral("KELVORÀ"), UsbVendorID, UsbProductID));
  Fake->Plug(HidInfo(QStringLiteral("Keyboard"), 0x046d, 0xc31c));
  Usb_ActHidEnumerate();
  EXPECT_FALSE(OutputStatus.UsbDetected);
  EXPECT_EQ(Fake->Openings(), 0);
  EXPECT_EQ(Usb_StatusText(), rsUsbNotDetected);

  // The board plugged after them is the one taken.
  const QString Board = Fake->Plug(HidInfo());
  EXPECT_TRUE(OutputStatus.UsbDetected);
  ASSERT_NE(MyHidDev, nullptr);
  EXPECT_EQ(MyHidDev->Path(), Board);
  EXPECT_EQ(Fake->Openings(), 1);
}

// Both board nodes refuse the open with EACCES, so the status reads not accessible rather than not
// detected.
TEST_F(UsbTest, BoardSeenButRefusedSaysSoOnceAndIsTakenWhenAllowed) {
  for (const char* Node : {"/dev/hidraw7", "/dev/hidraw8"}) {
    Fake->SetOpenError(QString::fromLatin1(Node), EACCES);
    THidDeviceInfo Info = HidInfo();
    Info.Path = QString::fromLatin1(Node);
    Fake->Plug(Info);
  }
  EXPECT_FALSE(OutputStatus.UsbDetected);
  EXPECT_FALSE(OutputStatus.UsbScanning);
  EXPECT_TRUE(Usb_AccessDenied());
  EXPECT_EQ(Usb_StatusText(), rsUsbNotAccessible);
  // Repeated enumerations must not repeat the refusal: each node's line appears once in the log.
  Usb_ActHidEnumerate();
  Usb_ActHidEnumerate();
  for (const char* Node : {"/dev/hidraw7", "/dev/hidraw8"}) {
    const QString Line = rsFmtUsbNotAccessible.arg(rsUsbNotAccessible, QString::fromLatin1(Node)).arg(EACCES);
    EXPECT_EQ(LogMessages().count(Line), 1) << LogMessages().join(QLatin1Char('\n')).toStdString();
  }

  // Clearing the error on one node lets the next enumeration take it, which also clears the denied
  // state.
  Fake->SetOpenError(QStringLiteral("/dev/hidraw7"), 0);
  Usb_ActHidEnumerate();
  EXPECT_TRUE(OutputStatus.UsbDetected);
  EXPECT_FALSE(Usb_AccessDenied());
  EXPECT_EQ(Usb_StatusText(), rsUsbDetected);

  // Unplugged, the refusal is forgotten: the status is back to "not detected".
  Fake->Unplug(QStringLiteral("/dev/hidraw7"));
  Fake->Unplug(QStringLiteral("/dev/hidraw8"));
  EXPECT_EQ(Usb_StatusText(), rsUsbNotDetected);
}

// Twenty failing writes log the error once and keep the board detected. A replug starts a new
// plug-in, so the count becomes 2.
TEST_F(UsbTest, FailedWritesAreLoggedOncePerPlugInAndPlaybackGoesOn) {
  THidDeviceInfo Info = HidInfo(QStringLiteral("Kelvora 32"));
  Info.Path = QStringLiteral("/fake/board");
  Fake->SetWriteError(Info.Path, EIO);
  Fake->Plug(Info);
  for (int I = 0; I < 20; ++I) Usb_WriteFigure(FigureOn({1}));
  const QString Error = rsFmtHidError.arg(QStringLiteral("Kelvora 32")).arg(EIO);
  EXPECT_EQ(LogMessages().count(Error), 1);
  EXPECT_TRUE(OutputStatus.UsbDetected);

  Fake->Unplug(Info.Path);
  Fake->Plug(Info);
  for (int I = 0; I < 20; ++I) Usb_WriteFigure(FigureOn({1}));
  EXPECT_EQ(LogMessages().count(Error), 2);

  // Once writes succeed again the frames arrive.
  Fake->SetWriteError(Info.Path, 0);
  Usb_WriteFigure(FigureOn({2}));
  // Output 2 is bit 1 of byte 2, hence 02.
  EXPECT_EQ(LastReport(Info.Path).mid(2, 1), QByteArray::fromHex("02"));
}

// The data error is logged only with DebugOn, as "HID Error: name code".
TEST_F(UsbTest, DataErrorGoesToTheLogOnlyWithDebugOn) {
  const QString Path = Fake->Plug(HidInfo(QStringLiteral("Kelvora 32")));
  (void)Path;
  UserPrefs.DebugOn = false;
  HidCtl1DeviceDataError(MyHidDev, 71);
  EXPECT_EQ(LogCount(QStringLiteral("HID Error")), 0);
  UserPrefs.DebugOn = true;
  HidCtl1DeviceDataError(MyHidDev, 71);
  EXPECT_TRUE(LogMessages().contains(QStringLiteral("HID Error: Kelvora 32 71")));
}

// Another device arriving leaves the held board as it is and opens nothing more.
TEST_F(UsbTest, DeviceChangeKeepsAHeldBoardAndGivesBackOneGone) {
  const QString Board = Fake->Plug(HidInfo());
  // Another device arriving is a device change: the board stays held, nothing more is opened.
  Fake->Plug(HidInfo(QStringLiteral("Mouse"), 0x046d, 0xc077));
  HidCtl1DeviceChange();
  ASSERT_NE(MyHidDev, nullptr);
  EXPECT_EQ(MyHidDev->Path(), Board);
  EXPECT_EQ(Fake->Openings(), 1);
  EXPECT_EQ(Fake->OpenHandles(), 1);

  // The board leaves without a notification: the next change gives it back.
  Fake->Unplug(Board, /*Quiet=*/true);
  HidCtl1DeviceChange();
  EXPECT_EQ(MyHidDev, nullptr);
  EXPECT_FALSE(OutputStatus.UsbDetected);
  EXPECT_EQ(Fake->OpenHandles(), 0);
}

// Only the first board is opened; the second stays closed until the first leaves, and is then
// taken during the unplug itself. Output 17 is bit 0 of byte 4.
TEST_F(UsbTest, SecondBoardIsTakenWhenTheFirstLeaves) {
  const QString First = Fake->Plug(HidInfo());
  const QString Second = Fake->Plug(HidInfo(QStringLiteral("kelvora #2")));
  ASSERT_NE(MyHidDev, nullptr);
  EXPECT_EQ(MyHidDev->Path(), First);
  EXPECT_EQ(Fake->OpenHandles(), 1);

  Fake->Unplug(First);
  ASSERT_NE(MyHidDev, nullptr);
  EXPECT_EQ(MyHidDev->Path(), Second);
  EXPECT_TRUE(OutputStatus.UsbDetected);
  EXPECT_EQ(Fake->OpenHandles(), 1);
  Usb_WriteFigure(FigureOn({17}));
  EXPECT_EQ(LastReport(Second).mid(4, 1), QByteArray::fromHex("01"));
}

// A quiet plug is not noticed; the rescan command finds and takes the board.
TEST_F(UsbTest, MissedArrivalIsFoundByTheRescanCommand) {
  const QString Path = Fake->Plug(HidInfo(), /*Quiet=*/true);
  EXPECT_FALSE(OutputStatus.UsbDetected);
  Usb_ActHidEnumerate();
  EXPECT_TRUE(OutputStatus.UsbDetected);
  ASSERT_NE(MyHidDev, nullptr);
  EXPECT_EQ(MyHidDev->Path(), Path);
}

// A second FirstShow neither refreshes nor opens again.
TEST_F(UsbTest, FirstShowingTakesABoardAlreadyThereOnlyOnce) {
  Fake->Plug(HidInfo(), /*Quiet=*/true);
  Usb_FirstShow();
  EXPECT_TRUE(OutputStatus.UsbDetected);
  EXPECT_FALSE(OutputStatus.UsbScanning);
  const int Refreshes = Ui.Refreshes;
  Usb_FirstShow();
  EXPECT_EQ(Ui.Refreshes, Refreshes);
  EXPECT_EQ(Fake->Openings(), 1);
}

TEST_F(UsbTest, ResetAndReleaseGiveTheBoardBack) {
  const QString Path = Fake->Plug(HidInfo());
  Usb_WriteFigure(FigureOn({1, 2, 3}));
  // Reset gives the board back and zeroes the stored report.
  Usb_Reset();
  EXPECT_FALSE(OutputStatus.UsbDetected);
  EXPECT_EQ(MyHidDev, nullptr);
  EXPECT_EQ(Fake->OpenHandles(), 0);
  EXPECT_EQ(UsbOutReport, TUsbOutReport{});

  Usb_Rescan(false);
  EXPECT_TRUE(OutputStatus.UsbDetected);
  // Release destroys the controller together with the backend, so Fake is cleared, and a write
  // afterwards must not reach any device.
  Usb_Release();
  EXPECT_FALSE(OutputStatus.UsbDetected);
  EXPECT_EQ(MyHidDev, nullptr);
  Fake = nullptr;  // it went with the controller
  Usb_WriteFigure(FigureOn({1}));
}

// Called directly with a board that is still plugged in, both handlers leave it held and detected.
TEST_F(UsbTest, UnplugHandlersIgnoreABoardStillPluggedIn) {
  const QString Board = Fake->Plug(HidInfo());
  const QString Mouse = Fake->Plug(HidInfo(QStringLiteral("Mouse"), 0x046d, 0xc077));
  Fake->Unplug(Mouse);
  EXPECT_TRUE(OutputStatus.UsbDetected);
  ASSERT_NE(MyHidDev, nullptr);
  HidCtl1DeviceUnplug(MyHidDev);
  HidCtl1Removal(MyHidDev);
  EXPECT_TRUE(OutputStatus.UsbDetected);
  EXPECT_EQ(MyHidDev->Path(), Board);
}

// The timer fires inside FirstShow's event processing; the board plugged there must be taken once,
// not by both the event and the scan.
TEST_F(UsbTest, BoardArrivingWhileTheFirstShowingProcessesEventsIsTakenOnce) {
  QTimer::singleShot(0, [this] { Fake->Plug(HidInfo()); });
  Usb_FirstShow();
  EXPECT_TRUE(OutputStatus.UsbDetected);
  EXPECT_EQ(Fake->Openings(), 1);
  EXPECT_EQ(Fake->OpenHandles(), 1);
  EXPECT_EQ(Usb_StatusText(), rsUsbDetected);
}

// A release during FirstShow ends the scan with no board, and later rescans do not recreate the
// controller, so no refresh follows.
TEST_F(UsbTest, WindowClosedDuringTheFirstShowingStopsTheScan) {
  Fake->Plug(HidInfo(), /*Quiet=*/true);
  QTimer::singleShot(0, [] { Usb_Release(); });
  Usb_FirstShow();
  Fake = nullptr;  // it went with the controller
  EXPECT_FALSE(OutputStatus.UsbDetected);
  EXPECT_EQ(MyHidDev, nullptr);
  // Nor does a later rescan bring a controller back.
  const int Refreshes = Ui.Refreshes;
  Usb_ActHidEnumerate();
  EXPECT_EQ(Ui.Refreshes, Refreshes);
}

}  // namespace
