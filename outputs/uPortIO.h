// The port-I/O layer under the parallel-port writer: the operations the writer relies on, with
// interchangeable backends (Linux ppdev, direct I/O, recording for tests).
#pragma once

#include <cstdint>
#include <memory>

class IPortIO {
 public:
  virtual ~IPortIO() = default;
  // Whether writes take effect; decided once when the backend is made.
  virtual bool Ready() const = 0;
  // Loads (claims) and unloads (releases) the driver. StartDriver may throw on failure.
  virtual void StartDriver() = 0;
  virtual void StopDriver() = 0;
  virtual void EnableDirectAccess() = 0;
  // Writes Value to the I/O port at Address at once; does nothing when not ready.
  virtual void WritePort(uint16_t Address, uint8_t Width, uint32_t Value) = 0;
};

// The backend in use (a not-ready one until PortIO_Set or PortIO_Init).
IPortIO& PortIO();
void PortIO_Set(std::unique_ptr<IPortIO> Backend);

// Process start: picks the backend (direct I/O when "Lpt"/"LptDirectIO"=1 in the preferences file,
// otherwise ppdev) and decides whether it is ready. Process end: stops the driver when ready.
void PortIO_Init();
void PortIO_Done();
