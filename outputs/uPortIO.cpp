// The port-I/O layer: the backend in use, chosen at process start, and a backend that is never ready.
#include "uPortIO.h"

#include "uPortIODirect.h"
#include "uPortIOPpdev.h"
#include "uUserPrefs.h"

namespace {

// The layer before a backend is chosen: nothing takes effect.
class TPortIONone final : public IPortIO {
 public:
  bool Ready() const override { return false; }
  void StartDriver() override {}
  void StopDriver() override {}
  void EnableDirectAccess() override {}
  void WritePort(uint16_t, uint8_t, uint32_t) override {}
};

std::unique_ptr<IPortIO>& Backend() {
  static std::unique_ptr<IPortIO> Current = std::make_unique<TPortIONone>();
  return Current;
}

}  // namespace

IPortIO& PortIO() { return *Backend(); }

void PortIO_Set(std::unique_ptr<IPortIO> NewBackend) {
  Backend() = NewBackend ? std::move(NewBackend) : std::make_unique<TPortIONone>();
}

void PortIO_Init() {
  if (Prefs_ReadLptDirectIO())
    PortIO_Set(std::make_unique<TPortIODirect>());
  else
    PortIO_Set(std::make_unique<TPortIOPpdev>());
}

void PortIO_Done() {
  IPortIO& Io = PortIO();
  if (!Io.Ready()) return;
  try {
    Io.StopDriver();
  } catch (...) {
    // The process is ending; a port that cannot be released is released by the kernel.
  }
}
