// What the program and its remote-control module share: the state shown, the verbs, the two interfaces.
// The module (OSC and HTTP, loaded only when the remote control is on) knows the program only through
// IRemoteHost; the program knows the module only through IRemoteFace. Both sides are built together,
// and the module refuses a host of another RemoteApiVersion.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

constexpr int RemoteApiVersion = 1;
// The module's entry point: IRemoteFace* VestrioRemote_Create(IRemoteHost* Host, int ApiVersion).
#define VESTRIO_REMOTE_ENTRY "VestrioRemote_Create"

constexpr int RemoteProgCount = 8;
constexpr int RemoteOutCount = 32;

// The state a remote face shows, read once after each refresh.
struct TRemoteState {
  int Program = 0;                                 // the selected program, 1..8
  std::array<QString, RemoteProgCount> Names;      // short names of programs 1..8, as their buttons show them
  bool Playing = false;                            // ON is down
  int Step = 0;                                    // the figure last sent (the window's "Ligne")
  int Steps = 0;                                   // the selected program's figure count
  bool Loop = true;                                // false: single pass
  int64_t Interval = 0;                            // the timer's interval, ms
  bool Blackout = false;
  bool Forced = false;
  // The LED row: the figure last shown; Following: the outputs follow it (forcing, or playing
  // without blackout), as the window's lime and green colours say.
  std::array<bool, RemoteOutCount> Outputs{};
  bool Following = false;
  std::array<bool, RemoteOutCount> Pattern{};      // the forcing row
  QString Interface;                               // "ot8", "ot32c", ...
  QString Marks;                                   // the status marks shown, "LPT COM USB" or part of it
  bool OutputTest = false;                         // the output test drives the outputs
  bool operator==(const TRemoteState&) const = default;
};

// The verbs a remote face may ask for (one set with the window's controls).
enum class TRemoteVerb : int {
  rvProgramSelect,   // Arg: program
  rvProgramPlay,     // Arg: program
  rvPlay,            // ON
  rvStop,            // OFF
  rvBlackoutOn,
  rvBlackoutOff,
  rvBlackoutToggle,
  rvForceButtonOn,   // the force button held
  rvForceButtonOff,
  rvForceOutputOn,   // Arg: output
  rvForceOutputOff,  // Arg: output
  rvStepNext,
  rvStepPrev,
  rvStepGoto,        // Arg: figure
  rvLoopOn,
  rvLoopOff,
  rvInterval,        // Arg: ms
  rvSpeedProgram,
  rvSpeedFixed,
  // Live control (tap tempo, speed factor) joins here, with its verbs in engine/uVerbs.h.
};

struct TRemoteCall {
  TRemoteVerb Verb = TRemoteVerb::rvStop;
  int Arg = 0;
};

// Codes as HTTP says them; OSC replies with the message.
struct TRemoteResult {
  int Code = 200;    // 200 done; 400 value out of range; 409 refused now (output test, a dialog open)
  QString Message;   // French, empty when done
};

// What the module is given when it starts.
struct TRemoteConfig {
  bool Lan = false;        // bind every address (then OSC senders of the local subnets only and the
                           // token on every HTTP request); else 127.0.0.1 only
  // The address both servers bind: 0.0.0.0 with Lan, else 127.0.0.1 (host byte order; tests keep
  // 127.0.0.1 with the local network's rules).
  uint32_t BindAddress = 0x7F000001;
  uint16_t OscPort = 9770;
  uint16_t HttpPort = 9771;
  QString Token;           // required for every POST; compared in constant time, never logged
  // Limits per client address.
  int CommandsPerSecond = 50;     // POSTs and OSC commands; more are answered 429 or dropped
  int RequestsPerSecond = 2000;   // every HTTP request
  int AuthFailuresPerMinute = 10; // wrong tokens; then 429 for the rest of the minute
  int HoldMs = 2000;              // how long a command waits for a busy window before 409
};

// The program, as the module sees it. Every call comes on the user-interface thread.
class IRemoteHost {
 public:
  virtual ~IRemoteHost() = default;
  // A command or an event of the window is being handled (its waits, a dialog it opened): the module
  // holds its commands until it ends and StateChanged is called.
  virtual bool Busy() = 0;
  // Runs the verb as a user command (its refresh follows). Called only when not Busy.
  virtual TRemoteResult Run(const TRemoteCall& Call) = 0;
  // The state as the last refresh left it.
  virtual const TRemoteState& State() = 0;
  // A monotonic clock in milliseconds (rate limits, subscriptions).
  virtual int64_t NowMs() = 0;
  // A line for the debug log (written when the log is on).
  virtual void Log(const QString& Line) = 0;
};

// The module's side: the OSC and HTTP servers.
class IRemoteFace {
 public:
  virtual ~IRemoteFace() = default;
  // Opens both servers with Config. False when either cannot listen, with the reason in French in
  // Error; nothing listens then.
  virtual bool Start(const TRemoteConfig& Config, QString& Error) = 0;
  // The state may have changed, and the window may have ended what it was handling.
  virtual void StateChanged() = 0;
};

using TRemoteFaceCreate = IRemoteFace* (*)(IRemoteHost* Host, int ApiVersion);
