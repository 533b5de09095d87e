// The serial-port object of a slot: a COM number, the RTS level it keeps, and the line it opens.
// It never opens by itself and never waits; the waits belong to the callers.
#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

#include "uComLine.h"

class TComPort {
 public:
  explicit TComPort(int ComNumber) : FComNumber(ComNumber) {}

  int ComNumber() const { return FComNumber; }
  // The number takes effect at the next opening.
  void SetComNumber(int N) { FComNumber = N; }

  // Opens the device of the COM number; never the console. DTR is asserted and the stored RTS
  // level applied. False when the device is missing, busy or refuses to open.
  bool Open();
  void Close();
  bool IsOpen() const { return FLine && FLine->IsOpen(); }
  // The line failed while open (device gone, write refused) and closed itself.
  bool Failed() const { return FLine && FLine->Failed(); }

  // RTS starts asserted. The level is stored and, on an open port, applied at once; an opening
  // applies the stored level. False when an open line refuses it.
  bool SetRts(bool Level);
  bool Rts() const { return FRts; }

  // Called when the line fails by itself (see IComLine::SetOnFailed).
  void SetOnFailed(std::function<void()> Handler) { FOnFailed = std::move(Handler); }

  // Free bytes of the output buffer; the whole buffer when the port is closed.
  int OutBuffFree();
  // Queues the bytes; false on a closed port or a refused write.
  bool PutBlock(const QByteArray& Bytes);
  // True when nothing queued is left to go out on the line (always on a closed port).
  bool Drained();

 private:
  int FComNumber;
  bool FRts = true;
  std::function<void()> FOnFailed;
  std::unique_ptr<IComLine> FLine;  // made at the first opening
};
