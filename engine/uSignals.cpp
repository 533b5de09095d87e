// The close requests from the system: signal handlers writing to a self-pipe read on the UI thread.
#include "uSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Turns SIGTERM, SIGINT and SIGHUP into CloseRequested on the user-interface thread. The handler
// writes the signal number as one byte into one end of a socket pair. A QSocketNotifier on the
// other end then calls ReadPipe, which emits once per byte. Handlers are installed only after the
// socket pair exists. The destructor restores the default actions before it closes the sockets.
int Pipe[2] = {-1, -1};
constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int Signal) {
  // errno is kept because write may change it while the interrupted code still depends on it.
  const int Saved = errno;
  const unsigned char Byte = static_cast<unsigned char>(Signal);
  // Only async-signal-safe calls here.
  [[maybe_unused]] const ssize_t Written = ::write(Pipe[0], &Byte, 1);
  errno = Saved;
}

}  // namespace

TCloseSignals::TCloseSignals(QObject* Parent) : QObject(Parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Pipe) != 0) return;
  FNotifier = new QSocketNotifier(Pipe[1], QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, &TCloseSignals::ReadPipe);
  struct sigaction Action {};
  Action.sa_handler = OnSignal;
  sigemptyset(&Action.sa_mask);
  Action.sa_flags = SA_RESTART;
  for (int Signal : Handled) ::sigaction(Signal, &Action, nullptr);
}

TCloseSignals::~TCloseSignals() {
  for (int Signal : Handled) ::signal(Signal, SIG_DFL);
  delete FNotifier;
  for (int& Fd : Pipe) {
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
  }
}

// The sockets are non-blocking, so the loop ends when no byte is left instead of stalling the
// user-interface thread.
void TCloseSignals::ReadPipe() {
  unsigned char Byte = 0;
  while (::read(Pipe[1], &Byte, 1) == 1) Q_EMIT CloseRequested(Byte);
}
