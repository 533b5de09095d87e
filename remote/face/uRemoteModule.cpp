// The remote-control module's entry: the OSC and HTTP faces started together, fed the state together.
#include <QtGlobal>
#include <memory>

#include "uRemoteApi.h"
#include "uRemoteHttp.h"
#include "uRemoteOsc.h"

namespace {

class TRemoteFace : public IRemoteFace {
 public:
  explicit TRemoteFace(IRemoteHost& Host) : FOsc(Host), FHttp(Host) {}

  bool Start(const TRemoteConfig& Config, QString& Error) override {
    return FOsc.Start(Config, Error) && FHttp.Start(Config, Error);
  }
  void StateChanged() override {
    FOsc.StateChanged();
    FHttp.StateChanged();
  }

 private:
  TRemoteOsc FOsc;
  TRemoteHttp FHttp;
};

}  // namespace

extern "C" Q_DECL_EXPORT IRemoteFace* VestrioRemote_Create(IRemoteHost* Host, int ApiVersion) {
  if (!Host || ApiVersion != RemoteApiVersion) return nullptr;
  return new TRemoteFace(*Host);
}
