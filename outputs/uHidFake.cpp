// The fake HID backend.
#include "uHidFake.h"

#include <algorithm>
#include <cerrno>

class TFakeHidHandle : public IHidHandle {
 public:
  TFakeHidHandle(TFakeHidBackend& Backend, QString Path) : FBackend(Backend), FPath(std::move(Path)) {
    // OpenHandles counts handles that exist now, since each destruction takes one back.
    ++FBackend.FOpenHandles;
  }
  ~TFakeHidHandle() override { --FBackend.FOpenHandles; }

  int Write(const QByteArray& Report) override {
    // The backend's current list is checked at each write, so unplugging makes writes through
    // existing handles fail with ENODEV.
    if (!FBackend.IsPlugged(FPath)) return ENODEV;
    const auto E = FBackend.FWriteErrors.find(FPath);
    // An error entry of 0 counts as none.
    if (E != FBackend.FWriteErrors.end() && E->second != 0) return E->second;
    FBackend.FReports[FPath].push_back(Report);
    return 0;
  }

 private:
  TFakeHidBackend& FBackend;
  QString FPath;
};

QString TFakeHidBackend::Plug(THidDeviceInfo Info, bool Quiet) {
  // The counter only grows, so generated paths are never reused, even after an unplug.
  if (Info.Path.isEmpty()) Info.Path = QStringLiteral("/fake/hidraw%1").arg(FNextNode++);
  const QString Path = Info.Path;
  FDevices.push_back(std::move(Info));
  if (!Quiet && FChanged) FChanged(QString());
  return Path;
}

void TFakeHidBackend::Unplug(const QString& Path, bool Quiet) {
  std::erase_if(FDevices, [&](const THidDeviceInfo& I) { return I.Path == Path; });
  // The removed path is named in the notification, as a real removal would name its node.
  if (!Quiet && FChanged) FChanged(Path);
}

bool TFakeHidBackend::IsPlugged(const QString& Path) const {
  return std::any_of(FDevices.begin(), FDevices.end(), [&](const THidDeviceInfo& I) { return I.Path == Path; });
}

int TFakeHidBackend::ReportCount() const {
  int N = 0;
  for (const auto& [Path, List] : FReports) N += static_cast<int>(List.size());
  return N;
}

std::vector<THidDeviceInfo> TFakeHidBackend::Enumerate() { return FDevices; }

std::unique_ptr<IHidHandle> TFakeHidBackend::Open(const QString& Path, int& Error) {
  // An unplugged device fails with ENODEV before any set error is checked. Openings counts
  // successful openings only.
  if (!IsPlugged(Path)) {
    Error = ENODEV;
    return nullptr;
  }
  const auto E = FOpenErrors.find(Path);
  if (E != FOpenErrors.end() && E->second != 0) {
    Error = E->second;
    return nullptr;
  }
  ++FOpenings;
  Error = 0;
  return std::make_unique<TFakeHidHandle>(*this, Path);
}
