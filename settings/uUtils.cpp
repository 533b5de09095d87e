// Shared small functions: the wait, the tick counter, the desktop "open" call, number and bit-string conversions.
#include "uUtils.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <climits>

#include <unistd.h>

namespace {

std::atomic<uint32_t> TickOffset{0};

const QElapsedTimer& TickClock() {
  static const QElapsedTimer Clock = [] {
    QElapsedTimer T;
    T.start();
    return T;
  }();
  return Clock;
}

// Milliseconds still to wait so that more than Ms have passed since Start.
uint32_t RemainingMs(uint32_t Start, uint32_t Ms) {
  const uint32_t Elapsed = GetTickCount32() - Start;
  if (Elapsed > Ms) return 0;
  return Ms - Elapsed + 1;  // never 0: Elapsed <= Ms
}

// Runs an event loop that a precise single-shot timer ends after Ms milliseconds.
void WaitInEventLoop(uint32_t Ms) {
  QEventLoop Loop;
  QTimer Timer;
  Timer.setSingleShot(true);
  Timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Timer, &QTimer::timeout, &Loop, &QEventLoop::quit);
  Timer.start(static_cast<int>(std::min<uint32_t>(Ms, INT_MAX)));
  Loop.exec();
}

}  // namespace

uint32_t GetTickCount32() {
  return static_cast<uint32_t>(TickClock().elapsed()) + TickOffset.load(std::memory_order_relaxed);
}

void Utils_SetTickCountOffset(uint32_t Offset) { TickOffset.store(Offset, std::memory_order_relaxed); }

void Delay(uint32_t Ms, bool ProcessEvents) {
  const uint32_t Start = GetTickCount32();
  // An event loop needs the application object; without one the wait sleeps.
  const bool UseLoop = ProcessEvents && QCoreApplication::instance();
  if (ProcessEvents) QCoreApplication::processEvents(QEventLoop::AllEvents);
  for (uint32_t Left = RemainingMs(Start, Ms); Left > 0; Left = RemainingMs(Start, Ms)) {
    if (UseLoop)
      WaitInEventLoop(Left);
    else
      QThread::msleep(Left);
  }
}

int32_t IfThenInt(bool Condition, int32_t IfTrue, int32_t IfFalse) { return Condition ? IfTrue : IfFalse; }

QString IfThenStr(bool Condition, const QString& IfTrue, const QString& IfFalse) {
  return Condition ? IfTrue : IfFalse;
}

void ShellOpen(const QString& FileName) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(FileName).absoluteFilePath()));
}

bool Utils_CanWriteFile(const QString& FileName) {
  QFileInfo File(FileName);
  if (File.exists() && File.isSymLink()) File = QFileInfo(File.canonicalFilePath());
  const QFileInfo Folder(File.absolutePath());
  if (!Folder.isDir()) return false;
  // Mode bits count even for a privileged user, who could otherwise write anywhere.
  if (!(Folder.permissions() & QFileDevice::WriteOwner)) return false;
  if (::access(QFile::encodeName(Folder.absoluteFilePath()).constData(), W_OK | X_OK) != 0) return false;
  if (!File.exists()) return true;
  if (File.isDir() || !(File.permissions() & QFileDevice::WriteOwner)) return false;
  return ::access(QFile::encodeName(File.absoluteFilePath()).constData(), W_OK) == 0;
}

QString PadStr(const QString& Text, const QString& Side, QChar Fill, uint16_t Width) {
  if (Text.size() == Width) return Text;
  if (Text.size() > Width) return Text.left(Width);
  const QString Pad(Width - Text.size(), Fill);
  const QChar S = Side.isEmpty() ? QChar() : Side.at(0).toUpper();
  if (S == QLatin1Char('L')) return Pad + Text;
  if (S == QLatin1Char('R')) return Text + Pad;
  return Text;
}

QString ByteToBinStr(uint8_t Value, uint8_t Count) {
  QString Bits(Count, QLatin1Char('0'));
  for (int Bit = 0; Bit < Count && Bit < 8; ++Bit)
    if (Value & (1u << Bit)) Bits[Count - 1 - Bit] = QLatin1Char('1');
  return Bits;
}

namespace {

// Reads a bit string of Width characters (padded or cut as PadStr does), last character bit 0.
uint32_t BinStrToValue(const QString& Bits, uint16_t Width) {
  const QString B = Bits.size() == Width ? Bits : PadStr(Bits, QStringLiteral("Left"), QLatin1Char('0'), Width);
  uint32_t Value = 0;
  uint32_t Weight = 1;
  for (qsizetype I = Width - 1; I >= 0; --I, Weight <<= 1)
    if (B.at(I) == QLatin1Char('1')) Value += Weight;
  return Value;
}

// Turns Digits hexadecimal characters (padded or cut as PadStr does) into a bit string; a
// character that is not a hexadecimal digit contributes no bits.
QString HexToBinStr(const QString& Hex, uint16_t Digits) {
  const QString H = Hex.size() == Digits ? Hex : PadStr(Hex, QStringLiteral("Left"), QLatin1Char('0'), Digits);
  QString Bits;
  for (QChar C : H) {
    const char16_t U = C.unicode();
    if (U >= u'0' && U <= u'9')
      Bits += ByteToBinStr(static_cast<uint8_t>(U - u'0'), 4);
    else if (U >= u'A' && U <= u'F')
      Bits += ByteToBinStr(static_cast<uint8_t>(U - u'A' + 10), 4);
    else if (U >= u'a' && U <= u'f')
      Bits += ByteToBinStr(static_cast<uint8_t>(U - u'a' + 10), 4);
  }
  return Bits;
}

}  // namespace

uint16_t BinStrToWord(const QString& Bits) { return static_cast<uint16_t>(BinStrToValue(Bits, 16)); }

uint8_t BinStrToByte(const QString& Bits) { return static_cast<uint8_t>(BinStrToValue(Bits, 8)); }

uint16_t HexStrToWord(const QString& Hex) {
  const QString H = Hex.startsWith(QLatin1Char('$')) ? Hex.mid(1) : Hex;
  return BinStrToWord(HexToBinStr(H, 4));
}

// Unlike the word form, a leading "$" is not removed: it counts as a character that is not a digit.
uint8_t HexStrToByte(const QString& Hex) { return BinStrToByte(HexToBinStr(Hex, 2)); }

QString ByteToHexStr(uint8_t Value) { return QStringLiteral("%1").arg(Value, 2, 16, QLatin1Char('0')).toUpper(); }

void WaitOrHook(const TWaitHook& Hook, uint32_t Ms) {
  if (Hook)
    Hook(Ms);
  else
    Delay(Ms);
}
