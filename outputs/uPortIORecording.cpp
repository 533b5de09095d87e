// The recording port-I/O backend for tests: every operation kept in order, failures on demand.
#include "uPortIORecording.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

void TPortIORecording::StartDriver() {
  // The throw comes before recording, so a refused start leaves no event.
  if (FailStartDriver) throw std::runtime_error("driver start refused");
  Events.push_back(TPortIOEvent::Make(TPortIOEvent::StartDriver));
}

void TPortIORecording::StopDriver() { Events.push_back(TPortIOEvent::Make(TPortIOEvent::StopDriver)); }

void TPortIORecording::EnableDirectAccess() {
  Events.push_back(TPortIOEvent::Make(TPortIOEvent::EnableDirectAccess));
}

void TPortIORecording::WritePort(uint16_t Address, uint8_t Width, uint32_t Value) {
  // A backend that is not ready records nothing and does not throw, even with FailWrites set.
  if (!FReady) return;
  if (FailWrites) throw std::runtime_error("port write refused");
  Events.push_back(TPortIOEvent::MakeWrite(Address, Value, Width));
}

void TPortIORecording::Wait(uint32_t Ms) { Events.push_back(TPortIOEvent::MakeWait(Ms)); }

std::vector<TPortIOEvent> TPortIORecording::Writes() const {
  std::vector<TPortIOEvent> Result;
  std::copy_if(Events.begin(), Events.end(), std::back_inserter(Result),
               [](const TPortIOEvent& E) { return E.Kind == TPortIOEvent::Write; });
  return Result;
}

TPortIORecording& PortIO_UseRecording(bool IsReady) {
  auto Backend = std::make_unique<TPortIORecording>(IsReady);
  // The reference is taken before the unique_ptr is moved; moving the pointer leaves the object
  // where it is, so the reference stays valid while the layer holds it.
  TPortIORecording& Recording = *Backend;
  PortIO_Set(std::move(Backend));
  return Recording;
}
