#include "uComLine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSerialPort>
#include <QStringList>
#include <vector>

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

#include "uUserPrefs.h"

namespace {

// A serial line on QSerialPort. QSerialPort takes a lock file and asks the kernel for exclusive
// use (TIOCEXCL), so a device that another program holds answers with a permission error.
class TSerialLine final : public IComLine {
 public:
  TComOpenResult Open(const QString& Device) override {
    if (Port.isOpen()) Port.close();
    Port.setPortName(Device);
    Port.setBaudRate(QSerialPort::Baud9600);
    Port.setDataBits(QSerialPort::Data8);
    Port.setParity(QSerialPort::NoParity);
    Port.setStopBits(QSerialPort::OneStop);
    Port.setFlowControl(QSerialPort::NoFlowControl);
    // Nothing is read from the board: bound what it may send.
    Port.setReadBufferSize(ComBufferSize);
    if (Port.open(QIODevice::ReadWrite)) return TComOpenResult::Opened;
    // Permission covers a denied access, a busy device (EBUSY) and a lock held by another program.
    const bool Busy = Port.error() == QSerialPort::PermissionError;
    Port.clearError();
    return Busy ? TComOpenResult::Busy : TComOpenResult::Failed;
  }

  void Close() override {
    if (Port.isOpen()) Port.close();
    Port.clearError();
  }

  bool IsOpen() const override { return Port.isOpen(); }

  bool SetRts(bool Level) override { return Checked(Port.isOpen() && Port.setRequestToSend(Level)); }
  bool SetDtr(bool Level) override { return Checked(Port.isOpen() && Port.setDataTerminalReady(Level)); }

  bool Write(const QByteArray& Bytes) override {
    if (!Port.isOpen()) return false;
    if (Port.write(Bytes) != Bytes.size()) return Checked(false);
    Port.flush();  // to the driver now; what it cannot take yet goes out as the line frees
    return true;
  }

  qint64 BytesQueued() override {
    if (!Port.isOpen()) return 0;
    qint64 Queued = Port.bytesToWrite();
    int InDriver = 0;
    if (::ioctl(Port.handle(), TIOCOUTQ, &InDriver) == 0 && InDriver > 0) Queued += InDriver;
    return Queued;
  }

 private:
  bool Checked(bool Ok) {
    if (!Ok) Port.clearError();
    return Ok;
  }

  QSerialPort Port;
};

TComLineFactory& LineFactory() {
  static TComLineFactory Factory;
  return Factory;
}

TComDeviceResolver& DeviceResolver() {
  static TComDeviceResolver Resolver;
  return Resolver;
}

QString& ConsoleListFile() {
  static QString Path;
  return Path;
}

const QString SystemConsoleList = QStringLiteral("/sys/class/tty/console/active");

// Paths that name the console: the two fixed aliases and the devices of the console list.
QStringList ConsolePaths() {
  QStringList Paths{QStringLiteral("/dev/console"), QStringLiteral("/dev/tty")};
  QFile List(ConsoleListFile().isEmpty() ? SystemConsoleList : ConsoleListFile());
  if (List.open(QIODevice::ReadOnly | QIODevice::Text)) {
    const QStringList Names = QString::fromLocal8Bit(List.readAll()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& Name : Names) Paths << QStringLiteral("/dev/") + Name;
  }
  return Paths;
}

bool CharDeviceNumber(const QString& Path, dev_t& Number) {
  struct stat St {};
  if (::stat(QFile::encodeName(Path).constData(), &St) != 0 || !S_ISCHR(St.st_mode)) return false;
  Number = St.st_rdev;
  return true;
}

}  // namespace

void Com_SetLineFactory(TComLineFactory Factory) { LineFactory() = std::move(Factory); }

std::unique_ptr<IComLine> Com_NewLine() {
  return LineFactory() ? LineFactory()() : Com_NewSerialLine();
}

std::unique_ptr<IComLine> Com_NewSerialLine() { return std::make_unique<TSerialLine>(); }

QString Com_DefaultDeviceName(int N) {
  if (N < 1) return QString();
  const QString Named = Prefs_ReadComDevice(N).trimmed();
  return Named.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(N - 1) : Named;
}

void Com_SetDeviceResolver(TComDeviceResolver Resolver) { DeviceResolver() = std::move(Resolver); }

QString Com_DeviceName(int N) {
  if (DeviceResolver()) return DeviceResolver()(N);
  return Com_DefaultDeviceName(N);
}

bool Com_IsConsole(const QString& Device) {
  if (Device.isEmpty()) return false;
  const QString Clean = QDir::cleanPath(Device);
  dev_t Number = 0;
  const bool IsDevice = CharDeviceNumber(Clean, Number);
  for (const QString& Path : ConsolePaths()) {
    if (QDir::cleanPath(Path) == Clean) return true;
    dev_t ConsoleNumber = 0;
    if (IsDevice && CharDeviceNumber(Path, ConsoleNumber) && ConsoleNumber == Number) return true;
  }
  return false;
}

void Com_SetConsoleListFile(const QString& Path) { ConsoleListFile() = Path; }

QString Com_UsableDevice(int N) {
  const QString Device = Com_DeviceName(N);
  if (Device.isEmpty() || Com_IsConsole(Device)) return QString();
  return Device;
}
