// The hidapi backend and its udev monitor.
#include "uHidApi.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <map>
#include <vector>

#include <hidapi/hidapi.h>

#include "uHidUdev.h"

namespace {

// The output report length of a hidraw node, from its report descriptor in sysfs (readable by every
// user, whatever the rights on the node); 0 when unknown.
int NodeOutputReportByteLength(const QString& Node) {
  // The sysfs path is built from the node's file name: /dev/hidraw3 gives
  // /sys/class/hidraw/hidraw3/device/report_descriptor. At most 4096 bytes are read.
  QFile F(QStringLiteral("/sys/class/hidraw/%1/device/report_descriptor").arg(QFileInfo(Node).fileName()));
  if (!F.open(QIODevice::ReadOnly)) return 0;
  return Hid_OutputReportByteLength(F.read(4096));
}

class THidApiHandle : public IHidHandle {
 public:
  explicit THidApiHandle(hid_device* Device) : FDevice(Device) {}
  ~THidApiHandle() override { hid_close(FDevice); }

  int Write(const QByteArray& Report) override {
    // errno is cleared so that an error left by an earlier call is not reported. A short or failed
    // write with errno still 0 becomes EIO.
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
  // If hid_init fails, Enumerate lists nothing and Open fails with ENODEV, while the monitor is
  // still made.
  THidApiBackend() : FReady(hid_init() == 0) {
    FMonitor = std::make_unique<THidUdevMonitor>([this](const QString& DevNode, bool Removed) {
      // A removal passes its node so the controller can drop that device even if the node was
      // reused. An addition passes an empty text, and the controller finds the new device by
      // enumerating.
      if (FChanged) FChanged(Removed ? DevNode : QString());
    });
  }
  ~THidApiBackend() override {
    // The monitor is stopped before hidapi is shut down.
    FMonitor.reset();
    if (FReady) hid_exit();
  }

  std::vector<THidDeviceInfo> Enumerate() override {
    std::vector<THidDeviceInfo> Result;
    if (!FReady) return Result;
    // Vendor 0 and product 0 ask hidapi for every device. The list is copied, then freed.
    hid_device_info* List = hid_enumerate(0, 0);
    for (const hid_device_info* I = List; I; I = I->next) {
      THidDeviceInfo Info;
      Info.Path = QString::fromLocal8Bit(I->path);
      Info.VendorID = I->vendor_id;
      Info.ProductID = I->product_id;
      if (I->product_string) Info.ProductName = QString::fromWCharArray(I->product_string);
      // The descriptor is read again for each device at every enumeration.
      Info.OutputReportByteLength = NodeOutputReportByteLength(Info.Path);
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
      // If hidapi leaves errno at 0, the failure is reported as ENODEV.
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

int Hid_OutputReportByteLength(const QByteArray& Descriptor) {
  struct TGlobals {
    uint32_t ReportSize = 0, ReportCount = 0, ReportID = 0;
  };
  TGlobals G;
  std::vector<TGlobals> Stack;
  std::map<uint32_t, uint64_t> OutputBits;  // by report ID
  const auto* D = reinterpret_cast<const uint8_t*>(Descriptor.constData());
  const qsizetype N = Descriptor.size();
  // Each short item is a prefix byte followed by 0, 1, 2 or 4 data bytes (a size code of 3 means
  // 4). The type is in bits 2–3 and the tag in bits 4–7, and data is little-endian.
  for (qsizetype I = 0; I < N;) {
    const uint8_t Prefix = D[I];
    if (Prefix == 0xFE) {  // long item: size byte, tag byte, data
      if (I + 1 >= N) break;
      // A long item is skipped whole: its prefix, size byte, tag byte and data.
      I += 3 + D[I + 1];
      continue;
    }
    const int Size = (Prefix & 3) == 3 ? 4 : (Prefix & 3);
    // A truncated item ends the walk, and the totals gathered so far are used.
    if (I + 1 + Size > N) break;
    uint32_t Data = 0;
    for (int B = 0; B < Size; ++B) Data |= static_cast<uint32_t>(D[I + 1 + B]) << (8 * B);
    const int Type = (Prefix >> 2) & 3, Tag = Prefix >> 4;
    if (Type == 0 && Tag == 0x9) {  // Output
      // A main Output item adds Report Size times Report Count bits to the report currently
      // selected by Report ID. For example, size 8 and count 64 with no Report ID give 512 bits
      // under ID 0.
      OutputBits[G.ReportID] += static_cast<uint64_t>(G.ReportSize) * G.ReportCount;
    } else if (Type == 1) {
      switch (Tag) {
        case 0x7: G.ReportSize = Data; break;
        case 0x8: G.ReportID = Data; break;
        case 0x9: G.ReportCount = Data; break;
        // Push saves the globals and Pop restores them. A Pop with nothing saved is ignored.
        case 0xA: Stack.push_back(G); break;
        case 0xB:
          if (!Stack.empty()) {
            G = Stack.back();
            Stack.pop_back();
          }
          break;
        default: break;
      }
    }
    I += 1 + Size;
  }
  uint64_t Longest = 0;
  // Bits are rounded up to whole bytes (12 bits give 2), and the longest report wins.
  for (const auto& [ID, Bits] : OutputBits) Longest = std::max(Longest, (Bits + 7) / 8);
  if (Longest == 0 || Longest > 4096) return 0;
  // The report ID byte is always added, even under ID 0, so 64 data bytes give 65.
  return static_cast<int>(Longest) + 1;
}

std::unique_ptr<IHidBackend> Hid_NewSystemBackend() { return std::make_unique<THidApiBackend>(); }
