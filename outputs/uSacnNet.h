// The two network interfaces as writers behind the output dispatch: sACN (ot32e) and OLA (ot32o).
// Ot32e sends sACN (E1.31) from one source, ot32o sends to a universe of OLA. Their settings are the
// [Network] preferences.
#pragma once

#include <functional>
#include <memory>

#include "uOla.h"
#include "uOutputWriter.h"
#include "uSacn.h"

// The [Network] preferences; a CID is made on first use when none was read.
extern TNetSettings NetSettings;

// The sACN writer: each frame becomes a packet of the settings' universe (channel FirstChannel+k-1
// holds OnValue when output k is on); the sender repeats the last one while in use; Release and
// Done send the stream-terminated packets.
class TSacnWriter : public IOutputWriter {
 public:
  // Settings is read at every frame (never null); a null Sender gets one on the system's network.
  explicit TSacnWriter(TNetSettings* Settings, std::unique_ptr<TSacnSender> Sender = nullptr);
  void Write(const TFigure& Frame, TOutType Type) override;
  void Release() override;
  // A stream in use goes on at once with the settings as they now are (its last frame again).
  void SettingsChanged();
  TSacnSender& Sender() { return *FSender; }

 private:
  TNetSettings* FSettings;
  std::unique_ptr<TSacnSender> FSender;
  TFigure FLast;
};

// The OLA writer: each frame goes to the settings' OLA universe through olad; olad missing is
// shown (Net_OnOlaStatus) and the frame sent once olad answers again.
class TOlaWriter : public IOutputWriter {
 public:
  explicit TOlaWriter(TNetSettings* Settings, std::unique_ptr<TOlaSender> Sender = nullptr);
  void Write(const TFigure& Frame, TOutType Type) override;
  void Release() override;
  void SettingsChanged();
  TOlaSender& Sender() { return *FSender; }

 private:
  TNetSettings* FSettings;
  std::unique_ptr<TOlaSender> FSender;
  TFigure FLast;
};

// The built-in writers over NetSettings (what the dispatch registers). The last ones made are the
// ones Net_SettingsChanged and Net_OlaConnected look at.
std::shared_ptr<TSacnWriter> Net_MakeSacnWriter();
std::shared_ptr<TOlaWriter> Net_MakeOlaWriter();

// After NetSettings changed (options dialog): streams in use follow at once.
void Net_SettingsChanged();
// True while OLA is in use and olad answers.
bool Net_OlaConnected();
// Called when the OLA link comes or goes (the main window's status mark).
extern std::function<void()> Net_OnOlaStatus;

// Test hook: from now on in this process, the built-in writers never reach the network (sACN
// packets dropped, an olad that never answers), and the settings are back to their defaults.
void Net_ResetForTests();
