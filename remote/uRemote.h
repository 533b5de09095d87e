// The remote control inside the program: its module started when switched on, its requests turned into
// the user's verbs, the state handed to it after each refresh, and the auto-release of remote forcing.
// The module (OSC and HTTP servers, the phone page) is loaded only while the remote control is on, so
// nothing of it is in memory, and nothing listens, otherwise.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "uRemoteApi.h"

class ITimerClock;

// Follows RemotePrefs: starts the remote control (a token is made first when there is none),
// restarts it when its settings changed, or stops it. A module missing or a port in use leaves it off,
// with the reason in the banner and the debug log. The window shows the banner at the next refresh.
void Remote_Apply();
// Stops it whatever RemotePrefs say (the window is closing); Remote_Apply starts it again.
void Remote_Stop();
bool Remote_Running();
// Writes the [Remote] section to the preferences file at once (the rest of the file as it stands), so
// that a token just made survives a power cut before the next close. A refused write is left to the
// close, which reports it.
void Remote_StorePrefs();
// Why the remote control is off although it is switched on; empty otherwise.
QString Remote_Banner();
// The state as the remote control shows it, read from the shared state.
TRemoteState Remote_ReadState();

// The clocks: Timer for the auto-release of remote forcing, Now (milliseconds) for the module's limits
// and subscriptions. Null and empty put back the real ones (tests give a manual clock).
void Remote_SetClock(std::shared_ptr<ITimerClock> Timer, std::function<int64_t()> Now);
// Changes what the module is started with (tests and benchmarks raise the limits).
void Remote_SetConfigHook(std::function<void(TRemoteConfig&)> Hook);
// Stopped, banner cleared, real clocks, no hook (the module stays loaded).
void Remote_ResetForTests();
