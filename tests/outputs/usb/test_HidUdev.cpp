// The udev monitor of hidraw devices, as far as it goes without real devices or privileges.
// It starts (or says it cannot), reading with nothing waiting returns at once, and only arrivals and
// removals of device nodes are handed on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "uHidUdev.h"

namespace {

TEST(HidUdev, StartsWithoutPrivilegesAndReadsNothingWhenNothingHappened) {
  int Calls = 0;
  THidUdevMonitor Monitor([&](const QString&, bool) { ++Calls; });
  if (Monitor.IsActive()) EXPECT_GE(Monitor.Fd(), 0);
  else EXPECT_EQ(Monitor.Fd(), -1);
  // The socket does not block: with no device plugged meanwhile this returns at once.
  Monitor.ReadEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(Calls, 0);
}

TEST(HidUdev, OnlyAddAndRemoveAreHandedOn) {
  QStringList Seen;
  THidUdevMonitor Monitor([&](const QString& Node, bool Removed) {
    Seen << (Removed ? QStringLiteral("remove ") : QStringLiteral("add ")) + Node;
  });
  struct TCase {
    const char* Action;
    const char* Node;
    bool Handed;
  };
  for (const TCase C : {TCase{"add", "/dev/hidraw3", true}, TCase{"remove", "/dev/hidraw3", true},
                        TCase{"change", "/dev/hidraw3", false}, TCase{"bind", "/dev/hidraw3", false},
                        TCase{"unbind", nullptr, false}, TCase{nullptr, "/dev/hidraw3", false},
                        TCase{"remove", nullptr, true}})
    EXPECT_EQ(Monitor.HandleEvent(C.Action, C.Node), C.Handed) << (C.Action ? C.Action : "(null)");
  EXPECT_EQ(Seen, QStringList({"add /dev/hidraw3", "remove /dev/hidraw3", "remove "}));
}

TEST(HidUdev, MonitorsComeAndGoCleanly) {
  for (int I = 0; I < 20; ++I) {
    THidUdevMonitor Monitor([](const QString&, bool) {});
    QCoreApplication::processEvents();
  }
  SUCCEED();
}

}  // namespace
