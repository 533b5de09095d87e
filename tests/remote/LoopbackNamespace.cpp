// The remote-control tests listen and send on 127.0.0.1: before anything else the test program moves
// into a network namespace of its own, which holds only the loopback device, and brings it up. Where
// that is refused (not root), the tests that need the network skip.
#include "LoopbackNamespace.h"

#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <sched.h>
#include <set>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::string Why = "not tried";

// The devices this process sees: exactly "lo" inside a namespace of our own.
bool OnlyLoopback() {
  std::set<std::string> Names;
  if (struct if_nameindex* List = if_nameindex()) {
    for (struct if_nameindex* I = List; I->if_index != 0; ++I) Names.insert(I->if_name);
    if_freenameindex(List);
  }
  return Names == std::set<std::string>{"lo"};
}

bool BringLoopbackUp() {
  const int Fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (Fd < 0) return false;
  ifreq Request{};
  std::strncpy(Request.ifr_name, "lo", IFNAMSIZ - 1);
  bool Ok = ioctl(Fd, SIOCGIFFLAGS, &Request) == 0;
  Request.ifr_flags = static_cast<short>(Request.ifr_flags | IFF_UP | IFF_RUNNING);
  Ok = Ok && ioctl(Fd, SIOCSIFFLAGS, &Request) == 0;
  close(Fd);
  return Ok;
}

// Runs before main, while the process has a single thread.
const bool Entered = [] {
  if (unshare(CLONE_NEWNET) != 0) {
    Why = std::string("unshare(CLONE_NEWNET) refused: ") + std::strerror(errno) + " (run as root)";
    return false;
  }
  if (!BringLoopbackUp()) {
    Why = "the loopback device of the new namespace does not come up";
    return false;
  }
  if (!OnlyLoopback()) {
    Why = "the namespace holds other devices than lo";
    return false;
  }
  Why.clear();
  return true;
}();

}  // namespace

bool LoopbackNamespace_Ready() { return Entered; }
const char* LoopbackNamespace_Why() { return Why.c_str(); }
