// The two network interfaces as the program uses them: the settings kept in the preferences, one
// sACN source and one OLA sender made on first use, and their closing when no longer in use.
#pragma once

#include <functional>
#include <memory>

#include "uOla.h"
#include "uSacn.h"

// The [Network] preferences; a CID is made on first use when none was read.
extern TNetSettings NetSettings;

TSacnSender& Net_Sacn();
TOlaSender& Net_Ola();

// Writes the frame to the sACN source (ot32e) or to OLA (ot32o), with the current settings.
void Net_WriteFigure(TOutType Type, const TFigure& Figure);
// After NetSettings changed: a stream in use goes on at once with the new settings (its last frame
// sent again; a new universe or destination ends the old stream first).
void Net_SettingsChanged();
// The interface in use is now Type: the sACN stream is terminated unless it is ot32e, OLA is
// closed unless it is ot32o.
void Net_InterfaceChanged(TOutType Type);
// The end of the process: the sACN stream terminated, OLA closed.
void Net_Release();
// True while OLA is in use and olad answers.
bool Net_OlaConnected();
// Called when the OLA link comes or goes (the main window's status mark).
extern std::function<void()> Net_OnOlaStatus;

// Test hook: new senders, the sACN packets going to SendHook (dropped when it is null) and OLA
// through Link (an olad that never answers when it is null), and the default settings. Nothing
// reaches the network afterwards.
void Net_ResetForTests(std::function<qint64(const TSacnPacket&, const QHostAddress&)> SendHook = nullptr,
                       std::unique_ptr<IOlaLink> Link = nullptr, TOlaSender::TClock Clock = nullptr);
