// A port-I/O backend for tests: nothing reaches hardware; every operation is recorded in order.
// Only operations that take effect are recorded, and the parallel-port writer's waits can be
// recorded among the writes.
#pragma once

#include <cstdint>
#include <vector>

#include "uPortIO.h"

struct TPortIOEvent {
  enum TKind : uint8_t { Write, Wait, StartDriver, StopDriver, EnableDirectAccess };
  TKind Kind = Write;
  uint16_t Address = 0;  // Write only
  uint8_t Width = 0;     // Write only
  uint32_t Value = 0;    // the value written, or the wait in milliseconds
  bool operator==(const TPortIOEvent&) const = default;

  static TPortIOEvent MakeWrite(uint16_t Address, uint32_t Value, uint8_t Width = 0) {
    return {Write, Address, Width, Value};
  }
  static TPortIOEvent MakeWait(uint32_t Ms) { return {Wait, 0, 0, Ms}; }
  static TPortIOEvent Make(TKind Kind) { return {Kind, 0, 0, 0}; }
};

class TPortIORecording final : public IPortIO {
 public:
  explicit TPortIORecording(bool IsReady = true) : FReady(IsReady) {}

  bool Ready() const override { return FReady; }
  void SetReady(bool Value) { FReady = Value; }

  // Recorded; StartDriver throws std::runtime_error instead when FailStartDriver is set.
  void StartDriver() override;
  void StopDriver() override;
  void EnableDirectAccess() override;
  // Recorded when ready, as the layer does nothing otherwise; throws std::runtime_error instead
  // when FailWrites is set.
  void WritePort(uint16_t Address, uint8_t Width, uint32_t Value) override;
  // Records a wait of Ms milliseconds without waiting.
  void Wait(uint32_t Ms);

  // Only the writes, in order.
  std::vector<TPortIOEvent> Writes() const;

  std::vector<TPortIOEvent> Events;
  bool FailStartDriver = false;
  bool FailWrites = false;

 private:
  bool FReady;
};

// Installs a new recording backend as the layer's backend and returns it (owned by the layer
// until the next PortIO_Set).
TPortIORecording& PortIO_UseRecording(bool IsReady = true);
