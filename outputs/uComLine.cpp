// The serial line: QSerialPort behind the line interface, the COM device map and the console guard.
#include "uComLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>
#include <QStringList>
#include <vector>

#include <cerrno>

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

#include "uUserPrefs.h"

namespace {

// A serial line on QSerialPort. QSerialPort takes a lock file and asks the kernel for exclusive
// use (TIOCEXCL), so a device that another program holds answers with a permission error.
class TSerialLine final : public IComLine {
 public:
  TSerialLine() {
    // A device that goes away (adapter pulled, other end of a pseudo-terminal closed) keeps its
    // descriptor readable for ever: close it at once so that nothing spins on it.
    // A hung-up terminal reads as end of file, which QSerialPort reports as a read error, again and
    // again.
    QObject::connect(&Port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError Error) {
      if (!Port.isOpen()) return;
      const bool Gone = Error == QSerialPort::ResourceError || Error == QSerialPort::WriteError ||
                        (Error == QSerialPort::ReadError && HungUp());
      if (!Gone) return;
      FFailed = true;
      Port.close();
      if (OnFailed) OnFailed();
    });
  }

  TComOpenResult Open(const QString& Device) override {
    FFailed = false;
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
  bool Failed() const override { return FFailed; }

  bool SetRts(bool Level) override { return Checked(Port.isOpen() && Port.setRequestToSend(Level)); }
  bool SetDtr(bool Level) override { return Checked(Port.isOpen() && Port.setDataTerminalReady(Level)); }

  bool Write(const QByteArray& Bytes) override {
    if (!Port.isOpen()) return false;
    if (Port.write(Bytes) != Bytes.size()) return Fail();
    // To the driver now; what it cannot take yet goes out as the line frees. A refusal here is a
    // device that is gone.
    if (!Port.flush() && Port.error() != QSerialPort::NoError) return Fail();
    return Port.isOpen();
  }

  qint64 BytesQueued() override {
    if (!Port.isOpen()) return 0;
    if (HungUp()) {
      Fail();
      return 0;
    }
    qint64 Queued = Port.bytesToWrite();
    int InDriver = 0;
    if (::ioctl(Port.handle(), TIOCOUTQ, &InDriver) == 0 && InDriver > 0) Queued += InDriver;
    return Queued;
  }

 private:
  // The kernel answers every request on a terminal that has hung up (device removed, other end
  // of a pseudo-terminal closed) with an I/O error.
  bool HungUp() {
    int Queued = 0;
    return ::ioctl(Port.handle(), TIOCOUTQ, &Queued) != 0 && errno == EIO;
  }

  bool Checked(bool Ok) {
    if (!Ok) Port.clearError();
    return Ok;
  }

  bool Fail() {
    FFailed = true;
    if (Port.isOpen()) Port.close();
    Port.clearError();
    return false;
  }

  QSerialPort Port;
  bool FFailed = false;
};

TComLineFactory& LineFactory() {
  static TComLineFactory Factory;
  return Factory;
}

TComDeviceResolver& DeviceResolver() {
  static TComDeviceResolver Resolver;
  return Resolver;
}

QString& SysRoot() {
  static QString Root;
  return Root;
}

QString& ConsoleListFile() {
  static QString Path;
  return Path;
}

const QString SystemConsoleList = QStringLiteral("/sys/class/tty/console/active");
const QRegularExpression LegacyUartName(QStringLiteral("^ttyS\\d+$"));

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

void Com_SetSysRoot(const QString& Root) { SysRoot() = Root; }

bool Com_DeviceListed(const QString& Device) {
  if (Device.isEmpty()) return false;
  dev_t Number = 0;
  if (!CharDeviceNumber(Device, Number)) return false;
  // The name given, or the one a link leads to, tells a legacy UART.
  QString Name = QFileInfo(Device).fileName();
  if (!LegacyUartName.match(Name).hasMatch()) Name = QFileInfo(QFileInfo(Device).canonicalFilePath()).fileName();
  if (!LegacyUartName.match(Name).hasMatch()) return true;
  // serial_core's "type" attribute: 0 (PORT_UNKNOWN) when no UART was found at the port.
  QFile Type((SysRoot().isEmpty() ? QStringLiteral("/sys") : SysRoot()) + QStringLiteral("/class/tty/") + Name +
             QStringLiteral("/type"));
  if (!Type.open(QIODevice::ReadOnly)) return false;
  bool Ok = false;
  const int Value = QString::fromLatin1(Type.read(32)).trimmed().toInt(&Ok);
  return Ok && Value != 0;
}
