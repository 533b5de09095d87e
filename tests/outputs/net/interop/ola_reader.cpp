// Interoperability check, the receiving side: prints what olad hands over for the universes given.
// It registers with olad for those universes and prints every frame ("U <universe> <length> <hex of
// channels 1-48>") until the time given (milliseconds) has passed; then prints each universe's data
// as olad holds it ("E <universe> <length> <hex>").
#include <ola/Callback.h>
#include <ola/DmxBuffer.h>
#include <ola/client/ClientWrapper.h>
#include <ola/client/OlaClient.h>
#include <ola/io/SelectServer.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void OnDmx(const ola::client::DMXMetadata& Meta, const ola::DmxBuffer& Data) {
  std::printf("U %u %u ", Meta.universe, Data.Size());
  for (unsigned I = 0; I < 48; ++I) std::printf("%02x", I < Data.Size() ? Data.Get(I) : 0);
  std::printf("\n");
  std::fflush(stdout);
}

void OnRegistered(const ola::client::Result& R) {
  if (!R.Success()) std::fprintf(stderr, "register failed: %s\n", R.Error().c_str());
  std::printf("R %s\n", R.Success() ? "ok" : "failed");
  std::fflush(stdout);
}

void OnFetched(const ola::client::Result& R, const ola::client::DMXMetadata& Meta, const ola::DmxBuffer& Data) {
  if (!R.Success()) {
    std::printf("E %u failed\n", Meta.universe);
  } else {
    std::printf("E %u %u ", Meta.universe, Data.Size());
    for (unsigned I = 0; I < 48; ++I) std::printf("%02x", I < Data.Size() ? Data.Get(I) : 0);
    std::printf("\n");
  }
  std::fflush(stdout);
}

std::vector<unsigned> Universes;
ola::client::OlaClient* Client = nullptr;

// The universes' data as olad holds it at the end.
void FetchAll() {
  for (unsigned U : Universes) Client->FetchDMX(U, ola::NewSingleCallback(&OnFetched));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <milliseconds> <universe>...\n", argv[0]);
    return 2;
  }
  ola::client::OlaClientWrapper Wrapper(false);
  if (!Wrapper.Setup()) {
    std::fprintf(stderr, "olad does not answer\n");
    return 1;
  }
  Client = Wrapper.GetClient();
  Client->SetDMXCallback(ola::NewCallback(&OnDmx));
  for (int I = 2; I < argc; ++I) Universes.push_back(static_cast<unsigned>(std::atoi(argv[I])));
  for (unsigned U : Universes) Client->RegisterUniverse(U, ola::client::REGISTER, ola::NewSingleCallback(&OnRegistered));
  ola::io::SelectServer* Ss = Wrapper.GetSelectServer();
  Ss->RegisterSingleTimeout(std::atoi(argv[1]), ola::NewSingleCallback(&FetchAll));
  Ss->RegisterSingleTimeout(std::atoi(argv[1]) + 500, ola::NewSingleCallback(Ss, &ola::io::SelectServer::Terminate));
  Ss->Run();
  return 0;
}
