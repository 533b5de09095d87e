// The device controller over the fake backend: devices taken and given back, positions, events.
// The events of a change come in order, and devices are freed once gone and given back.
#include <gtest/gtest.h>

#include <QStringList>
#include <cerrno>

#include "uHid.h"
#include "uHidFake.h"
#include "uUsb.h"

namespace {

// Unlike a bare listing, this one carries a path, which the fake backend uses to key plugging,
// open and write errors, and the reports it records.
THidDeviceInfo Info(const QString& Path, uint16_t Vendor, uint16_t Product, const QString& Name = QString()) {
  THidDeviceInfo I;
  I.Path = Path;
  I.VendorID = Vendor;
  I.ProductID = Product;
  I.ProductName = Name;
  return I;
}

// Each test starts with three devices plugged in the order /a, /b, /c, where /a and /c share IDs
// so that an ID lookup has two candidates; every controller event is appended to Events as "kind
// path" text so that a test can compare the exact order.
class HidControllerTest : public ::testing::Test {
 protected:
  // Kept for inspection after the backend's ownership moves into the controller; it must not be
  // used once Ctl is reset.
  TFakeHidBackend* Fake = nullptr;
  std::unique_ptr<THidController> Ctl;
  QStringList Events;

  void SetUp() override {
    auto Backend = std::make_unique<TFakeHidBackend>();
    Fake = Backend.get();
    // Plugged before the controller exists and before any handler is set, so Events starts empty
    // in every test.
    Fake->Plug(Info(QStringLiteral("/a"), 0x1234, 1, QStringLiteral("first")));
    Fake->Plug(Info(QStringLiteral("/b"), 0x1234, 2, QStringLiteral("second")));
    Fake->Plug(Info(QStringLiteral("/c"), 0x1234, 1, QStringLiteral("third")));
    Ctl = std::make_unique<THidController>(std::move(Backend));
    Ctl->OnArrival = [this](THidDevice* D) { Events << QStringLiteral("arrival ") + D->Path(); };
    Ctl->OnRemoval = [this](THidDevice* D) { Events << QStringLiteral("removal ") + D->Path(); };
    Ctl->OnDeviceUnplug = [this](THidDevice* D) { Events << QStringLiteral("unplug ") + D->Path(); };
    Ctl->OnDeviceChange = [this] { Events << QStringLiteral("change"); };
  }
};

// Positions count from one in plug order. The callback's result decides whether the walk goes on:
// in the second pass Index < 2 is true for 1 and false for 2, so /b is still visited but /c is
// not.
TEST_F(HidControllerTest, EnumerateGivesPositionsFromOneAndStopsWhenAsked) {
  QStringList Seen;
  Ctl->Enumerate([&](THidDevice* D, int Index) {
    Seen << QStringLiteral("%1 %2").arg(Index).arg(D->Path());
    return true;
  });
  EXPECT_EQ(Seen, QStringList({"1 /a", "2 /b", "3 /c"}));
  Seen.clear();
  Ctl->Enumerate([&](THidDevice* D, int Index) {
    Seen << QStringLiteral("%1 %2").arg(Index).arg(D->Path());
    return Index < 2;
  });
  EXPECT_EQ(Seen, QStringList({"1 /a", "2 /b"}));
  EXPECT_EQ(Fake->Openings(), 0);  // listing opens nothing
}

// Devices already checked out are skipped: the first call gives /a, the second /c, and a third
// finds none. CheckIn takes the pointer by reference and clears it, which the next check bears
// out.
TEST_F(HidControllerTest, CheckOutByIdTakesTheFirstFreeAcceptedDevice) {
  THidDevice* A = Ctl->CheckOutByID(0x1234, 1);
  ASSERT_NE(A, nullptr);
  EXPECT_EQ(A->Path(), QStringLiteral("/a"));
  THidDevice* C = Ctl->CheckOutByID(0x1234, 1);
  ASSERT_NE(C, nullptr);
  EXPECT_EQ(C->Path(), QStringLiteral("/c"));
  EXPECT_EQ(Ctl->CheckOutByID(0x1234, 1), nullptr);
  Ctl->CheckIn(A);
  EXPECT_EQ(A, nullptr);
  // The filter is applied on top of the IDs and the free check: /a is free but refused by the
  // name, and /c has the name but is taken.
  THidDevice* Third = Ctl->CheckOutByID(0x1234, 1, [](const THidDevice& D) { return D.ProductName() == "third"; });
  EXPECT_EQ(Third, nullptr);  // /c is taken and /a is refused by the filter
  // Only /c is still open, so CheckIn closed /a's handle.
  EXPECT_EQ(Fake->OpenHandles(), 1);
  Ctl->CheckIn(C);
  EXPECT_EQ(Fake->OpenHandles(), 0);
}

// With three devices, positions 0 and 4 are out of range and give nullptr. A device already out
// cannot be taken again, through the controller or through its own CheckOut.
TEST_F(HidControllerTest, CheckOutByIndexAndFailures) {
  EXPECT_EQ(Ctl->CheckOutByIndex(0), nullptr);
  EXPECT_EQ(Ctl->CheckOutByIndex(4), nullptr);
  THidDevice* B = Ctl->CheckOutByIndex(2);
  ASSERT_NE(B, nullptr);
  EXPECT_EQ(B->Path(), QStringLiteral("/b"));
  EXPECT_EQ(Ctl->CheckOutByIndex(2), nullptr);  // already taken
  EXPECT_FALSE(B->CheckOut());

  // A refused open gives nullptr, but the errno stays on the device, read back through
  // PluggedDevices, which is zero-based: [2] is /c at position 3.
  Fake->SetOpenError(QStringLiteral("/c"), EACCES);
  EXPECT_EQ(Ctl->CheckOutByIndex(3), nullptr);
  EXPECT_EQ(Ctl->PluggedDevices()[2]->LastError(), EACCES);
  Ctl->CheckIn(B);
  THidDevice* None = nullptr;
  Ctl->CheckIn(None);  // nothing to give back
  EXPECT_EQ(Fake->OpenHandles(), 0);
}

// With the quiet flag the fake sends no notification, so nothing happens until DeviceChanged. The
// order checked is: unplug only for the held /a and before its removal, removals in plug order,
// then arrivals, then one change.
TEST_F(HidControllerTest, ChangeEventsInOrderAndTakenDevicesOutliveTheirRemoval) {
  THidDevice* A = Ctl->CheckOutByIndex(1);
  ASSERT_NE(A, nullptr);
  Fake->Unplug(QStringLiteral("/a"), true);
  Fake->Unplug(QStringLiteral("/b"), true);
  Fake->Plug(Info(QStringLiteral("/d"), 1, 1), true);
  Ctl->DeviceChanged();
  EXPECT_EQ(Events, QStringList({"unplug /a", "removal /a", "removal /b", "arrival /d", "change"}));

  // The taken device stays valid, unplugged, until it is given back; writes to it fail.
  EXPECT_FALSE(A->IsPluggedIn());
  EXPECT_FALSE(A->WriteFile(QByteArray(65, '\0')));
  // /a is still counted while held; giving it back removes it, so a gone device is freed only once
  // it is returned.
  EXPECT_EQ(Ctl->DeviceCount(), 3);  // /a (held), /c, /d
  Ctl->CheckIn(A);
  EXPECT_EQ(Ctl->DeviceCount(), 2);
  EXPECT_EQ(Fake->OpenHandles(), 0);
}

// A path that comes back after a removal becomes a new entry, appended at the end; the held object
// stays unplugged, and after its return the list is /b, /c and the new /a.
TEST_F(HidControllerTest, ANodeReusedAfterARemovalIsANewDevice) {
  THidDevice* A = Ctl->CheckOutByIndex(1);
  ASSERT_NE(A, nullptr);
  Fake->Unplug(QStringLiteral("/a"), true);
  Fake->Plug(Info(QStringLiteral("/a"), 0x1234, 1, QStringLiteral("again")), true);
  Ctl->DeviceChanged(QStringLiteral("/a"));
  EXPECT_EQ(Events, QStringList({"unplug /a", "removal /a", "arrival /a", "change"}));
  EXPECT_FALSE(A->IsPluggedIn());
  Ctl->CheckIn(A);
  ASSERT_EQ(Ctl->PluggedDevices().size(), 3u);
  EXPECT_EQ(Ctl->PluggedDevices().back()->ProductName(), QStringLiteral("again"));
}

// The listing declares no report length, so the device falls back to
// HidDefaultOutputReportByteLength. A failed write records its errno, and the fake keeps only the
// report that got through.
TEST_F(HidControllerTest, WritesReachTheDeviceTaken) {
  THidDevice* C = Ctl->CheckOutByID(0x1234, 1, [](const THidDevice& D) { return D.Path() == "/c"; });
  ASSERT_NE(C, nullptr);
  EXPECT_EQ(C->OutputReportByteLength(), HidDefaultOutputReportByteLength);
  EXPECT_TRUE(C->WriteFile(QByteArray::fromHex("00000102")));
  Fake->SetWriteError(QStringLiteral("/c"), EPIPE);
  EXPECT_FALSE(C->WriteFile(QByteArray::fromHex("00000103")));
  EXPECT_EQ(C->LastError(), EPIPE);
  ASSERT_EQ(Fake->Reports(QStringLiteral("/c")).size(), 1u);
  EXPECT_EQ(Fake->Reports(QStringLiteral("/c"))[0], QByteArray::fromHex("00000102"));
  Ctl->CheckIn(C);
}

// Two handles are open when the controller is destroyed; the test passes if destruction, which
// also destroys the backend it owns, completes without fault.
TEST_F(HidControllerTest, DestroyedControllerClosesWhatItHeld) {
  ASSERT_NE(Ctl->CheckOutByIndex(1), nullptr);
  ASSERT_NE(Ctl->CheckOutByIndex(3), nullptr);
  EXPECT_EQ(Fake->OpenHandles(), 2);
  // The backend goes with the controller; the handles are closed before it.
  Ctl.reset();
  SUCCEED();
}

}  // namespace
