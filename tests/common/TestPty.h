// A pseudo-terminal for serial tests: the program opens Path (the slave), the test reads what it
// wrote on the master, up to a marker sent behind it, so that no wait on the clock decides when
// everything has arrived.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cerrno>

struct TTestPty {
  int Master = -1, Slave = -1;
  QString Path;  // empty when no pseudo-terminal could be made

  TTestPty() {
    char Name[256] = {};
    if (::openpty(&Master, &Slave, Name, nullptr, nullptr) != 0) return;
    termios T{};
    ::tcgetattr(Master, &T);
    ::cfmakeraw(&T);
    ::tcsetattr(Master, TCSANOW, &T);
    ::fcntl(Master, F_SETFL, O_NONBLOCK);
    Path = QString::fromLocal8Bit(Name);
  }
  ~TTestPty() {
    if (Slave >= 0) ::close(Slave);
    if (Master >= 0) ::close(Master);
  }
  TTestPty(const TTestPty&) = delete;
  TTestPty& operator=(const TTestPty&) = delete;

  // Reads and drops what has arrived so far.
  void Drain() const {
    char Buf[256];
    while (::read(Master, Buf, sizeof Buf) > 0) {
    }
  }

  // Every byte the program has written on the slave since the last read. The test writes a marker
  // on the slave too: the terminal keeps the order of writes, so once the marker is read, all that
  // was written before it has been read as well. A marker that never comes back (the master closed)
  // ends the read after GuardMs; Failure then says why.
  QByteArray Received(QString* Failure = nullptr, int GuardMs = 10000) const {
    static const QByteArray Marker = QByteArrayLiteral("\xA5<end of the bytes read>\x5A");
    const auto Fail = [&](const char* Why, const QByteArray& Got) {
      if (Failure) *Failure = QString::fromLatin1(Why);
      return Got;
    };
    if (::write(Slave, Marker.constData(), Marker.size()) != Marker.size()) return Fail("marker not written", {});
    QByteArray Got;
    while (!Got.endsWith(Marker)) {
      pollfd P{Master, POLLIN, 0};
      if (::poll(&P, 1, GuardMs) <= 0) return Fail("marker lost", Got);
      char Buf[256];
      const ssize_t N = ::read(Master, Buf, sizeof Buf);
      if (N > 0)
        Got.append(Buf, N);
      else if (N == 0 || errno != EAGAIN)
        return Fail("read failed", Got);
    }
    Got.chop(Marker.size());
    return Got;
  }
  // The same as hexadecimal pairs in capitals ("02 80 00 00 00"), a failed read noted at the end.
  QString ReceivedHex() const {
    QString Failure;
    const QByteArray Got = Received(&Failure);
    const QString Hex = QString::fromLatin1(Got.toHex(' ')).toUpper();
    return Failure.isEmpty() ? Hex : Hex + QStringLiteral(" <") + Failure + QLatin1Char('>');
  }
};
