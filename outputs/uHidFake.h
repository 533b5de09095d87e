// A HID backend for tests and benchmarks: devices plugged by hand, every report written recorded.
// Devices are plugged and unplugged by hand and openings can be refused. It never touches a real
// device.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

#include "uHid.h"

class TFakeHidBackend : public IHidBackend {
 public:
  // Plugs a device in and tells the controller (unless Quiet). An empty path gets a fresh one
  // ("/fake/hidraw<n>", never reused). Returns the path.
  QString Plug(THidDeviceInfo Info, bool Quiet = false);
  // Unplugs the device at Path and tells the controller (unless Quiet); its open handles fail from
  // then on.
  void Unplug(const QString& Path, bool Quiet = false);
  // Openings of Path fail with Error (0: they succeed again).
  void SetOpenError(const QString& Path, int Error) { FOpenErrors[Path] = Error; }
  // Writes to Path fail with Error (0: they succeed again).
  void SetWriteError(const QString& Path, int Error) { FWriteErrors[Path] = Error; }

  // Every report written to Path, in order.
  const std::vector<QByteArray>& Reports(const QString& Path) { return FReports[Path]; }
  // Reports written to every device together.
  int ReportCount() const;
  void ClearReports() { FReports.clear(); }
  // Handles open now, and openings so far.
  int OpenHandles() const { return FOpenHandles; }
  int Openings() const { return FOpenings; }
  bool IsPlugged(const QString& Path) const;

  std::vector<THidDeviceInfo> Enumerate() override;
  std::unique_ptr<IHidHandle> Open(const QString& Path, int& Error) override;
  void SetChangedHandler(TChanged Changed) override { FChanged = std::move(Changed); }

 private:
  friend class TFakeHidHandle;
  std::vector<THidDeviceInfo> FDevices;
  std::map<QString, int> FOpenErrors, FWriteErrors;
  std::map<QString, std::vector<QByteArray>> FReports;
  TChanged FChanged;
  int FNextNode = 0;
  int FOpenHandles = 0;
  int FOpenings = 0;
};
