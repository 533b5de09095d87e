// The udev monitor of hidraw devices.
#include "uHidUdev.h"

#include <QSocketNotifier>
#include <cstring>

#include <libudev.h>

THidUdevMonitor::THidUdevMonitor(TEvent OnEvent) : FOnEvent(std::move(OnEvent)) {
  FUdev = udev_new();
  // When any step of setup fails, the constructor returns without a notifier, so no events are
  // ever delivered.
  if (!FUdev) return;
  FMonitor = udev_monitor_new_from_netlink(FUdev, "udev");
  if (!FMonitor || udev_monitor_filter_add_match_subsystem_devtype(FMonitor, "hidraw", nullptr) < 0 ||
      udev_monitor_enable_receiving(FMonitor) < 0) {
    // udev_monitor_unref returns null here, which leaves FMonitor empty for ReadEvents and the
    // destructor.
    if (FMonitor) FMonitor = udev_monitor_unref(FMonitor);
    return;
  }
  // libudev makes the socket non-blocking: ReadEvents drains it and returns.
  FFd = udev_monitor_get_fd(FMonitor);
  if (FFd < 0) return;
  FNotifier = std::make_unique<QSocketNotifier>(FFd, QSocketNotifier::Read);
  QObject::connect(FNotifier.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
}

THidUdevMonitor::~THidUdevMonitor() {
  FNotifier.reset();
  if (FMonitor) udev_monitor_unref(FMonitor);
  if (FUdev) udev_unref(FUdev);
}

void THidUdevMonitor::ReadEvents() {
  if (!FMonitor) return;
  // The loop reads until the non-blocking socket is empty and receive returns null.
  while (udev_device* Device = udev_monitor_receive_device(FMonitor)) {
    // The action and node are copied before the device is unreferenced, since its strings belong
    // to it.
    const QByteArray Action = udev_device_get_action(Device);
    const QByteArray Node = udev_device_get_devnode(Device);
    udev_device_unref(Device);
    HandleEvent(Action.constData(), Node.constData());
  }
}

bool THidUdevMonitor::HandleEvent(const char* Action, const char* DevNode) {
  // Only add and remove are passed on, and any other action returns false. A missing node becomes
  // an empty path.
  if (!Action || !FOnEvent) return false;
  const bool Added = std::strcmp(Action, "add") == 0;
  const bool Removed = std::strcmp(Action, "remove") == 0;
  if (!Added && !Removed) return false;
  FOnEvent(QString::fromLocal8Bit(DevNode ? DevNode : ""), Removed);
  return true;
}
