// The network interfaces' shared senders and the frames they are given.
#include "uSacnNet.h"

TNetSettings NetSettings;
std::function<void()> Net_OnOlaStatus;

namespace {

std::unique_ptr<TSacnSender> SacnSender;
std::unique_ptr<TOlaSender> OlaSender;
TFigure LastSacn;
TFigure LastOla;

// A link to an olad that never answers.
struct TNoOla : IOlaLink {
  bool Connect() override { return false; }
  bool Send(unsigned, const TDmxSlots&) override { return false; }
  void Close() override {}
};

void WatchOla() {
  OlaSender->OnStatus = [](bool) {
    if (Net_OnOlaStatus) Net_OnOlaStatus();
  };
}

}  // namespace

TSacnSender& Net_Sacn() {
  if (!SacnSender) SacnSender = std::make_unique<TSacnSender>();
  return *SacnSender;
}

TOlaSender& Net_Ola() {
  if (!OlaSender) {
    OlaSender = std::make_unique<TOlaSender>();
    WatchOla();
  }
  return *OlaSender;
}

void Net_WriteFigure(TOutType Type, const TFigure& Figure) {
  Net_EnsureCid(NetSettings);
  const TNetSettings S = Net_Clamped(NetSettings);
  if (Type == ot32e) {
    TSacnSender& Sender = Net_Sacn();
    Sender.Configure(S);
    Sender.SendFigure(Figure);
    LastSacn = Figure;
  } else if (Type == ot32o) {
    TOlaSender& Sender = Net_Ola();
    Sender.SetUniverse(S.OlaUniverse);
    Sender.SendFigure(Figure, S.FirstChannel, S.OnValue);
    LastOla = Figure;
  }
}

void Net_SettingsChanged() {
  if (SacnSender && SacnSender->Active()) Net_WriteFigure(ot32e, LastSacn);
  if (OlaSender && OlaSender->InUse()) Net_WriteFigure(ot32o, LastOla);
}

void Net_InterfaceChanged(TOutType Type) {
  if (Type != ot32e && SacnSender) SacnSender->Terminate();
  if (Type != ot32o && OlaSender && OlaSender->InUse()) OlaSender->Close();
}

void Net_Release() { Net_InterfaceChanged(otNone); }

bool Net_OlaConnected() { return OlaSender && OlaSender->Connected(); }

void Net_ResetForTests(std::function<qint64(const TSacnPacket&, const QHostAddress&)> SendHook,
                       std::unique_ptr<IOlaLink> Link, TOlaSender::TClock Clock) {
  // The old source's closing packets go nowhere.
  if (SacnSender) SacnSender->SendHook = [](const TSacnPacket&, const QHostAddress&) { return qint64(Sacn::PacketSize); };
  SacnSender = std::make_unique<TSacnSender>();
  SacnSender->SendHook = SendHook ? std::move(SendHook)
                                  : [](const TSacnPacket&, const QHostAddress&) { return qint64(Sacn::PacketSize); };
  OlaSender = std::make_unique<TOlaSender>(Link ? std::move(Link) : std::make_unique<TNoOla>(), std::move(Clock));
  WatchOla();
  NetSettings = TNetSettings();
  LastSacn = LastOla = TFigure();
}
