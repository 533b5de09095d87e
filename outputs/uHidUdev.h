// Plug and unplug notifications of hidraw devices from udev, read on the event-loop thread.
// They come through a socket notifier on the monitor's descriptor: no thread, no polling.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

class THidUdevMonitor {
 public:
  // DevNode is the device node ("/dev/hidraw3"); Removed tells a removal from an arrival.
  using TEvent = std::function<void(const QString& DevNode, bool Removed)>;

  explicit THidUdevMonitor(TEvent OnEvent);
  ~THidUdevMonitor();
  THidUdevMonitor(const THidUdevMonitor&) = delete;
  THidUdevMonitor& operator=(const THidUdevMonitor&) = delete;

  // True when the monitor listens; false when udev could not be reached (no notifications then:
  // the user's rescan still finds the board).
  bool IsActive() const { return FNotifier != nullptr; }
  // The monitor's descriptor, or -1.
  int Fd() const { return FFd; }

  // Reads every event waiting on the descriptor and reports those that matter.
  void ReadEvents();
  // Hands one udev event to the handler when it is an arrival or a removal of a device node;
  // true when it was handed on.
  bool HandleEvent(const char* Action, const char* DevNode);

 private:
  TEvent FOnEvent;
  udev* FUdev = nullptr;
  udev_monitor* FMonitor = nullptr;
  int FFd = -1;
  std::unique_ptr<QSocketNotifier> FNotifier;
};
