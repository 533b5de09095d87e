// The ppdev backend: parallel ports found by base address, claimed, and written with PPWDATA/PPWCONTROL.
#include "uPortIOPpdev.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The first number of a base-addr file ("888\t1912"), decimal, or hexadecimal with "0x".
bool ReadBaseAddress(const QString& FileName, uint16_t& Base) {
  // Reads at most 256 bytes and takes the text before the first whitespace: "888\t1912" gives 888
  // (0x378), "0x378" gives the same, and text that does not parse or exceeds 0xFFFF makes the
  // caller skip the port.
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly)) return false;
  const QString Text = QString::fromLatin1(File.read(256)).trimmed();
  const QString First = Text.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
  bool Ok = false;
  const uint Value = First.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? First.mid(2).toUInt(&Ok, 16)
                                                                                 : First.toUInt(&Ok, 10);
  if (!Ok || Value > 0xFFFF) return false;
  Base = static_cast<uint16_t>(Value);
  return true;
}

// The default ioctl forwards to the system call, whose -1 result with errno set is what Call turns
// into an exception.
int SystemIoctl(int Fd, unsigned long Request, void* Arg) { return ::ioctl(Fd, Request, Arg); }

}  // namespace

std::vector<TPpdevPort> Ppdev_Discover(const QString& DevRoot, const QString& ProcRoot) {
  static const QRegularExpression PortName(QStringLiteral("^parport(\\d+)$"));
  const QDir Dir(ProcRoot + QStringLiteral("/sys/dev/parport"));
  std::vector<std::pair<uint, TPpdevPort>> Found;
  // Only directories named parportN count; each needs a readable base-addr, but the device path is
  // built without checking that it exists.
  for (const QString& Name : Dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QRegularExpressionMatch Match = PortName.match(Name);
    if (!Match.hasMatch()) continue;
    TPpdevPort Port;
    if (!ReadBaseAddress(Dir.filePath(Name + QStringLiteral("/base-addr")), Port.Base)) continue;
    Port.Device = DevRoot + QLatin1Char('/') + Name;
    Found.emplace_back(Match.captured(1).toUInt(), Port);
  }
  // Sorted by the numeric N, so parport2 comes before parport10 whatever order the directory
  // listing gave.
  std::sort(Found.begin(), Found.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  std::vector<TPpdevPort> Ports;
  for (const auto& Entry : Found) Ports.push_back(Entry.second);
  return Ports;
}

TPortIOPpdev::TPortIOPpdev(const QString& DevRoot, const QString& ProcRoot, TPpdevIoctl Ioctl)
    : FIoctl(Ioctl ? std::move(Ioctl) : TPpdevIoctl(SystemIoctl)) {
  for (const TPpdevPort& Port : Ppdev_Discover(DevRoot, ProcRoot)) {
    // When two ports report the same base, the one with the lower N is kept and the other is never
    // opened, so each address maps to one handle.
    const bool Duplicate = std::any_of(FPorts.begin(), FPorts.end(),
                                       [&](const TOpenPort& Open) { return Open.Port.Base == Port.Base; });
    if (Duplicate) continue;
    const int Fd = ::open(QFile::encodeName(Port.Device).constData(), O_RDWR | O_CLOEXEC);
    // A device that cannot be opened is dropped; Ready is true only while at least one handle was
    // kept.
    if (Fd >= 0) FPorts.push_back({Port, Fd, false});
  }
}

TPortIOPpdev::~TPortIOPpdev() {
  // Claims are released while the handles are still open, and only then is each handle closed.
  StopDriver();
  for (const TOpenPort& Port : FPorts) ::close(Port.Fd);
}

void TPortIOPpdev::Call(TOpenPort& Port, unsigned long Request, void* Arg, const char* What) {
  if (FIoctl(Port.Fd, Request, Arg) >= 0) return;
  // errno is read at once, before building the message can change it; with an injected ioctl it is
  // whatever the hook left.
  const int Error = errno;
  throw std::system_error(Error, std::generic_category(),
                          std::string(What) + " " + QFile::encodeName(Port.Port.Device).toStdString());
}

void TPortIOPpdev::StartDriver() {
  std::exception_ptr Failure;
  // Every unclaimed port is tried even after a failure, so one refusal does not leave the rest
  // unclaimed; only the first failure is rethrown, after the loop.
  for (TOpenPort& Port : FPorts) {
    if (Port.Claimed) continue;
    try {
      Call(Port, PPCLAIM, nullptr, "PPCLAIM");
      Port.Claimed = true;
    } catch (...) {
      if (!Failure) Failure = std::current_exception();
    }
  }
  if (Failure) std::rethrow_exception(Failure);
}

void TPortIOPpdev::StopDriver() {
  for (TOpenPort& Port : FPorts) {
    if (!Port.Claimed) continue;
    // The result is not checked: the port is marked unclaimed whatever the kernel answers.
    FIoctl(Port.Fd, PPRELEASE, nullptr);
    Port.Claimed = false;
  }
}

void TPortIOPpdev::WritePort(uint16_t Address, uint8_t Width, uint32_t Value) {
  if (!Ready()) return;
  if (Width != 0) throw std::invalid_argument("ppdev writes single bytes only");
  TOpenPort* Target = nullptr;
  unsigned long Request = 0;
  // The data register is the base and the control register is base + 2: with base 0x378, 0x378
  // goes through PPWDATA and 0x37A through PPWCONTROL, while 0x379 matches no port and throws. The
  // first matching port in discovery order wins.
  for (TOpenPort& Port : FPorts) {
    if (Address == Port.Port.Base) {
      Request = PPWDATA;
    } else if (Address == Port.Port.Base + 2) {
      Request = PPWCONTROL;
    } else {
      continue;
    }
    Target = &Port;
    break;
  }
  if (!Target) throw std::runtime_error("no parallel port has the address " + std::to_string(Address));
  // Only the low byte of Value is written; for 0x1FF the register receives 0xFF.
  unsigned char Byte = static_cast<unsigned char>(Value);
  const char* What = Request == PPWDATA ? "PPWDATA" : "PPWCONTROL";
  // A port the driver has not claimed is claimed for this one write.
  const bool Borrowed = !Target->Claimed;
  // If this claim throws, nothing was claimed, so the exception leaves without a release.
  if (Borrowed) Call(*Target, PPCLAIM, nullptr, "PPCLAIM");
  try {
    Call(*Target, Request, &Byte, What);
  } catch (...) {
    // Released before rethrowing, so a failed write does not leave the borrowed claim held.
    if (Borrowed) FIoctl(Target->Fd, PPRELEASE, nullptr);
    throw;
  }
  if (Borrowed) FIoctl(Target->Fd, PPRELEASE, nullptr);
}

// Matches the base address only; a claim WritePort makes for one write is released before it
// returns, so it never shows here.
bool TPortIOPpdev::Claimed(uint16_t Address) const {
  return std::any_of(FPorts.begin(), FPorts.end(),
                     [&](const TOpenPort& Port) { return Port.Claimed && Port.Port.Base == Address; });
}

std::vector<TPpdevPort> TPortIOPpdev::Ports() const {
  std::vector<TPpdevPort> Result;
  for (const TOpenPort& Port : FPorts) Result.push_back(Port.Port);
  return Result;
}
