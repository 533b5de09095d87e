// The port-I/O layer under the parallel-port writer: its operations and interchangeable backends.
// The backends are Linux ppdev in uPortIOPpdev.h, direct I/O in uPortIODirect.h, and recording for
// tests in uPortIORecording.h.
#pragma once

#include <cstdint>
#include <memory>

class IPortIO {
 public:
  virtual ~IPortIO() = default;
  // Whether writes take effect; decided once when the backend is made. Starting and stopping the
  // driver do not change it.
  virtual bool Ready() const = 0;
  // Loads (claims) and unloads (releases) the driver. StartDriver may throw on failure.
  virtual void StartDriver() = 0;
  virtual void StopDriver() = 0;
  virtual void EnableDirectAccess() = 0;
  // Whether the port whose data register is at Address is held by the driver, so that writes to it
  // take effect. A backend that reaches every address answers Ready().
  virtual bool Claimed(uint16_t Address) const {
    (void)Address;
    return Ready();
  }
  // Writes Value to the I/O port at Address at once, in call order; Width is 0 for a byte, 1 for
  // 16 bits, 2 for 32 bits. Does nothing when not ready; may throw when the write fails.
  virtual void WritePort(uint16_t Address, uint8_t Width, uint32_t Value) = 0;
};

// The backend in use (a not-ready one until PortIO_Set or PortIO_Init).
IPortIO& PortIO();
// Installs Backend; an empty pointer puts back the not-ready backend.
void PortIO_Set(std::unique_ptr<IPortIO> Backend);

// Process start: picks the backend (direct I/O when "Lpt"/"LptDirectIO"=1 in the preferences file
// named by IniFileName, otherwise ppdev) and decides whether it is ready. Process end: stops the
// driver when ready.
void PortIO_Init();
void PortIO_Done();
