// The hidapi backend and its udev monitor.
#include "uHidApi.h"

#include <cerrno>

#include <hidapi/hidapi.h>

#include "uHidUdev.h"

namespace {

class THidApiHandle : public IHidHandle {
 public:
  explicit THidApiHandle(hid_device* Device) : FDevice(Device) {}
  ~THidApiHandle() override { hid_close(FDevice); }

  int Write(const QByteArray& Report) override {
    errno = 0;
    const int Written = hid_write(FDevice, reinterpret_cast<const unsigned char*>(Report.constData()),
                                  static_cast<size_t>(Report.size()));
    if (Written == Report.size()) return 0;
    return errno != 0 ? errno : EIO;
  }

 private:
  hid_device* FDevice;
};

class THidApiBackend : public IHidBackend {
 public:
  THidApiBackend() : FReady(hid_init() == 0) {
    FMonitor = std::make_unique<THidUdevMonitor>([this](const QString& DevNode, bool Removed) {
      if (FChanged) FChanged(Removed ? DevNode : QString());
    });
  }
  ~THidApiBackend() override {
    FMonitor.reset();
    if (FReady) hid_exit();
  }

  std::vector<THidDeviceInfo> Enumerate() override {
    std::vector<THidDeviceInfo> Result;
    if (!FReady) return Result;
    hid_device_info* List = hid_enumerate(0, 0);
    for (const hid_device_info* I = List; I; I = I->next) {
      THidDeviceInfo Info;
      Info.Path = QString::fromLocal8Bit(I->path);
      Info.VendorID = I->vendor_id;
      Info.ProductID = I->product_id;
      if (I->product_string) Info.ProductName = QString::fromWCharArray(I->product_string);
      Result.push_back(std::move(Info));
    }
    hid_free_enumeration(List);
    return Result;
  }

  std::unique_ptr<IHidHandle> Open(const QString& Path, int& Error) override {
    if (!FReady) {
      Error = ENODEV;
      return nullptr;
    }
    errno = 0;
    hid_device* Device = hid_open_path(Path.toLocal8Bit().constData());
    if (!Device) {
      Error = errno != 0 ? errno : ENODEV;
      return nullptr;
    }
    Error = 0;
    return std::make_unique<THidApiHandle>(Device);
  }

  void SetChangedHandler(TChanged Changed) override { FChanged = std::move(Changed); }

 private:
  bool FReady;
  TChanged FChanged;
  std::unique_ptr<THidUdevMonitor> FMonitor;
};

}  // namespace

std::unique_ptr<IHidBackend> Hid_NewSystemBackend() { return std::make_unique<THidApiBackend>(); }
