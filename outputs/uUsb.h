// USB HID output: the interface board recognised, held while plugged in, each frame one output report.
// The board is recognised among the HID devices by its IDs and product name.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "uHid.h"
#include "uOutputWriter.h"
#include "uProgs.h"

constexpr uint16_t UsbVendorID = 0x1234;
constexpr uint16_t UsbProductID = 1;
// The report buffer: report ID 0, a zero byte, outputs 1-8, 9-16, 17-24, 25-32, then zeros.
constexpr int UsbOutReportSize = 65;
using TUsbOutReport = std::array<uint8_t, UsbOutReportSize>;

// The board the program holds, or null. Writes need it and OutputStatus.UsbDetected.
extern THidDevice* MyHidDev;
extern TUsbOutReport UsbOutReport;

// The device controller; made on first use with the system's devices unless a test gave a backend.
THidController& HidCtl1();
// Test hook: gives back the board held and puts a controller over Backend in place (null: the
// system's devices at the next use). The USB state is reset as at start-up.
void Usb_SetBackend(std::unique_ptr<IHidBackend> Backend);

// Vendor 0x1234, product 1, and a product name holding "kelvora" once its letters A to Z are
// lowered (no other character is changed, so accented spellings do not match).
bool Usb_IsOurDevice(uint16_t VendorID, uint16_t ProductID, const QString& ProductName);
bool Usb_IsOurDevice(const THidDevice& Device);

// Bytes 2 to 5 of Report from the figure's outputs, the lowest output of each group as bit 0.
void Usb_FillReport(TUsbOutReport& Report, const TFigure& Figure);
// The bytes written to a board declaring Length bytes per output report: the buffer cut to Length,
// or extended with zeros to it.
QByteArray Usb_ReportBytes(const TUsbOutReport& Report, int Length);

// Writes the figure as it is given to the board held; nothing without one. A failed write does not
// stop anything; it is logged once per plug-in.
void Usb_WriteFigure(TFigure Figure);

// The USB writer: each frame to the board held (Usb_WriteFigure); at process end the board is given
// back and the device monitor stopped (Usb_Release).
class TUsbWriter final : public IOutputWriter {
 public:
  void Write(const TFigure& Frame, TOutType Type) override;
  void Done() override;
};
// Start-up: nothing detected, the report zeroed, any board held given back.
void Usb_Reset();
// The worker of Usb_Reset.
void Usb_ResetState();
// Shows "not detected", processes pending events when asked, then lists the devices and takes a
// matching board when none is held. OutputStatus.UsbDetected follows.
void Usb_Rescan(bool ProcessEvents);
// The main window's first showing: a rescan with pending events processed first, then the
// device-change handling. Later calls do nothing until the next Usb_Reset.
void Usb_FirstShow();
// The window's "USB/HID -> Relancer énumération" command.
void Usb_ActHidEnumerate();
// The window's closing: the board is given back and the device monitor stopped.
void Usb_Release();

// The status text shown by the options dialog: detected, detected but not accessible (rights of the
// device node), or not detected.
QString Usb_StatusText();
// True when a matching board is plugged in but could not be opened.
bool Usb_AccessDenied();

// Handlers of the controller's events.
bool HidCtl1Enumerate(THidDevice* Device, int Index);
void HidCtl1Arrival(THidDevice* Device);
void HidCtl1DeviceChange();
void HidCtl1DeviceUnplug(THidDevice* Device);
void HidCtl1Removal(THidDevice* Device);
// "HID Error: " with the product name and the error number, to the debug log when DebugOn.
void HidCtl1DeviceDataError(THidDevice* Device, int Error);
