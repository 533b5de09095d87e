// The network writers and the settings they share.
#include "uSacnNet.h"

TNetSettings NetSettings;
std::function<void()> Net_OnOlaStatus;

namespace {

// Set only by Net_ResetForTests; it chooses the senders of writers made afterwards.
bool Offline = false;
// Weak, so only the dispatch keeps writers alive; once it drops one, lock gives null and
// Net_SettingsChanged and Net_OlaConnected skip it.
std::weak_ptr<TSacnWriter> LastSacn;
std::weak_ptr<TOlaWriter> LastOla;

// A link to an olad that never answers.
struct TNoOla : IOlaLink {
  bool Connect() override { return false; }
  bool Send(unsigned, const TDmxSlots&) override { return false; }
  void Close() override {}
};

std::unique_ptr<TSacnSender> OfflineSacn() {
  auto S = std::make_unique<TSacnSender>();
  // Reports the full packet size, so every packet counts as sent and no send error is logged.
  S->SendHook = [](const TSacnPacket&, const QHostAddress&) { return qint64(Sacn::PacketSize); };
  return S;
}

}  // namespace

TSacnWriter::TSacnWriter(TNetSettings* Settings, std::unique_ptr<TSacnSender> Sender)
    : FSettings(Settings), FSender(Sender ? std::move(Sender) : std::make_unique<TSacnSender>()) {}

void TSacnWriter::Write(const TFigure& Frame, TOutType) {
  // Written through the settings pointer, so the CID made for the first frame is kept for every
  // later frame.
  Net_EnsureCid(*FSettings);
  FSender->Configure(Net_Clamped(*FSettings));
  FSender->SendFigure(Frame);
  FLast = Frame;
}

void TSacnWriter::Release() { FSender->Terminate(); }

void TSacnWriter::SettingsChanged() {
  // Only a stream in use resends its last frame; the type argument is not read by Write.
  if (FSender->Active()) Write(FLast, ot32e);
}

TOlaWriter::TOlaWriter(TNetSettings* Settings, std::unique_ptr<TOlaSender> Sender)
    : FSettings(Settings), FSender(Sender ? std::move(Sender) : std::make_unique<TOlaSender>()) {
  // The status flag is dropped; the global callback is looked up at each change, so it may be set
  // after the writer exists.
  FSender->OnStatus = [](bool) {
    if (Net_OnOlaStatus) Net_OnOlaStatus();
  };
}

void TOlaWriter::Write(const TFigure& Frame, TOutType) {
  const TNetSettings S = Net_Clamped(*FSettings);
  FSender->SetUniverse(S.OlaUniverse);
  FSender->SendFigure(Frame, S.FirstChannel, S.OnValue);
  FLast = Frame;
}

void TOlaWriter::Release() {
  if (FSender->InUse()) FSender->Close();
}

void TOlaWriter::SettingsChanged() {
  if (FSender->InUse()) Write(FLast, ot32o);
}

std::shared_ptr<TSacnWriter> Net_MakeSacnWriter() {
  auto W = std::make_shared<TSacnWriter>(&NetSettings, Offline ? OfflineSacn() : nullptr);
  LastSacn = W;
  return W;
}

std::shared_ptr<TOlaWriter> Net_MakeOlaWriter() {
  auto W = std::make_shared<TOlaWriter>(
      &NetSettings, Offline ? std::make_unique<TOlaSender>(std::make_unique<TNoOla>()) : nullptr);
  LastOla = W;
  return W;
}

void Net_SettingsChanged() {
  if (auto W = LastSacn.lock()) W->SettingsChanged();
  if (auto W = LastOla.lock()) W->SettingsChanged();
}

bool Net_OlaConnected() {
  const auto W = LastOla.lock();
  return W && W->Sender().Connected();
}

void Net_ResetForTests() {
  Offline = true;
  NetSettings = TNetSettings();
  // The sACN writer already made gets the dropping hook too; writers made later get it through
  // Offline.
  if (auto W = LastSacn.lock()) W->Sender().SendHook = [](const TSacnPacket&, const QHostAddress&) {
    return qint64(Sacn::PacketSize);
  };
}
