// The HID layer: a backend interface over the system's HID devices, device objects and a controller.
// The backend is hidapi and libudev in the program, a fake in tests; the controller lists, hands out
// and takes back devices and tells its owner when devices arrive or leave.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// What the system says about one HID device; Path identifies it while it stays plugged in.
struct THidDeviceInfo {
  QString Path;
  uint16_t VendorID = 0;
  uint16_t ProductID = 0;
  QString ProductName;
  // Bytes of an output report, the report ID byte included; 0 when the backend cannot tell.
  int OutputReportByteLength = 0;
};

// An opened device. Closed when destroyed. No member throws.
class IHidHandle {
 public:
  virtual ~IHidHandle() = default;
  // Writes one output report, report ID first, and returns when it is done: 0 on success, else an
  // error number (errno style).
  virtual int Write(const QByteArray& Report) = 0;
};

// The system's HID devices. No member throws.
class IHidBackend {
 public:
  virtual ~IHidBackend() = default;
  // Every HID device present now. Lists only: opens nothing.
  virtual std::vector<THidDeviceInfo> Enumerate() = 0;
  // Opens the device at Path for writing; null with Error set (errno style) when it cannot be opened.
  virtual std::unique_ptr<IHidHandle> Open(const QString& Path, int& Error) = 0;
  // Calls Changed whenever the system's device list may have changed. RemovedPath names a device
  // known to have left (empty when unknown). Calls arrive on the thread that runs the event loop.
  using TChanged = std::function<void(const QString& RemovedPath)>;
  virtual void SetChangedHandler(TChanged Changed) = 0;
};

// The output report length used when the backend cannot tell it: report ID and 64 bytes.
constexpr int HidDefaultOutputReportByteLength = 65;

class THidController;

// One device known to the controller. The controller owns it; a device taken by the program stays
// valid, unplugged or not, until it is given back.
class THidDevice {
 public:
  const QString& Path() const { return FInfo.Path; }
  uint16_t VendorID() const { return FInfo.VendorID; }
  uint16_t ProductID() const { return FInfo.ProductID; }
  const QString& ProductName() const { return FInfo.ProductName; }
  // The declared output report length, or HidDefaultOutputReportByteLength when unknown.
  int OutputReportByteLength() const;
  bool IsPluggedIn() const { return FPluggedIn; }
  bool IsCheckedOut() const { return FCheckedOut; }
  // Takes this device: opens it. False when it is unplugged, already taken or cannot be opened (the
  // reason in LastError).
  bool CheckOut();
  // Writes one report; false on failure (the reason in LastError), or when not taken or unplugged.
  bool WriteFile(const QByteArray& Report);
  int LastError() const { return FLastError; }

 private:
  friend class THidController;
  THidDevice(THidController& Owner, THidDeviceInfo Info) : FOwner(Owner), FInfo(std::move(Info)) {}
  void Release();

  THidController& FOwner;
  THidDeviceInfo FInfo;
  bool FPluggedIn = true;
  bool FCheckedOut = false;
  int FLastError = 0;
  std::unique_ptr<IHidHandle> FHandle;
};

// The device controller. Events arrive on the event-loop thread, one change at a time: for each
// device gone, OnDeviceUnplug when it was taken, then OnRemoval; for each new device, OnArrival;
// then OnDeviceChange once.
class THidController {
 public:
  explicit THidController(std::unique_ptr<IHidBackend> Backend);
  ~THidController();
  THidController(const THidController&) = delete;
  THidController& operator=(const THidController&) = delete;

  std::function<void(THidDevice*)> OnArrival;
  std::function<void(THidDevice*)> OnRemoval;
  std::function<void(THidDevice*)> OnDeviceUnplug;
  std::function<void()> OnDeviceChange;

  // Reads the system's list again (without events), then calls Handler for each plugged-in device
  // with its position (1-based) while Handler returns true.
  void Enumerate(const std::function<bool(THidDevice*, int)>& Handler);
  // Takes the first free plugged-in device with these IDs that Accept (when given) agrees to and
  // can be opened. Null when there is none.
  THidDevice* CheckOutByID(uint16_t VendorID, uint16_t ProductID,
                           const std::function<bool(const THidDevice&)>& Accept = {});
  // Takes the plugged-in device at Index (1-based, the position Enumerate gives); null when there
  // is none there or it cannot be taken.
  THidDevice* CheckOutByIndex(int Index);
  // Gives Device back (closing it) and sets the reference to null. Nothing when already null.
  void CheckIn(THidDevice*& Device);

  // Handles a change notification: the same as the backend's handler does.
  void DeviceChanged(const QString& RemovedPath = QString());
  // Devices held in memory, plugged in or not (for tests).
  int DeviceCount() const { return static_cast<int>(FDevices.size()); }
  // Plugged-in devices in position order.
  std::vector<THidDevice*> PluggedDevices() const;
  IHidBackend& Backend() { return *FBackend; }

 private:
  friend class THidDevice;
  // Brings the list in line with the system: returns the devices gone and those new.
  void Update(const QString& RemovedPath, std::vector<THidDevice*>* Gone, std::vector<THidDevice*>* Added);
  // Frees the devices that are neither plugged in nor taken, unless an event is being dispatched.
  void Purge();

  std::unique_ptr<IHidBackend> FBackend;
  std::vector<std::unique_ptr<THidDevice>> FDevices;
  int FDispatching = 0;
};
