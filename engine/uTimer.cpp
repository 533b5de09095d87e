#include "uTimer.h"

#include <QTimer>
#include <climits>

TVrTimer VrTimer1;

TVrTimer::TVrTimer() = default;
TVrTimer::~TVrTimer() = default;

QTimer& TVrTimer::Timer() {
  if (!FTimer) {
    FTimer = std::make_unique<QTimer>();
    FTimer->setSingleShot(true);
    FTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Fire(); });
  }
  return *FTimer;
}

bool TVrTimer::Usable(uint32_t Interval) { return Interval != 0 && Interval <= static_cast<uint32_t>(INT_MAX); }

void TVrTimer::Arm() {
  if (FEnabled && !FInTick && Usable(FInterval))
    Timer().start(static_cast<int>(FInterval));
  else if (FTimer)
    FTimer->stop();
}

void TVrTimer::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  Arm();
}

void TVrTimer::SetInterval(uint32_t Value) {
  FInterval = Value;
  if (!FEnabled || FInTick) return;
  if (!Usable(Value))
    Arm();  // stops the wait
  else if (!Waiting())
    Arm();
}

bool TVrTimer::Waiting() const { return FTimer && FTimer->isActive(); }

void TVrTimer::Fire() {
  if (FInTick) return;
  FInTick = true;
  if (OnTimer) OnTimer();
  FInTick = false;
  Arm();
}

void TVrTimer::Reset() {
  FEnabled = false;
  FInterval = 500;
  FInTick = false;
  OnTimer = nullptr;
  FTimer.reset();
}
