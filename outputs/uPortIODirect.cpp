// Direct port I/O backend: I/O permission asked of the kernel, then outb/outw/outl.
#include "uPortIODirect.h"

#include <stdexcept>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define VESTRIO_HAS_PORT_IO 1
#else
#define VESTRIO_HAS_PORT_IO 0
#endif

namespace {

// The whole 16-bit I/O space: the addresses can be changed to any value in the options dialog.
constexpr unsigned long PortSpace = 0x10000;

bool RequestAccess() {
#if VESTRIO_HAS_PORT_IO
  return ioperm(0, PortSpace, 1) == 0;
#else
  return false;
#endif
}

}  // namespace

TPortIODirect::TPortIODirect() : FReady(RequestAccess()) {}

void TPortIODirect::EnableDirectAccess() {
  if (FReady) RequestAccess();
}

void TPortIODirect::WritePort(uint16_t Address, uint8_t Width, uint32_t Value) {
  if (!FReady) return;
#if VESTRIO_HAS_PORT_IO
  switch (Width) {
    case 0:
      outb(static_cast<unsigned char>(Value), Address);
      break;
    case 1:
      outw(static_cast<unsigned short>(Value), Address);
      break;
    case 2:
      outl(Value, Address);
      break;
    default:
      throw std::invalid_argument("port access width must be 0, 1 or 2");
  }
#else
  (void)Address;
  (void)Width;
  (void)Value;
#endif
}
