// The HID device objects and the device controller.
#include "uHid.h"

#include <algorithm>
#include <cerrno>
#include <set>

// A length of 0 or below from the backend counts as unknown, so a device whose descriptor could
// not be read reports 65.
int THidDevice::OutputReportByteLength() const {
  return FInfo.OutputReportByteLength > 0 ? FInfo.OutputReportByteLength : HidDefaultOutputReportByteLength;
}

// A failed opening leaves the device free and keeps the backend's error in LastError, so a later
// call may try again; a success clears LastError.
bool THidDevice::CheckOut() {
  if (!FPluggedIn || FCheckedOut) return false;
  int Error = 0;
  FHandle = FOwner.FBackend->Open(FInfo.Path, Error);
  if (!FHandle) {
    FLastError = Error;
    return false;
  }
  FLastError = 0;
  FCheckedOut = true;
  return true;
}

bool THidDevice::WriteFile(const QByteArray& Report) {
  // Checked before the handle is touched, so a device that was taken and then unplugged fails with
  // ENODEV without any write reaching the backend.
  if (!FCheckedOut || !FHandle || !FPluggedIn) {
    FLastError = ENODEV;
    return false;
  }
  // The handle returns 0 or an errno-style number, and that number becomes LastError.
  FLastError = FHandle->Write(Report);
  return FLastError == 0;
}

// Destroying the handle closes the device. The plugged-in flag is left alone, and freeing the
// object is left to Purge.
void THidDevice::Release() {
  FHandle.reset();
  FCheckedOut = false;
}

THidController::THidController(std::unique_ptr<IHidBackend> Backend) : FBackend(std::move(Backend)) {
  // The handler is set before the first Update. That Update is given no lists, so the devices
  // present at construction raise no OnArrival.
  FBackend->SetChangedHandler([this](const QString& RemovedPath) { DeviceChanged(RemovedPath); });
  Update(QString(), nullptr, nullptr);
}

THidController::~THidController() {
  // The handler is cleared first, so no notification reaches a controller being destroyed. Then
  // every handle is closed, including those of devices still taken.
  FBackend->SetChangedHandler({});
  for (auto& D : FDevices) D->Release();
}

void THidController::Update(const QString& RemovedPath, std::vector<THidDevice*>* Gone,
                            std::vector<THidDevice*>* Added) {
  // Devices are matched by path alone, and only among those still plugged in. For example, if a
  // taken device at /dev/hidraw0 leaves and a new one takes that node, the old object is marked
  // gone and a new object is made, so the holder's pointer never starts naming another board.
  const std::vector<THidDeviceInfo> Present = FBackend->Enumerate();
  std::set<QString> PresentPaths;
  for (const THidDeviceInfo& I : Present) PresentPaths.insert(I.Path);

  // A device the system says has left is gone even when a new one already took its node.
  for (auto& D : FDevices) {
    // Devices already unplugged are skipped, so each device is reported gone only once.
    if (!D->FPluggedIn) continue;
    if ((!RemovedPath.isEmpty() && D->Path() == RemovedPath) || !PresentPaths.count(D->Path())) {
      D->FPluggedIn = false;
      if (Gone) Gone->push_back(D.get());
    }
  }
  for (const THidDeviceInfo& I : Present) {
    const bool Known = std::any_of(FDevices.begin(), FDevices.end(),
                                   [&](const auto& D) { return D->FPluggedIn && D->Path() == I.Path; });
    if (Known) continue;
    // The constructor is private, so only the controller, a friend of THidDevice, makes devices.
    FDevices.emplace_back(new THidDevice(*this, I));
    if (Added) Added->push_back(FDevices.back().get());
  }
}

void THidController::Purge() {
  // While handlers run, no device is freed, so the pointers they were given stay valid. Taken
  // devices are kept until they are checked in.
  if (FDispatching > 0) return;
  std::erase_if(FDevices, [](const auto& D) { return !D->FPluggedIn && !D->FCheckedOut; });
}

void THidController::DeviceChanged(const QString& RemovedPath) {
  std::vector<THidDevice*> Gone, Added;
  Update(RemovedPath, &Gone, &Added);
  // The counter is raised only after Update. A CheckIn made from a handler then calls Purge, which
  // does nothing until the final Purge below.
  ++FDispatching;
  // The handlers may give devices back; none is freed before every handler has run.
  for (THidDevice* D : Gone) {
    if (D->FCheckedOut && OnDeviceUnplug) OnDeviceUnplug(D);
    if (OnRemoval) OnRemoval(D);
  }
  for (THidDevice* D : Added)
    if (OnArrival) OnArrival(D);
  if (OnDeviceChange) OnDeviceChange();
  --FDispatching;
  Purge();
}

// Positions follow the order in which devices were found. With A, B and C plugged in, B leaving
// makes C position 2.
std::vector<THidDevice*> THidController::PluggedDevices() const {
  std::vector<THidDevice*> Result;
  for (const auto& D : FDevices)
    if (D->FPluggedIn) Result.push_back(D.get());
  return Result;
}

void THidController::Enumerate(const std::function<bool(THidDevice*, int)>& Handler) {
  // Update runs without lists, so no events are raised. Purge runs before the list is taken, and
  // the raised counter keeps Handler's own CheckIn calls from freeing anything during the loop.
  Update(QString(), nullptr, nullptr);
  Purge();
  const std::vector<THidDevice*> Devices = PluggedDevices();
  ++FDispatching;
  for (size_t I = 0; I < Devices.size(); ++I)
    if (!Handler(Devices[I], static_cast<int>(I) + 1)) break;
  --FDispatching;
  Purge();
}

THidDevice* THidController::CheckOutByID(uint16_t VendorID, uint16_t ProductID,
                                         const std::function<bool(const THidDevice&)>& Accept) {
  for (THidDevice* D : PluggedDevices()) {
    if (D->FCheckedOut || D->VendorID() != VendorID || D->ProductID() != ProductID) continue;
    // Accept is asked only about free devices with matching IDs. A device that refuses to open is
    // passed over, and the next one is tried.
    if (Accept && !Accept(*D)) continue;
    if (D->CheckOut()) return D;
  }
  return nullptr;
}

THidDevice* THidController::CheckOutByIndex(int Index) {
  const std::vector<THidDevice*> Devices = PluggedDevices();
  // The index is 1-based. With two devices plugged in, 0 and 3 both give null.
  if (Index < 1 || Index > static_cast<int>(Devices.size())) return nullptr;
  THidDevice* D = Devices[Index - 1];
  return D->CheckOut() ? D : nullptr;
}

void THidController::CheckIn(THidDevice*& Device) {
  if (!Device) return;
  Device->Release();
  // The caller's pointer is nulled before Purge may free an unplugged device, so it never dangles.
  Device = nullptr;
  Purge();
}
