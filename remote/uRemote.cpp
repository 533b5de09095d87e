// The remote control inside the program: the module's host, its start and stop, the auto-release.
#include "uRemote.h"

#include <QElapsedTimer>
#include <QTimer>
#include <utility>

#include "uClock.h"
#include "uDebug.h"
#include "uFileCmds.h"
#include "uGrid.h"
#include "uIni.h"
#include "uModuleLoader.h"
#include "uOutputStatus.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uProgs.h"
#include "uRemotePrefs.h"
#include "uRes.h"
#include "uSelector.h"
#include "uUserInterface.h"
#include "uUserPrefs.h"
#include "uVerbs.h"

namespace {

// Module_Resolve adds ".so", so this module is looked for as vestrio-remote.so in the module
// search path, and it stays loaded once found.
const QString ModuleName = QStringLiteral("vestrio-remote");

// The real clock of the auto-release: a single-shot timer of the event loop (a wait of seconds).
class TEventLoopClock : public ITimerClock {
 public:
  // The callback is taken out with std::exchange before it runs, so a second timeout without a new
  // Arm does nothing, and a callback that calls Arm keeps the new callback it sets.
  TEventLoopClock() {
    FTimer.setSingleShot(true);
    FTimer.setTimerType(Qt::CoarseTimer);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      if (auto Due = std::exchange(FDue, nullptr)) Due();
    });
  }
  void Arm(uint32_t Ms, std::function<void()> Due) override {
    FDue = std::move(Due);
    // QTimer::start takes an int, so the wait is capped at 0x7FFFFFFF ms; for example
    // 3,000,000,000 ms becomes 2,147,483,647 ms.
    FTimer.start(static_cast<int>(std::min<uint32_t>(Ms, 0x7FFFFFFF)));
  }
  void Disarm() override {
    FTimer.stop();
    FDue = nullptr;
  }

 private:
  QTimer FTimer;
  std::function<void()> FDue;
};

// The static timer starts on the first call, so times count from then; QElapsedTimer gives a
// monotonic count that a change of wall-clock time does not move.
int64_t RealNowMs() {
  static QElapsedTimer Since = [] {
    QElapsedTimer T;
    T.start();
    return T;
  }();
  return Since.elapsed();
}

// vsOk gives the default result, 200 with an empty message; a status outside the three cases also
// falls through to 200.
TRemoteResult ToRemote(const TVerbResult& R) {
  switch (R.Status) {
    case TVerbStatus::vsOk:
      return {};
    case TVerbStatus::vsBadArgument:
      return {400, R.Message};
    case TVerbStatus::vsRefused:
      return {409, R.Message};
  }
  return {};
}

// The forcing verbs name fhRemote as holder, so the auto-release can later release only forcing
// the remote took; an unknown verb value answers as a bad argument.
TVerbResult RunVerb(const TRemoteCall& Call) {
  switch (Call.Verb) {
    case TRemoteVerb::rvProgramSelect: return Verb_ProgramSelect(Call.Arg);
    case TRemoteVerb::rvProgramPlay: return Verb_ProgramPlay(Call.Arg);
    case TRemoteVerb::rvPlay: return Verb_Play(true);
    case TRemoteVerb::rvStop: return Verb_Play(false);
    case TRemoteVerb::rvBlackoutOn: return Verb_Blackout(TSwitch::swOn);
    case TRemoteVerb::rvBlackoutOff: return Verb_Blackout(TSwitch::swOff);
    case TRemoteVerb::rvBlackoutToggle: return Verb_Blackout(TSwitch::swToggle);
    case TRemoteVerb::rvForceButtonOn: return Verb_ForceButton(true, TForceHolder::fhRemote);
    case TRemoteVerb::rvForceButtonOff: return Verb_ForceButton(false, TForceHolder::fhRemote);
    case TRemoteVerb::rvForceOutputOn: return Verb_ForceOutput(Call.Arg, true);
    case TRemoteVerb::rvForceOutputOff: return Verb_ForceOutput(Call.Arg, false);
    case TRemoteVerb::rvStepNext: return Verb_StepNext();
    case TRemoteVerb::rvStepPrev: return Verb_StepPrev();
    case TRemoteVerb::rvStepGoto: return Verb_StepGoto(Call.Arg);
    case TRemoteVerb::rvLoopOn: return Verb_Loop(true);
    case TRemoteVerb::rvLoopOff: return Verb_Loop(false);
    case TRemoteVerb::rvInterval: return Verb_Interval(Call.Arg);
    case TRemoteVerb::rvSpeedProgram: return Verb_SpeedFromProgram(true);
    case TRemoteVerb::rvSpeedFixed: return Verb_SpeedFromProgram(false);
  }
  return {TVerbStatus::vsBadArgument, QString()};
}

bool IsForceOn(TRemoteVerb Verb) {
  return Verb == TRemoteVerb::rvForceButtonOn || Verb == TRemoteVerb::rvForceOutputOn;
}

class THost : public IRemoteHost {
 public:
  bool Busy() override { return App_Handling(); }

  TRemoteResult Run(const TRemoteCall& Call) override {
    TVerbResult Result;
    // The verb runs through App_RunCommand, so it is handled like a user command; the auto-release
    // is armed only when a forcing "on" succeeded.
    App_RunCommand([&Call, &Result] { Result = RunVerb(Call); });
    if (Result.Ok() && IsForceOn(Call.Verb)) ArmAutoRelease();
    return ToRemote(Result);
  }

  const TRemoteState& State() override { return FState; }
  int64_t NowMs() override { return FNow ? FNow() : RealNowMs(); }
  void Log(const QString& Line) override {
    if (UserPrefs.DebugOn) Debug_Write(Line);
  }

  // State() hands out a reference to this copy, which stays as it is until the next refresh.
  void Refreshed() { FState = Remote_ReadState(); }

  // The old timer is disarmed before it is replaced, so its pending release cannot fire later; a
  // null Timer makes Timer() create a real event-loop clock at the next arm.
  void SetClock(std::shared_ptr<ITimerClock> Timer, std::function<int64_t()> Now) {
    if (FTimer) FTimer->Disarm();
    FTimer = std::move(Timer);
    FNow = std::move(Now);
  }
  void DisarmAutoRelease() {
    if (FTimer) FTimer->Disarm();
  }

 private:
  TRemoteState FState;
  std::shared_ptr<ITimerClock> FTimer;
  std::function<int64_t()> FNow;

  ITimerClock& Timer() {
    if (!FTimer) FTimer = std::make_shared<TEventLoopClock>();
    return *FTimer;
  }

  // A remote "on" holds the forcing for ForceAutoRelease seconds from now; each "on" starts the wait
  // again, and a lost "off" cannot keep a relay on past it.
  void ArmAutoRelease() {
    // Zero or a negative setting turns the auto-release off and cancels a wait already running; 30
    // gives a wait of 30000 ms.
    const int32_t Seconds = RemotePrefs.ForceAutoRelease;
    if (Seconds <= 0) {
      Timer().Disarm();
      return;
    }
    Timer().Arm(static_cast<uint32_t>(Seconds) * 1000u, [this, Seconds] {
      // The release is skipped when the remote no longer holds the forcing, for example when an
      // "off" or the window already released it.
      if (!Verb_ForceHeldByRemote()) return;
      App_OnEvent([] { Verb_ForceRelease(TForceHolder::fhRemote); });
      Log(rsFmtRemoteAutoRelease.arg(Seconds));
    });
  }
};

// Face is non-null exactly while the module runs; RunningConfig is what it was started with, so
// Remote_Apply can tell whether it must restart.
THost Host;
std::unique_ptr<IRemoteFace> Face;
TRemoteConfig RunningConfig;
QString Banner;
std::function<void(TRemoteConfig&)> ConfigHook;

// The hook runs last, so it can change any field, including the limits that the preferences do not
// set.
TRemoteConfig ConfigFromPrefs() {
  TRemoteConfig C;
  C.Lan = RemotePrefs.Lan;
  C.BindAddress = C.Lan ? 0u : 0x7F000001u;
  C.OscPort = static_cast<uint16_t>(RemotePrefs.OscPort);
  C.HttpPort = static_cast<uint16_t>(RemotePrefs.HttpPort);
  C.Token = RemotePrefs.Token;
  if (ConfigHook) ConfigHook(C);
  return C;
}

// Every field is compared, so a change made by the hook also restarts the module.
bool SameConfig(const TRemoteConfig& A, const TRemoteConfig& B) {
  return A.Lan == B.Lan && A.BindAddress == B.BindAddress && A.OscPort == B.OscPort && A.HttpPort == B.HttpPort &&
         A.Token == B.Token &&
         A.CommandsPerSecond == B.CommandsPerSecond && A.RequestsPerSecond == B.RequestsPerSecond &&
         A.AuthFailuresPerMinute == B.AuthFailuresPerMinute && A.HoldMs == B.HoldMs;
}

// Does nothing and logs nothing when no face is running.
void StopFace() {
  if (!Face) return;
  Face.reset();
  App_SetRefreshListener(nullptr);
  Host.Log(rsRemoteStopped);
}

// Face stays null, so Remote_Running reports false and the banner gives the reason.
void Fail(const QString& Reason) {
  Banner = rsFmtRemoteBannerOff.arg(Reason);
  Host.Log(Banner);
}

}  // namespace

TRemoteState Remote_ReadState() {
  TRemoteState S;
  S.Program = ProgBank.Index;
  // Program N goes to slot N-1 of Names.
  for (int N = 1; N <= ProgCount; ++N) S.Names[static_cast<size_t>(N - 1)] = Prog_ShortLabel(N);
  S.Playing = ProgBank.IsRunning;
  S.Step = Panel.displayLine;
  S.Steps = GridProg.FigureRows();
  S.Loop = !ProgBank.RunOnce;
  S.Interval = Panel.DisplayTimer;
  S.Blackout = ProgBank.Blackout;
  S.Forced = ProgBank.Forced;
  S.Outputs = ProgBank.FigureShown.Items;
  S.Following = ProgBank.Forced || (ProgBank.IsRunning && !ProgBank.Blackout);
  S.Pattern = Panel.ledsOutForced.Items;
  S.Interface = OutType_ToText(ProgBank.OutType);
  // The marks the window shows (Panel_Derive): parallel port not started, serial port unreachable, no
  // USB board.
  QStringList Marks;
  if (OutputStatus.LptNotStarted) Marks << rsMainMarkLpt;
  if (OutputStatus.ComUnreachable) Marks << rsMainMarkCom;
  // The USB mark also shows while a scan is still under way.
  if (!OutputStatus.UsbDetected || OutputStatus.UsbScanning) Marks << rsMainMarkUsb;
  S.Marks = Marks.join(QLatin1Char(' '));
  S.OutputTest = OutputTestActive;
  return S;
}

// Restarts only when the config differs from the running one. Face and RunningConfig are set only
// after Start succeeds, so every failure leaves the remote control off.
void Remote_Apply() {
  if (!RemotePrefs.Enabled) {
    StopFace();
    Banner.clear();
    return;
  }
  // A new token is written to the file at once, before the module starts with it.
  if (!RemoteToken_Valid(RemotePrefs.Token)) {
    RemotePrefs.Token = RemoteToken_New();
    Remote_StorePrefs();
  }
  const TRemoteConfig Config = ConfigFromPrefs();
  if (Face && SameConfig(Config, RunningConfig)) return;
  StopFace();
  Banner.clear();
  QString Error;
  auto Create = reinterpret_cast<TRemoteFaceCreate>(Module_Resolve(ModuleName, VESTRIO_REMOTE_ENTRY, Error));
  if (!Create) return Fail(Error);
  // The host state is read before the module is created, so the module's first reads see the
  // current state.
  Host.Refreshed();
  std::unique_ptr<IRemoteFace> NewFace(Create(&Host, RemoteApiVersion));
  // A null face means the module refused this RemoteApiVersion.
  if (!NewFace) return Fail(rsFmtRemoteModuleVersion.arg(RemoteApiVersion));
  if (!NewFace->Start(Config, Error)) return Fail(Error);
  Face = std::move(NewFace);
  RunningConfig = Config;
  // The host state is refreshed before the face is told, so the module reads the new state.
  App_SetRefreshListener([] {
    Host.Refreshed();
    if (Face) Face->StateChanged();
  });
  const QString Address = Config.Lan ? QStringLiteral("0.0.0.0") : QStringLiteral("127.0.0.1");
  Host.Log(rsFmtRemoteStarted.arg(Address).arg(Config.OscPort).arg(Config.HttpPort));
}

void Remote_Stop() {
  StopFace();
  // A pending auto-release is cancelled too, so its callback cannot run once the module is gone.
  Host.DisarmAutoRelease();
}

bool Remote_Running() { return Face != nullptr; }

void Remote_StorePrefs() {
  // TIniFile reads the whole file first, so the other sections are written back unchanged; a
  // refused write is ignored here.
  if (IniFileName.isEmpty()) return;
  try {
    TIniFile Ini(IniFileName);
    RemotePrefs_Write(Ini);
    Ini.UpdateFile();
  } catch (const EWriteError&) {
  }
}

QString Remote_Banner() { return Banner; }

void Remote_SetClock(std::shared_ptr<ITimerClock> Timer, std::function<int64_t()> Now) {
  Host.SetClock(std::move(Timer), std::move(Now));
}

void Remote_SetConfigHook(std::function<void(TRemoteConfig&)> Hook) { ConfigHook = std::move(Hook); }

void Remote_ResetForTests() {
  Remote_Stop();
  Banner.clear();
  ConfigHook = nullptr;
  // Disarms the test clock; the next forcing arms a real event-loop clock.
  Host.SetClock(nullptr, nullptr);
}
