// The serial-port object of a slot: opening, closing, the RTS level and the free output buffer.
#include "uComPort.h"

#include <algorithm>

bool TComPort::Open() {
  if (IsOpen()) return true;
  const QString Device = Com_UsableDevice(FComNumber);
  if (Device.isEmpty()) return false;
  if (!FLine) {
    FLine = Com_NewLine();
    FLine->SetOnFailed([this] {
      if (FOnFailed) FOnFailed();
    });
  }
  if (FLine->Open(Device) != TComOpenResult::Opened) return false;
  // A line without modem control (a pseudo-terminal) refuses both; the port still serves.
  FLine->SetDtr(true);
  FLine->SetRts(FRts);
  return true;
}

void TComPort::Close() {
  if (FLine) FLine->Close();
}

bool TComPort::SetRts(bool Level) {
  FRts = Level;
  return !IsOpen() || FLine->SetRts(Level);
}

int TComPort::OutBuffFree() {
  if (!IsOpen()) return ComBufferSize;
  const qint64 Queued = FLine->BytesQueued();
  return static_cast<int>(std::clamp<qint64>(ComBufferSize - Queued, 0, ComBufferSize));
}

bool TComPort::PutBlock(const QByteArray& Bytes) { return IsOpen() && FLine->Write(Bytes); }

bool TComPort::Drained() { return !IsOpen() || FLine->BytesQueued() == 0; }
