// Direct port I/O: the process writes the I/O ports itself (ioperm and outb).
// Chosen only when the preferences file asks for it by hand, and usable only with the right to
// change I/O permissions (root); otherwise the backend is not ready and writes nothing.
#pragma once

#include "uPortIO.h"

class TPortIODirect final : public IPortIO {
 public:
  // Asks for access to every I/O port; ready when it is granted.
  TPortIODirect();
  bool Ready() const override { return FReady; }
  // There is no driver to load: the permission is the whole of it.
  void StartDriver() override {}
  void StopDriver() override {}
  // Asks for the permission again (it is held per thread).
  void EnableDirectAccess() override;
  void WritePort(uint16_t Address, uint8_t Width, uint32_t Value) override;

 private:
  bool FReady = false;
};
