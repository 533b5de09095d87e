// USB HID output: the board held, the output report, and the handlers of the device controller.
#include "uUsb.h"

#include <QCoreApplication>
#include <QSet>

#include "uUserInterface.h"
#include "uDebug.h"
#include "uHidApi.h"
#include "uOutputStatus.h"
#include "uRes.h"
#include "uUserPrefs.h"

THidDevice* MyHidDev = nullptr;
TUsbOutReport UsbOutReport{};

namespace {

std::unique_ptr<THidController> Controller;
bool Scanning = false;        // a rescan runs: the status reads "not detected" meanwhile
bool ScanAgain = false;       // a rescan was asked for while one ran
bool AccessDenied = false;    // a matching board is plugged in but could not be opened
bool WriteFailLogged = false; // the failed write of this plug-in is already in the log
bool FirstShowDone = false;
bool Released = false;        // the window has closed: no rescan makes a new controller
QSet<QString> DeniedLogged;   // the device nodes whose refusal is already in the log

void MakeController(std::unique_ptr<IHidBackend> Backend) {
  Controller = std::make_unique<THidController>(std::move(Backend));
  Controller->OnArrival = HidCtl1Arrival;
  Controller->OnRemoval = HidCtl1Removal;
  Controller->OnDeviceUnplug = HidCtl1DeviceUnplug;
  // A plug or unplug is an event of its own; the device-change handler ends each one.
  Controller->OnDeviceChange = [] { App_OnEvent(HidCtl1DeviceChange); };
}

// Gives the held board back and forgets it.
void GiveBack() {
  if (!MyHidDev) return;
  const QString Path = MyHidDev->Path();
  if (Controller) Controller->CheckIn(MyHidDev);
  MyHidDev = nullptr;
  if (UserPrefs.DebugOn) Debug_Write(rsFmtUsbReleased.arg(Path));
}

// Called after a matching Device was asked for: notes it taken, or refused.
void NoteTakeResult(THidDevice* Device) {
  if (MyHidDev) {
    AccessDenied = false;
    WriteFailLogged = false;
    DeniedLogged.clear();
    if (UserPrefs.DebugOn) Debug_Write(rsFmtUsbTaken.arg(MyHidDev->Path()));
    return;
  }
  AccessDenied = true;
  if (!DeniedLogged.contains(Device->Path())) {
    DeniedLogged.insert(Device->Path());
    if (UserPrefs.DebugOn)
      Debug_Write(rsFmtUsbNotAccessible.arg(rsUsbNotAccessible, Device->Path()).arg(Device->LastError()));
  }
}

// Takes the first free matching board that opens, logging those refused.
void TakeFirstOurs() {
  if (MyHidDev) return;
  for (THidDevice* D : HidCtl1().PluggedDevices()) {
    if (D->IsCheckedOut() || !Usb_IsOurDevice(*D)) continue;
    if (D->CheckOut()) MyHidDev = D;
    NoteTakeResult(D);
    if (MyHidDev) return;
  }
}

// A held board the controller knows to be gone is given back.
void DropUnplugged() {
  if (MyHidDev && !MyHidDev->IsPluggedIn()) GiveBack();
}

void UpdateStatus() {
  OutputStatus.UsbDetected = MyHidDev != nullptr;
  if (MyHidDev) {
    AccessDenied = false;
    return;
  }
  bool Seen = false;
  if (Controller)
    for (THidDevice* D : Controller->PluggedDevices()) Seen = Seen || Usb_IsOurDevice(*D);
  AccessDenied = Seen;
  if (!Seen) DeniedLogged.clear();
}

}  // namespace

THidController& HidCtl1() {
  if (!Controller) MakeController(Hid_NewSystemBackend());
  return *Controller;
}

void Usb_SetBackend(std::unique_ptr<IHidBackend> Backend) {
  GiveBack();
  Controller.reset();
  if (Backend) MakeController(std::move(Backend));
  Usb_ResetState();
}

bool Usb_IsOurDevice(uint16_t VendorID, uint16_t ProductID, const QString& ProductName) {
  if (VendorID != UsbVendorID || ProductID != UsbProductID) return false;
  QString Name = ProductName;
  for (QChar& C : Name)
    if (C >= QLatin1Char('A') && C <= QLatin1Char('Z')) C = QChar(C.unicode() + ('a' - 'A'));
  return Name.contains(rsUsbMakerWord);
}

bool Usb_IsOurDevice(const THidDevice& Device) {
  return Usb_IsOurDevice(Device.VendorID(), Device.ProductID(), Device.ProductName());
}

void Usb_FillReport(TUsbOutReport& Report, const TFigure& Figure) {
  for (int G = 1; G <= 4; ++G) {
    uint8_t Byte = 0;
    for (int J = 0; J < 8; ++J)
      if (Figure.Outs[8 * G - 7 + J]) Byte |= static_cast<uint8_t>(1u << J);
    Report[G + 1] = Byte;
  }
}

QByteArray Usb_ReportBytes(const TUsbOutReport& Report, int Length) {
  QByteArray Bytes(std::max(Length, 0), '\0');
  const int Copied = std::min(Length, UsbOutReportSize);
  for (int I = 0; I < Copied; ++I) Bytes[I] = static_cast<char>(Report[I]);
  return Bytes;
}

void Usb_WriteFigure(TFigure Figure) {
  if (!OutputStatus.UsbDetected || !MyHidDev) return;
  Usb_FillReport(UsbOutReport, Figure);
  if (MyHidDev->WriteFile(Usb_ReportBytes(UsbOutReport, MyHidDev->OutputReportByteLength()))) return;
  // Playback goes on; the log gets one line per plug-in, not one per frame.
  if (WriteFailLogged) return;
  WriteFailLogged = true;
  HidCtl1DeviceDataError(MyHidDev, MyHidDev->LastError());
}

void TUsbWriter::Write(const TFigure& Frame, TOutType Type) {
  (void)Type;
  Usb_WriteFigure(Frame);
}

void TUsbWriter::Done() { Usb_Release(); }

void Usb_Reset() { Usb_ResetState(); }

void Usb_ResetState() {
  GiveBack();
  OutputStatus.UsbDetected = false;
  OutputStatus.UsbScanning = false;
  UsbOutReport.fill(0);
  Scanning = ScanAgain = false;
  AccessDenied = WriteFailLogged = FirstShowDone = Released = false;
  DeniedLogged.clear();
}

void Usb_Rescan(bool ProcessEvents) {
  if (Released) return;
  if (Scanning) {
    // Asked again from an event handled meanwhile: the running rescan goes round once more.
    ScanAgain = true;
    return;
  }
  Scanning = true;
  OutputStatus.UsbScanning = true;
  if (ProcessEvents) {
    QCoreApplication::processEvents();
    if (Released) {
      // The window closed meanwhile.
      Scanning = false;
      OutputStatus.UsbScanning = false;
      return;
    }
  }
  do {
    ScanAgain = false;
    DropUnplugged();
    HidCtl1().Enumerate(HidCtl1Enumerate);
    DropUnplugged();
    TakeFirstOurs();
  } while (ScanAgain);
  Scanning = false;
  OutputStatus.UsbScanning = false;
  UpdateStatus();
}

void Usb_FirstShow() {
  if (FirstShowDone) return;
  FirstShowDone = true;
  Usb_Rescan(true);
  HidCtl1DeviceChange();
}

void Usb_ActHidEnumerate() { Usb_Rescan(false); }

void Usb_Release() {
  GiveBack();
  Controller.reset();
  Released = true;
  OutputStatus.UsbDetected = false;
  OutputStatus.UsbScanning = false;
  AccessDenied = false;
}

QString Usb_StatusText() {
  if (Scanning) return rsUsbNotDetected;
  if (OutputStatus.UsbDetected) return rsUsbDetected;
  return AccessDenied ? rsUsbNotAccessible : rsUsbNotDetected;
}

bool Usb_AccessDenied() { return AccessDenied; }

bool HidCtl1Enumerate(THidDevice* Device, int Index) {
  if (!MyHidDev && Usb_IsOurDevice(*Device)) {
    MyHidDev = HidCtl1().CheckOutByIndex(Index);
    NoteTakeResult(Device);
  }
  OutputStatus.UsbDetected = MyHidDev != nullptr;
  return true;
}

void HidCtl1Arrival(THidDevice* Device) {
  if (!MyHidDev && Usb_IsOurDevice(*Device)) {
    if (Device->CheckOut()) MyHidDev = Device;
    NoteTakeResult(Device);
  }
  TakeFirstOurs();
  OutputStatus.UsbDetected = MyHidDev != nullptr;
  Usb_Rescan(false);
}

void HidCtl1DeviceChange() {
  // A board still plugged in is kept; one gone is given back; the rescan takes one when none is held.
  DropUnplugged();
  Usb_Rescan(false);
}

void HidCtl1DeviceUnplug(THidDevice* Device) {
  (void)Device;
  if (!MyHidDev || MyHidDev->IsPluggedIn()) return;
  GiveBack();
  OutputStatus.UsbDetected = false;
}

void HidCtl1Removal(THidDevice* Device) { HidCtl1DeviceUnplug(Device); }

void HidCtl1DeviceDataError(THidDevice* Device, int Error) {
  const QString Text = rsFmtHidError.arg(Device ? Device->ProductName() : QString()).arg(Error);
  if (UserPrefs.DebugOn) Debug_Write(Text);
}
