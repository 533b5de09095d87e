// The OSC face: the UDP socket, the messages read with liblo, the subscribers and their feedback.
#include "uRemoteOsc.h"

#include <QSocketNotifier>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ifaddrs.h>
#include <lo/lo.h>
#include <sys/socket.h>
#include <unistd.h>

#include "uRemoteRoutes.h"
#include "uRes.h"

namespace {

const QByteArray Prefix = QByteArrayLiteral("/vestrio/");
const QByteArray StatePrefix = QByteArrayLiteral("/vestrio/state/");
const QByteArray ErrorPath = QByteArrayLiteral("/vestrio/error");
constexpr int MaxBundleDepth = 8;
constexpr int MaxPacketsPerWake = 256;

uint32_t HostOrder(const sockaddr_in& A) { return ntohl(A.sin_addr.s_addr); }

QString Text(const sockaddr_in& A) {
  char Buf[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &A.sin_addr, Buf, sizeof Buf);
  return QStringLiteral("%1:%2").arg(QString::fromLatin1(Buf)).arg(ntohs(A.sin_port));
}

bool Same(const sockaddr_in& A, const sockaddr_in& B) {
  return A.sin_addr.s_addr == B.sin_addr.s_addr && A.sin_port == B.sin_port;
}

// The single argument of a message, as the address table reads it.
bool ReadArg(lo_message M, TRouteArg& Arg) {
  const int Count = lo_message_get_argc(M);
  if (Count == 0) return true;
  if (Count > 1) return false;
  const char* Types = lo_message_get_types(M);
  lo_arg** Argv = lo_message_get_argv(M);
  switch (Types[0]) {
    case LO_INT32: Arg = {TRouteArg::akNumber, static_cast<double>(Argv[0]->i)}; break;
    case LO_INT64: Arg = {TRouteArg::akNumber, static_cast<double>(Argv[0]->h)}; break;
    case LO_FLOAT: Arg = {TRouteArg::akNumber, static_cast<double>(Argv[0]->f)}; break;
    case LO_DOUBLE: Arg = {TRouteArg::akNumber, Argv[0]->d}; break;
    case LO_TRUE: Arg = {TRouteArg::akBool, 1}; break;
    case LO_FALSE: Arg = {TRouteArg::akBool, 0}; break;
    default: Arg = {TRouteArg::akOther, 0}; break;
  }
  return true;
}

// A message built with liblo, serialised once for every receiver.
class TOutMessage {
 public:
  // The message is serialised on the first SendTo and the bytes are reused for every later
  // receiver, so an item sent to eight subscribers is built once. Int and Text must come before
  // the first SendTo, since later additions would not be in the cached bytes.
  explicit TOutMessage(const QByteArray& Path) : FPath(Path), FMessage(lo_message_new()) {}
  ~TOutMessage() {
    std::free(FData);
    lo_message_free(FMessage);
  }
  // Copying is deleted because the destructor frees both the liblo message and the serialised
  // buffer.
  TOutMessage(const TOutMessage&) = delete;
  TOutMessage& operator=(const TOutMessage&) = delete;
  void Int(int Value) { lo_message_add_int32(FMessage, Value); }
  void Text(const QString& Value) { lo_message_add_string(FMessage, Value.toUtf8().constData()); }
  void SendTo(int Fd, const sockaddr_in& To) {
    if (!FData) FData = lo_message_serialise(FMessage, FPath.constData(), nullptr, &FSize);
    // MSG_DONTWAIT keeps the user-interface thread from blocking on a full socket buffer.
    if (FData) sendto(Fd, FData, FSize, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&To), sizeof To);
  }

 private:
  QByteArray FPath;
  lo_message FMessage;
  void* FData = nullptr;
  size_t FSize = 0;
};

}  // namespace

// FRetry reruns the held commands after the window was busy. FOutputsTimer calls SendChanges with
// OutputsDue true, so LED-row changes that came too soon can pass.
TRemoteOsc::TRemoteOsc(IRemoteHost& Host) : FHost(Host) {
  FRetry.setSingleShot(true);
  connect(&FRetry, &QTimer::timeout, this, [this] { RunHeld(); });
  FOutputsTimer.setSingleShot(true);
  connect(&FOutputsTimer, &QTimer::timeout, this, [this] { SendChanges(true); });
}

TRemoteOsc::~TRemoteOsc() {
  delete FNotifier;
  if (FFd >= 0) close(FFd);
}

// The config is stored first, so Allowed and RunHeld read its Lan and HoldMs. The rate limits are
// set before any packet can arrive. On failure Error holds the message, FFd is -1 and no notifier
// exists.
bool TRemoteOsc::Start(const TRemoteConfig& Config, QString& Error) {
  FConfig = Config;
  FLimits.SetRates({Config.RequestsPerSecond, Config.CommandsPerSecond, Config.AuthFailuresPerMinute});
  FFd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (FFd < 0) {
    Error = rsFmtRemotePortRefused.arg(QStringLiteral("UDP")).arg(Config.OscPort).arg(QString::fromLocal8Bit(strerror(errno)));
    return false;
  }
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(Config.OscPort);
  A.sin_addr.s_addr = htonl(Config.BindAddress);
  if (bind(FFd, reinterpret_cast<sockaddr*>(&A), sizeof A) < 0) {
    const int Err = errno;
    close(FFd);
    FFd = -1;
    // An address in use gets its own message; any other errno gives the system's text.
    Error = Err == EADDRINUSE
                ? rsFmtRemotePortInUse.arg(QStringLiteral("UDP")).arg(Config.OscPort)
                : rsFmtRemotePortRefused.arg(QStringLiteral("UDP")).arg(Config.OscPort).arg(QString::fromLocal8Bit(strerror(Err)));
    return false;
  }
  if (Config.Lan) {
    // The machine's own IPv4 subnets, read once: the senders allowed besides loopback.
    ifaddrs* List = nullptr;
    if (getifaddrs(&List) == 0) {
      for (ifaddrs* I = List; I; I = I->ifa_next) {
        if (!I->ifa_addr || !I->ifa_netmask || I->ifa_addr->sa_family != AF_INET) continue;
        const uint32_t Mask = HostOrder(*reinterpret_cast<sockaddr_in*>(I->ifa_netmask));
        FSubnets.push_back({HostOrder(*reinterpret_cast<sockaddr_in*>(I->ifa_addr)) & Mask, Mask});
      }
      freeifaddrs(List);
    }
  }
  // The notifier exists only after a successful bind, which is why Readable and RunHeld check it.
  FNotifier = new QSocketNotifier(FFd, QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, [this] { Readable(); });
  return true;
}

bool TRemoteOsc::Allowed(const sockaddr_in& From) const {
  const uint32_t A = HostOrder(From);
  if ((A >> 24) == 127) return true;
  if (!FConfig.Lan) return false;
  for (const TSubnet& S : FSubnets)
    if ((A & S.Mask) == S.Address) return true;
  return false;
}

void TRemoteOsc::Readable() {
  // FInside keeps Readable and RunHeld from running inside each other. The notifier is disabled so
  // it cannot fire again during the loop.
  if (FInside) return;
  FInside = true;
  FNotifier->setEnabled(false);
  static char Buffer[65536];
  // Reads until recvfrom fails (nothing left on the non-blocking socket) or 256 datagrams are
  // read. Any remaining datagrams wake the notifier again once it is re-enabled.
  for (int I = 0; I < MaxPacketsPerWake; ++I) {
    sockaddr_in From{};
    socklen_t Length = sizeof From;
    const ssize_t N = recvfrom(FFd, Buffer, sizeof Buffer, 0, reinterpret_cast<sockaddr*>(&From), &Length);
    if (N < 0) break;
    // A refused sender gets no reply and renews no subscription.
    if (!Allowed(From)) continue;
    Seen(From);
    Packet(Buffer, static_cast<size_t>(N), From, 0);
  }
  FNotifier->setEnabled(true);
  FInside = false;
  // The commands queued by these packets run now, once reading is done.
  RunHeld();
}

void TRemoteOsc::Packet(const char* Data, size_t Size, const sockaddr_in& From, int Depth) {
  // A bundle has at least the 8 bytes of "#bundle" with its terminating zero plus an 8-byte time
  // tag, which is why the minimum is 16 bytes.
  if (Size >= 16 && std::memcmp(Data, "#bundle", 8) == 0) {
    // "#bundle", a time tag, then elements each preceded by its size; run in order, at once.
    if (Depth >= MaxBundleDepth) return;
    // Each element is a 4-byte big-endian size, then that many bytes. For example, size 20 at
    // offset 16 puts the element at 20..39 and the next size at 40. A zero, unaligned or
    // overrunning size ends the bundle, but elements already run stay run.
    size_t At = 16;
    while (At + 4 <= Size) {
      uint32_t Length = 0;
      std::memcpy(&Length, Data + At, 4);
      Length = ntohl(Length);
      if (Length == 0 || Length % 4 != 0 || Length > Size - At - 4) return;
      Packet(Data + At + 4, Length, From, Depth + 1);
      At += 4 + Length;
    }
    return;
  }
  // A packet that is neither a bundle nor starts with '/' is dropped without reply.
  if (Size > 0 && Data[0] == '/') Message(Data, Size, From);
}

void TRemoteOsc::Message(const char* Data, size_t Size, const sockaddr_in& From) {
  int Result = 0;
  // A message liblo cannot read gets the bad-argument reply. From here on, Free releases M on
  // every return.
  lo_message M = lo_message_deserialise(const_cast<char*>(Data), Size, &Result);
  if (!M) return Reply(From, rsRemoteBadArgument);
  struct TFree {
    lo_message M;
    ~TFree() { lo_message_free(M); }
  } Free{M};
  const QByteArray Path(lo_get_path(const_cast<char*>(Data), static_cast<ssize_t>(Size)));
  if (!Path.startsWith(Prefix)) return Reply(From, rsFmtRemoteUnknown.arg(QString::fromUtf8(Path)));
  // For example "/vestrio/program/3/play" gives program, 3, play.
  const QStringList Segments = QString::fromUtf8(Path.mid(Prefix.size())).split(QLatin1Char('/'));
  TRouteArg Arg;
  if (!ReadArg(M, Arg)) return Reply(From, rsRemoteOneArgument);

  // These two are handled here rather than by the route table, so they skip the rate limits, the
  // output-test check and the log.
  if (Segments.size() == 1 && (Segments[0] == QLatin1String("subscribe") || Segments[0] == QLatin1String("unsubscribe"))) {
    // An optional port to send the feedback to; the sender's own otherwise.
    int Port = ntohs(From.sin_port);
    if (Arg.Kind != TRouteArg::akNone) {
      // The port must be a whole number from 1 to 65535: 9001.0 passes, while 9001.5 or T is
      // refused.
      if (Arg.Kind != TRouteArg::akNumber || Arg.Number < 1 || Arg.Number > 65535 || Arg.Number != static_cast<int>(Arg.Number))
        return Reply(From, rsRemoteNeedNumber);
      Port = static_cast<int>(Arg.Number);
    }
    return Subscribe(From, Port, Segments[0] == QLatin1String("subscribe"));
  }

  const TRoute R = Route_Find(Segments, Arg);
  const QString Who = QStringLiteral("OSC");
  if (R.Code != 200) {
    FHost.Log(rsFmtRemoteLogRefused.arg(Who, Text(From), QString::fromUtf8(Path), R.Message));
    return Reply(From, R.Message);
  }
  // A button's release returns without any reply.
  if (R.Ignore) return;
  // The output test refuses before anything counts against the sender's rate limit. Then come the
  // per-address limit and the queue cap. Only accepted commands are logged and queued, and none
  // runs here.
  if (FHost.State().OutputTest) return Reply(From, rsVerbOutputTest);
  if (!FLimits.Command(HostOrder(From), FHost.NowMs())) return Reply(From, rsRemoteTooMany);
  if (FHeld.size() >= MaxHeld) return Reply(From, rsRemoteQueueFull);
  FHost.Log(rsFmtRemoteLogRequest.arg(Who, Text(From), QString::fromUtf8(Path)));
  THeld H;
  H.Call = R.Call;
  H.From = From;
  H.Path = Path;
  // HoldMs counts from arrival, not from the first busy check.
  H.Since.start();
  FHeld.push_back(std::move(H));
}

// Held commands run in arrival order. While the host is busy, the front command waits up to
// HoldMs. With HoldMs 500, a command queued 600 ms ago is answered busy and dropped, while one
// from 100 ms ago stops the loop until FRetry fires.
void TRemoteOsc::RunHeld() {
  if (FInside) return;
  FInside = true;
  if (FNotifier) FNotifier->setEnabled(false);
  while (!FHeld.empty()) {
    if (FHost.Busy()) {
      // The window handles something of its own: wait, and give up after HoldMs.
      if (FHeld.front().Since.elapsed() <= FConfig.HoldMs) break;
      Reply(FHeld.front().From, rsRemoteBusy);
      FHeld.pop_front();
      continue;
    }
    const THeld H = std::move(FHeld.front());
    FHeld.pop_front();
    // Success sends no reply; subscribers see the result through StateChanged.
    const TRemoteResult R = FHost.Run(H.Call);
    if (R.Code != 200) {
      FHost.Log(rsFmtRemoteLogRefused.arg(QStringLiteral("OSC"), Text(H.From), QString::fromUtf8(H.Path), R.Message));
      Reply(H.From, R.Message);
    }
  }
  if (FNotifier) FNotifier->setEnabled(true);
  FInside = false;
  // Polls every 20 ms while anything is held. StateChanged also restarts the timer at 0.
  if (!FHeld.empty()) FRetry.start(20);
}

// Errors go to the sender's own address and port, never to a subscription port.
void TRemoteOsc::Reply(const sockaddr_in& To, const QString& Error) {
  TOutMessage M(ErrorPath);
  M.Text(Error);
  M.SendTo(FFd, To);
}

void TRemoteOsc::Seen(const sockaddr_in& From) {
  // A peer that sends from the port it listens on keeps its subscription by speaking; one that
  // listens elsewhere renews it with /vestrio/subscribe.
  const int64_t Now = FHost.NowMs();
  // Only refreshes Seen; no subscriber is added here.
  for (TSubscriber& S : FSubscribers)
    if (Same(S.To, From)) S.Seen = Now;
}

void TRemoteOsc::Expire() {
  const int64_t Now = FHost.NowMs();
  // Subscribed at 10000 and then silent, a subscriber is gone at the first Expire at 70000 or
  // later. Expire runs only from Subscribe and SendChanges.
  std::erase_if(FSubscribers, [Now](const TSubscriber& S) { return Now - S.Seen >= SubscriptionMs; });
}

void TRemoteOsc::Subscribe(const sockaddr_in& From, int Port, bool Add) {
  // The key is the sender's address with the chosen port, so one host can hold several
  // subscriptions on different ports.
  sockaddr_in To = From;
  To.sin_port = htons(static_cast<uint16_t>(Port));
  // Expiring first lets stale entries free slots before the MaxSubscribers check.
  Expire();
  auto It = std::find_if(FSubscribers.begin(), FSubscribers.end(), [&To](const TSubscriber& S) { return Same(S.To, To); });
  // Unsubscribing an unknown pair does nothing and sends no reply.
  if (!Add) {
    if (It != FSubscribers.end()) FSubscribers.erase(It);
    return;
  }
  const int64_t Now = FHost.NowMs();
  if (It == FSubscribers.end()) {
    if (static_cast<int>(FSubscribers.size()) >= MaxSubscribers) return Reply(From, rsRemoteTooManySubscribers);
    FSubscribers.push_back({To, Now, Now});
  } else {
    // A subscription renewed: the snapshot again, at most once a second (a forged sender cannot turn
    // one small packet into a stream of them).
    It->Seen = Now;
    // Renewals at 5000 and 5400: the second only refreshes Seen.
    if (Now - It->SnapshotAt < SnapshotGapMs) return;
    It->SnapshotAt = Now;
  }
  // Only this receiver gets the snapshot; the others keep receiving changes from SendChanges.
  SendSnapshot(To);
}

void TRemoteOsc::SendItem(const TStateItem& Item, const std::vector<sockaddr_in>& To) {
  // For example /vestrio/state/program/3 with the int 1.
  TOutMessage M(StatePrefix + Item.Path);
  if (Item.IsText)
    M.Text(Item.Text);
  else
    M.Int(Item.Int);
  for (const sockaddr_in& A : To) M.SendTo(FFd, A);
}

void TRemoteOsc::SendSnapshot(const sockaddr_in& To) {
  const std::vector<TStateItem> Items = State_Items(FHost.State());
  // FSent is replaced only when its size differs (the first time). Otherwise it stays as it is,
  // because it is the change base for the other subscribers.
  if (FSent.size() != Items.size()) FSent = Items;
  for (const TStateItem& I : Items) SendItem(I, {To});
}

void TRemoteOsc::StateChanged() {
  SendChanges(false);
  // Held commands are retried on the next event-loop pass through FRetry, not from within this
  // call.
  if (!FHeld.empty()) FRetry.start(0);
}

void TRemoteOsc::SendChanges(bool OutputsDue) {
  Expire();
  if (FSubscribers.empty()) {
    // With FSent empty, the next call with subscribers takes the size-mismatch branch.
    FSent.clear();
    return;
  }
  const std::vector<TStateItem> Items = State_Items(FHost.State());
  // The first call with subscribers copies the whole state and sends nothing, because the new
  // subscriber already got its snapshot. The item list has a fixed order, so equal sizes mean the
  // same paths at the same indices.
  if (FSent.size() != Items.size()) FSent = Items;
  std::vector<sockaddr_in> To;
  for (const TSubscriber& S : FSubscribers) To.push_back(S.To);
  // If the LED row was last sent 30 ms ago, its changed items are skipped. FSent keeps their old
  // values, so they still differ next time, and the timer is set for the remaining 20 ms.
  const bool OutputsMaySend = OutputsDue || !FOutputsSent.isValid() || FOutputsSent.elapsed() >= OutputsIntervalMs;
  bool OutputsWait = false;
  bool OutputsSent = false;
  for (size_t I = 0; I < Items.size(); ++I) {
    if (Items[I] == FSent[I]) continue;
    if (Items[I].Outputs && !OutputsMaySend) {
      OutputsWait = true;
      continue;
    }
    SendItem(Items[I], To);
    FSent[I] = Items[I];
    OutputsSent = OutputsSent || Items[I].Outputs;
  }
  if (OutputsSent) FOutputsSent.start();
  // An active timer is not restarted, so a burst of changes does not keep pushing the deadline
  // back.
  if (OutputsWait && !FOutputsTimer.isActive())
    FOutputsTimer.start(std::max<int>(1, OutputsIntervalMs - static_cast<int>(FOutputsSent.elapsed())));
}
