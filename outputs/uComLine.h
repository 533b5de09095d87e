// The serial line under the port objects: the COM device map, the console guard, the line interface.
// The interface is a small one over the device itself (QSerialPort in the program, fakes in tests).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// Size of the output and input buffers of a serial line, in bytes.
constexpr int ComBufferSize = 4096;

enum class TComOpenResult {
  Opened,  // the device is open, 9600 baud, 8N1, no flow control, for this program alone
  Busy,    // it exists but another program holds it, it is locked or access is denied
  Failed,  // missing, not a serial device, or any other failure
};

// One serial line. No member throws; failures are reported by the results.
class IComLine {
 public:
  virtual ~IComLine() = default;
  // Opens Device exclusively at 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
  virtual TComOpenResult Open(const QString& Device) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Modem lines; false when the device refuses them (a pseudo-terminal has none) or is closed.
  virtual bool SetRts(bool Level) = 0;
  virtual bool SetDtr(bool Level) = 0;
  // Queues the bytes and hands them to the driver at once, without waiting for the wire.
  virtual bool Write(const QByteArray& Bytes) = 0;
  // Bytes not yet on the wire: those still in the program's buffer and in the driver's output
  // queue. 0 when closed.
  virtual qint64 BytesQueued() = 0;
  // True once the device failed while open (removed, or a write refused); the line has then closed
  // itself. Cleared by the next opening.
  virtual bool Failed() const { return false; }
  // Called on the user-interface thread when the line fails by itself, between calls (the device
  // went away while nothing was being written).
  void SetOnFailed(std::function<void()> Handler) { OnFailed = std::move(Handler); }

 protected:
  std::function<void()> OnFailed;
};

using TComLineFactory = std::function<std::unique_ptr<IComLine>()>;
// Test hook: the lines made from now on come from Factory; an empty factory restores QSerialPort.
void Com_SetLineFactory(TComLineFactory Factory);
// A line of the current factory.
std::unique_ptr<IComLine> Com_NewLine();
// A line on QSerialPort, whatever the factory.
std::unique_ptr<IComLine> Com_NewSerialLine();

// COM n is /dev/ttyS(n-1) unless section "ComDevices" of the preferences file names another device
// for it ("COM1" .. "COM16"). Empty for n below 1.
QString Com_DefaultDeviceName(int N);

using TComDeviceResolver = std::function<QString(int N)>;
// Test hook: COM numbers are resolved by Resolver from now on (an empty text means no device); an
// empty resolver restores the default mapping.
void Com_SetDeviceResolver(TComDeviceResolver Resolver);
QString Com_DeviceName(int N);

// True when Device is the system console: /dev/console, /dev/tty, or one of the devices named in
// the console list (/sys/class/tty/console/active, names relative to /dev), compared by device
// number so that another path to the same device is caught too. Only file status is read.
bool Com_IsConsole(const QString& Device);
// Test hook: reads the console list from Path instead; empty restores the system's list.
void Com_SetConsoleListFile(const QString& Path);

// True when the system lists Device as a serial port, learnt from file status and sysfs alone: the
// device is never opened (an opening raises DTR and RTS, which resets many boards). Device must be a
// character device; a legacy UART name (ttyS<n>) counts only when sysfs gives it a UART type, since
// the kernel makes those nodes whether a UART answers or not.
bool Com_DeviceListed(const QString& Device);
// Test hook: sysfs is read under Root instead of /sys; empty restores /sys.
void Com_SetSysRoot(const QString& Root);

// The device of COM n that may be opened: empty when there is none or when it is the console,
// which relay frames never reach.
QString Com_UsableDevice(int N);
