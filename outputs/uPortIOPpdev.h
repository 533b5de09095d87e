// The ppdev port-I/O backend: Linux parallel ports found by their base address, claimed and written.
// A port is found by its base address: /dev/parportN serves the address that
// /proc/sys/dev/parport/parportN/base-addr gives first. The data register (base) is written with
// PPWDATA and the control register (base + 2) with PPWCONTROL, each with the raw register value.
// Claiming the ports is the driver load and releasing them the unload; a write made while a port is
// not claimed claims it, writes and releases it, so writes reach the port whenever the backend is
// ready. Ready means that at least one parport device could be opened when the backend was made; a
// given port serves only when Claimed gives its address.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "uPortIO.h"

// A parallel port known to the kernel: its base address and its ppdev device.
struct TPpdevPort {
  uint16_t Base = 0;
  QString Device;
  bool operator==(const TPpdevPort&) const = default;
};

// The parallel ports under ProcRoot/sys/dev/parport that have a base address, each with its device
// DevRoot/parportN, in the order of N. The device need not exist.
std::vector<TPpdevPort> Ppdev_Discover(const QString& DevRoot, const QString& ProcRoot);

// The ioctl call the backend makes on a device handle; replaceable so that the address matching
// and the claim rules are tested on plain files.
using TPpdevIoctl = std::function<int(int Fd, unsigned long Request, void* Arg)>;

class TPortIOPpdev final : public IPortIO {
 public:
  // Discovers the ports and opens their devices. An empty Ioctl means the system call.
  explicit TPortIOPpdev(const QString& DevRoot = QStringLiteral("/dev"),
                        const QString& ProcRoot = QStringLiteral("/proc"), TPpdevIoctl Ioctl = {});
  ~TPortIOPpdev() override;
  TPortIOPpdev(const TPortIOPpdev&) = delete;
  TPortIOPpdev& operator=(const TPortIOPpdev&) = delete;

  bool Ready() const override { return !FPorts.empty(); }
  // Claims every port not yet claimed; throws std::system_error when a claim fails (the others
  // are still claimed).
  void StartDriver() override;
  // Releases every claimed port; errors are ignored.
  void StopDriver() override;
  void EnableDirectAccess() override {}
  // True when the port whose base address is Address has been claimed by StartDriver.
  bool Claimed(uint16_t Address) const override;
  // Byte writes only. Throws when no opened port has the address as its data or control register,
  // for another width, and when the kernel refuses the claim or the write.
  void WritePort(uint16_t Address, uint8_t Width, uint32_t Value) override;

  // The ports whose device could be opened.
  std::vector<TPpdevPort> Ports() const;

 private:
  struct TOpenPort {
    TPpdevPort Port;
    int Fd = -1;
    bool Claimed = false;
  };
  void Call(TOpenPort& Port, unsigned long Request, void* Arg, const char* What);

  std::vector<TOpenPort> FPorts;
  TPpdevIoctl FIoctl;
};
