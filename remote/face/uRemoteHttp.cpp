// The HTTP face: libmicrohttpd on the user-interface thread, the routes, the commands, the event streams.
#include "uRemoteHttp.h"

#include <QFile>
#include <QSocketNotifier>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "uRemoteRoutes.h"
#include "uRemoteStateText.h"
#include "uRes.h"

// State of one request, made on the first call to Access for a connection and kept in
// libmicrohttpd's per-request context until Completed deletes it.
struct TRemoteHttp::TRequest {
  MHD_Connection* Connection = nullptr;
  QByteArray Method;
  QByteArray Url;
  uint32_t Client = 0;
  // Upload bytes counted so far; the body itself is never stored.
  size_t Body = 0;
  // A command waiting for the window, then its result.
  bool Waiting = false;
  // Set once Result is filled, either by the command's run or by a refusal; Access answers only
  // when both Waiting and Done are set.
  bool Done = false;
  TRemoteCall Call;
  TRemoteResult Result;
  // Started when the connection is suspended; RunWaiting compares its elapsed time with
  // FConfig.HoldMs.
  QElapsedTimer Since;
};

// One open event stream. It belongs to its callback response: StreamGone frees it when
// libmicrohttpd drops the response, and a null Owner means the server has been destroyed first.
struct TRemoteHttp::TStream {
  TRemoteHttp* Owner = nullptr;
  MHD_Connection* Connection = nullptr;
  // Event text not yet handed to libmicrohttpd; Read drains it from the front.
  QByteArray Pending;
  // True while the connection is suspended by Read for lack of data; whoever adds data must resume
  // it.
  bool Suspended = false;
  // Once set, Read ends the stream as soon as Pending is empty.
  bool Closing = false;
};

namespace {

const QByteArray Api = QByteArrayLiteral("/api/v1/");
const char* const JsonType = "application/json; charset=utf-8";

// Queues a response of Body with its type and extra headers.
int Respond(MHD_Connection* C, unsigned Code, const QByteArray& Body, const char* Type,
            std::initializer_list<std::pair<const char*, const char*>> Headers = {}) {
  // MHD_RESPMEM_MUST_COPY lets Body be a temporary; the response is destroyed right after
  // queueing, since the queued connection holds its own reference.
  MHD_Response* R = MHD_create_response_from_buffer(static_cast<size_t>(Body.size()), const_cast<char*>(Body.constData()),
                                                    MHD_RESPMEM_MUST_COPY);
  // Returning MHD_NO gives up the request and its connection.
  if (!R) return MHD_NO;
  MHD_add_response_header(R, MHD_HTTP_HEADER_CONTENT_TYPE, Type);
  MHD_add_response_header(R, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
  MHD_add_response_header(R, "X-Content-Type-Options", "nosniff");
  for (const auto& [Name, Value] : Headers) MHD_add_response_header(R, Name, Value);
  const MHD_Result Queued = MHD_queue_response(C, Code, R);
  MHD_destroy_response(R);
  return Queued;
}

int Error(MHD_Connection* C, unsigned Code, const QString& Message,
          std::initializer_list<std::pair<const char*, const char*>> Headers = {}) {
  // The status code is both the HTTP status and a field of the JSON error body.
  return Respond(C, Code, State_JsonError(static_cast<int>(Code), Message), JsonType, Headers);
}

// Reads a file from the Qt resources; a missing one gives an empty body that is still served with
// 200.
QByteArray Resource(const char* Name) {
  QFile F(QString::fromLatin1(Name));
  return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

QString AddressText(uint32_t A) {
  return QStringLiteral("%1.%2.%3.%4").arg(A >> 24).arg((A >> 16) & 255).arg((A >> 8) & 255).arg(A & 255);
}

// Compares the whole expected token whatever the given one holds: the time taken does not tell how
// much of it was right.
bool SameToken(const QByteArray& Given, const QByteArray& Expected) {
  // A length mismatch already marks a difference, yet the loop still runs over all of Expected,
  // reading a zero byte past the end of a shorter Given: "ab" against "abc" gives Diff 1. An empty
  // Expected never matches.
  unsigned Diff = Given.size() == Expected.size() ? 0u : 1u;
  for (qsizetype I = 0; I < Expected.size(); ++I) {
    const char G = I < Given.size() ? Given[I] : '\0';
    Diff |= static_cast<unsigned char>(G ^ Expected[I]);
  }
  return Diff == 0 && !Expected.isEmpty();
}

// C entry point; Cls is the server given to MHD_start_daemon, and the int result is mapped onto
// MHD_Result.
MHD_Result AccessEntry(void* Cls, MHD_Connection* C, const char* Url, const char* Method, const char*,
                       const char* Upload, size_t* UploadSize, void** Context) {
  return static_cast<TRemoteHttp*>(Cls)->Access(C, Url, Method, Upload, UploadSize, Context) == MHD_YES ? MHD_YES
                                                                                                        : MHD_NO;
}

// The context is cleared after Completed so that libmicrohttpd keeps no pointer to the deleted
// request.
void CompletedEntry(void* Cls, MHD_Connection*, void** Context, MHD_RequestTerminationCode) {
  static_cast<TRemoteHttp*>(Cls)->Completed(*Context);
  *Context = nullptr;
}

ssize_t ReadEntry(void* Stream, uint64_t Pos, char* Buffer, size_t Max) {
  return static_cast<ssize_t>(TRemoteHttp::Read(Stream, Pos, Buffer, Max));
}

// Cls is the host given with MHD_OPTION_EXTERNAL_LOGGER; vsnprintf cuts a longer message to 511
// bytes.
void LoggerEntry(void* Cls, const char* Format, va_list Args) {
  char Line[512];
  vsnprintf(Line, sizeof Line, Format, Args);
  static_cast<IRemoteHost*>(Cls)->Log(QStringLiteral("Télécommande - HTTP : ") + QString::fromLocal8Bit(Line).trimmed());
}

}  // namespace

// Every timer fires once per start except FKeepAlive, which repeats; its ": \n\n" is an
// event-stream comment line that browsers ignore but that makes a dead connection show up on
// write.
TRemoteHttp::TRemoteHttp(IRemoteHost& Host) : FHost(Host) {
  for (QTimer* T : {&FTimeout, &FWake, &FRetry, &FPush}) T->setSingleShot(true);
  connect(&FTimeout, &QTimer::timeout, this, [this] { RunMhd(); });
  connect(&FWake, &QTimer::timeout, this, [this] { RunMhd(); });
  connect(&FRetry, &QTimer::timeout, this, [this] { RunWaiting(); });
  connect(&FPush, &QTimer::timeout, this, [this] { PushState(); });
  FKeepAlive.setInterval(KeepAliveMs);
  connect(&FKeepAlive, &QTimer::timeout, this, [this] { Push(QByteArrayLiteral(": \n\n")); });
}

TRemoteHttp::~TRemoteHttp() {
  delete FNotifier;
  if (!FDaemon) return;
  // Every suspended connection resumed and every stream ended before the daemon stops.
  for (TRequest* R : FWaiting) {
    R->Done = true;
    // A command still waiting is answered 409 busy instead of being run.
    R->Result = {409, rsRemoteBusy};
    MHD_resume_connection(R->Connection);
  }
  for (TStream* S : FStreams) {
    S->Closing = true;
    if (S->Suspended) {
      S->Suspended = false;
      MHD_resume_connection(S->Connection);
    }
  }
  // One pass lets the resumed connections send their answers and stream ends before the daemon
  // stops.
  MHD_run(FDaemon);
  // With Owner null, StreamGone no longer touches the cleared list and Read ends the stream.
  for (TStream* S : FStreams) S->Owner = nullptr;
  FStreams.clear();
  FWaiting.clear();
  MHD_stop_daemon(FDaemon);
}

// The rates, page files and configuration are set before the socket, so they are in place even
// when the start fails.
bool TRemoteHttp::Start(const TRemoteConfig& Config, QString& Error) {
  FConfig = Config;
  FLimits.SetRates({Config.RequestsPerSecond, Config.CommandsPerSecond, Config.AuthFailuresPerMinute});
  FPage = Resource(":/vestrio/remote/index.html");
  FScript = Resource(":/vestrio/remote/remote.js");
  FStyle = Resource(":/vestrio/remote/remote.css");

  // The listening socket is opened here, so that a port in use is told as such.
  const int Fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Fills Error and returns false; EADDRINUSE gets its own message, any other error carries the
  // system's text.
  const auto Refused = [&Config, &Error](int Err) {
    Error = Err == EADDRINUSE ? rsFmtRemotePortInUse.arg(QStringLiteral("TCP")).arg(Config.HttpPort)
                              : rsFmtRemotePortRefused.arg(QStringLiteral("TCP")).arg(Config.HttpPort)
                                    .arg(QString::fromLocal8Bit(strerror(Err)));
    return false;
  };
  if (Fd < 0) return Refused(errno);
  const int One = 1;
  setsockopt(Fd, SOL_SOCKET, SO_REUSEADDR, &One, sizeof One);  // a restart while old connections linger
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(Config.HttpPort);
  A.sin_addr.s_addr = htonl(Config.BindAddress);
  // The port is bound on the configured address only, with a backlog of 32 pending connections.
  if (bind(Fd, reinterpret_cast<sockaddr*>(&A), sizeof A) < 0 || listen(Fd, 32) < 0) {
    const int Err = errno;
    close(Fd);
    return Refused(Err);
  }
  // No thread flag: libmicrohttpd runs only when MHD_run is called. Port 0 because the socket is
  // given; at most 64 connections, 32 from one address, 30 s idle, 32 KiB of memory each.
  FDaemon = MHD_start_daemon(
      MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG, 0, nullptr, nullptr, &AccessEntry, this,
      MHD_OPTION_EXTERNAL_LOGGER, &LoggerEntry, &FHost,
      MHD_OPTION_LISTEN_SOCKET, Fd,
      MHD_OPTION_CONNECTION_LIMIT, 64u,
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, 32u,
      MHD_OPTION_CONNECTION_TIMEOUT, 30u,
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(32 * 1024),
      MHD_OPTION_NOTIFY_COMPLETED, &CompletedEntry, this,
      MHD_OPTION_END);
  if (!FDaemon) {
    // libmicrohttpd did not take the socket, so it is closed here.
    close(Fd);
    Error = rsFmtRemoteHttpFailed.arg(Config.HttpPort);
    return false;
  }
  const MHD_DaemonInfo* Info = MHD_get_daemon_info(FDaemon, MHD_DAEMON_INFO_EPOLL_FD);
  // Readability of the epoll descriptor means libmicrohttpd has work, which RunMhd does on this
  // thread.
  FNotifier = new QSocketNotifier(Info->epoll_fd, QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, [this] { RunMhd(); });
  // The baseline against which PushState detects a change.
  FPushedJson = State_Json(FHost.State());
  return true;
}

// A call made while MHD_run is in progress returns at once. The timeout is capped to 60000 ms so
// it fits the timer's int: a wish of 90000 ms rearms after 60000 ms and asks again.
void TRemoteHttp::RunMhd() {
  if (FInMhd || !FDaemon) return;
  FInMhd = true;
  MHD_run(FDaemon);
  FInMhd = false;
  MHD_UNSIGNED_LONG_LONG Ms = 0;
  if (MHD_get_timeout(FDaemon, &Ms) == MHD_YES)
    FTimeout.start(static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(Ms, 60000)));
  else
    FTimeout.stop();
}

bool TRemoteHttp::HostAllowed(MHD_Connection* C) const {
  if (FConfig.Lan) return true;
  // Bound to 127.0.0.1: a request naming another host came through a name that a web page made point
  // here (DNS rebinding), and is refused.
  const char* Host = MHD_lookup_connection_value(C, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST);
  // A request without a Host header, as HTTP/1.0 allows, is let through.
  if (!Host) return true;
  QByteArray Name(Host);
  const QByteArray Port = ':' + QByteArray::number(FConfig.HttpPort);
  // "localhost:8080" with port 8080 becomes "localhost"; another port stays and is refused.
  if (Name.endsWith(Port)) Name.chop(Port.size());
  return Name == "127.0.0.1" || Name.compare("localhost", Qt::CaseInsensitive) == 0;
}

bool TRemoteHttp::Authorized(MHD_Connection* C) const {
  const char* Value = MHD_lookup_connection_value(C, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION);
  if (!Value) return false;
  // "Bearer <token>", the scheme's name in any case.
  const QByteArray Header = QByteArray(Value).trimmed();
  const int Blank = Header.indexOf(' ');
  if (Blank < 0 || Header.left(Blank).compare("Bearer", Qt::CaseInsensitive) != 0) return false;
  return SameToken(Header.mid(Blank + 1).trimmed(), FConfig.Token.toUtf8());
}

// libmicrohttpd calls this several times per request: first with the headers and a null context,
// then once per body chunk, then with no upload data to have the answer queued.
int TRemoteHttp::Access(MHD_Connection* C, const char* Url, const char* Method, const char* UploadData,
                        size_t* UploadSize, void** Context) {
  auto* R = static_cast<TRequest*>(*Context);
  if (!R) {
    // The headers are in: what can be refused before any body is read is refused now.
    R = new TRequest;
    *Context = R;
    R->Connection = C;
    R->Method = Method;
    R->Url = Url;
    // A client that is not IPv4 keeps address 0, so all such clients share one limits entry.
    const MHD_ConnectionInfo* Info = MHD_get_connection_info(C, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (Info && Info->client_addr && Info->client_addr->sa_family == AF_INET)
      R->Client = ntohl(reinterpret_cast<const sockaddr_in*>(Info->client_addr)->sin_addr.s_addr);
    if (!FLimits.Request(R->Client, FHost.NowMs())) return Error(C, 429, rsRemoteTooMany);
    if (!HostAllowed(C)) return Error(C, 400, rsRemoteBadHost);
    const char* Length = MHD_lookup_connection_value(C, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    // A declared length over BodyLimit is refused before any body arrives; a value that is not a
    // number reads as 0.
    if (Length && std::strtoull(Length, nullptr, 10) > BodyLimit) return Error(C, 413, rsRemoteTooLarge);
    return MHD_YES;
  }
  if (*UploadSize != 0) {
    // The body is not used: counted, never kept. One without a length that grows past the limit
    // ends the connection.
    (void)UploadData;
    R->Body += *UploadSize;
    *UploadSize = 0;
    return R->Body > BodyLimit ? MHD_NO : MHD_YES;
  }
  // A resumed connection comes back here; the stored result is turned into the answer, with the
  // fresh state on success.
  if (R->Waiting) {
    if (!R->Done) return MHD_YES;  // resumed to be let go: nothing to add
    R->Waiting = false;
    if (R->Result.Code != 200) return Error(C, static_cast<unsigned>(R->Result.Code), R->Result.Message);
    return Respond(C, 200, State_JsonOk(FHost.State()), JsonType);
  }
  if (R->Body > BodyLimit) return Error(C, 413, rsRemoteTooLarge);
  return Handle(C, *R);
}

int TRemoteHttp::Handle(MHD_Connection* C, TRequest& R) {
  // HEAD is handled as GET.
  const bool Get = R.Method == MHD_HTTP_METHOD_GET || R.Method == MHD_HTTP_METHOD_HEAD;
  const bool Post = R.Method == MHD_HTTP_METHOD_POST;
  const QByteArray& Url = R.Url;

  // The phone page and its two files: the same for everyone (the page asks for the token).
  const std::pair<const char*, std::pair<const QByteArray*, const char*>> Files[] = {
      {"/", {&FPage, "text/html; charset=utf-8"}},
      {"/index.html", {&FPage, "text/html; charset=utf-8"}},
      {"/remote.js", {&FScript, "text/javascript; charset=utf-8"}},
      {"/remote.css", {&FStyle, "text/css; charset=utf-8"}},
  };
  for (const auto& [Path, File] : Files) {
    if (Url != Path) continue;
    if (!Get) return Error(C, 405, rsRemoteMethodGet, {{MHD_HTTP_HEADER_ALLOW, "GET"}});
    return Respond(C, 200, *File.first, File.second,
                   {{"Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'"},
                    {"X-Frame-Options", "DENY"},
                    {"Referrer-Policy", "no-referrer"}});
  }
  if (!Url.startsWith(Api)) return Error(C, 404, rsFmtRemoteUnknown.arg(QString::fromUtf8(Url)));
  const QString Rest = QString::fromUtf8(Url.mid(Api.size()));
  // "/api/v1/status/mode" gives the segments "status" and "mode".
  const QStringList Segments = Rest.split(QLatin1Char('/'));
  // Returns 0 when the token is right, else the result of queueing the refusal. A blocked client
  // is refused before its token is checked, so further guesses are not tried until its bucket
  // refills.
  const auto NeedToken = [this, C, &R]() -> int {
    if (FLimits.AuthBlocked(R.Client, FHost.NowMs())) return Error(C, 429, rsRemoteTooMany);
    if (Authorized(C)) return 0;
    FLimits.AuthFailed(R.Client, FHost.NowMs());
    return Error(C, 401, rsRemoteUnauthorized, {{MHD_HTTP_HEADER_WWW_AUTHENTICATE, "Bearer realm=\"vestrio\""}});
  };

  // Reading: the status, one of its values, the live stream. The token is needed from the local
  // network only.
  if (Segments[0] == QLatin1String("status") || (Segments[0] == QLatin1String("events") && Segments.size() == 1)) {
    if (Segments.size() > 2) return Error(C, 404, rsFmtRemoteUnknown.arg(QString::fromUtf8(Url)));
    if (!Get) return Error(C, 405, rsRemoteMethodGet, {{MHD_HTTP_HEADER_ALLOW, "GET"}});
    if (FConfig.Lan)
      if (const int Refused = NeedToken()) return Refused;
    if (Segments[0] == QLatin1String("events")) return OpenStream(C);
    if (Segments.size() == 1) return Respond(C, 200, State_Json(FHost.State()), JsonType);
    QByteArray Text;
    if (!State_Value(FHost.State(), Segments[1], Text)) return Error(C, 404, rsFmtRemoteUnknownKey.arg(Segments[1]));
    return Respond(C, 200, Text, "text/plain; charset=utf-8");
  }

  // Commands: POST only, always with the token.
  const TRoute Route = Route_Find(Segments);
  if (Route.Code == 404) return Error(C, 404, Route.Message);
  if (!Post) return Error(C, 405, rsRemoteMethodPost, {{MHD_HTTP_HEADER_ALLOW, "POST"}});
  if (const int Refused = NeedToken()) return Refused;
  if (Route.Code != 200) {
    FHost.Log(rsFmtRemoteLogRefused.arg(QStringLiteral("HTTP"), AddressText(R.Client), Rest, Route.Message));
    return Error(C, 400, Route.Message);
  }
  // No command is taken while the output test runs.
  if (FHost.State().OutputTest) return Error(C, 409, rsVerbOutputTest);
  if (!FLimits.Command(R.Client, FHost.NowMs())) return Error(C, 429, rsRemoteTooMany);
  FHost.Log(rsFmtRemoteLogRequest.arg(QStringLiteral("HTTP"), AddressText(R.Client), Rest));
  // The command runs outside the server's own loop, in the order the commands came; the connection
  // waits meanwhile.
  R.Waiting = true;
  R.Call = Route.Call;
  R.Since.start();
  MHD_suspend_connection(C);
  FWaiting.push_back(&R);
  FRetry.start(0);
  return MHD_YES;
}

// Commands run strictly first in, first out: while the host is busy the loop stops at the oldest,
// so none overtakes it. A call made while the loop runs returns at once.
void TRemoteHttp::RunWaiting() {
  if (FInRetry) return;
  FInRetry = true;
  bool Resumed = false;
  while (!FWaiting.empty()) {
    TRequest* R = FWaiting.front();
    if (FHost.Busy()) {
      // The window handles something of its own: wait, and give up after HoldMs.
      if (R->Since.elapsed() <= FConfig.HoldMs) break;
      R->Result = {409, rsRemoteBusy};
    } else {
      R->Result = FHost.Run(R->Call);
      if (R->Result.Code != 200)
        FHost.Log(rsFmtRemoteLogRefused.arg(QStringLiteral("HTTP"), AddressText(R->Client),
                                            QString::fromUtf8(R->Url), R->Result.Message));
    }
    FWaiting.pop_front();
    R->Done = true;
    MHD_resume_connection(R->Connection);
    Resumed = true;
  }
  FInRetry = false;
  // Resumed connections are only served by a later MHD_run, which FWake schedules.
  if (Resumed) FWake.start(0);
  // While commands remain, the host is asked again every 20 ms.
  if (!FWaiting.empty()) FRetry.start(20);
}

void TRemoteHttp::Completed(void* Context) {
  auto* R = static_cast<TRequest*>(Context);
  if (!R) return;
  // A request whose connection ended while it waited leaves the queue, so RunWaiting never touches
  // it after it is freed.
  std::erase(FWaiting, R);
  delete R;
}

// At most MaxStreams (16) streams are open at once; one more is refused with 429.
int TRemoteHttp::OpenStream(MHD_Connection* C) {
  if (static_cast<int>(FStreams.size()) >= MaxStreams) return Error(C, 429, rsRemoteTooManyStreams);
  auto* S = new TStream;
  S->Owner = this;
  S->Connection = C;
  // Every stream starts with the whole state; the pushes that follow carry the changes.
  FPushedJson = State_Json(FHost.State());
  // "retry: 1000" asks the browser to reconnect 1 s after a drop.
  S->Pending = "retry: 1000\n\nevent: state\ndata: " + FPushedJson + "\n\n";
  // Unknown size, blocks of up to 4096 bytes; StreamGone frees S once the response is done with.
  MHD_Response* Response = MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 4096, &ReadEntry, S, &StreamGone);
  if (!Response) {
    delete S;
    return MHD_NO;
  }
  MHD_add_response_header(Response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/event-stream; charset=utf-8");
  MHD_add_response_header(Response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
  MHD_add_response_header(Response, "X-Content-Type-Options", "nosniff");
  const MHD_Result Queued = MHD_queue_response(C, 200, Response);
  MHD_destroy_response(Response);
  FStreams.push_back(S);
  if (!FKeepAlive.isActive()) FKeepAlive.start();
  return Queued;
}

long TRemoteHttp::Read(void* Stream, uint64_t, char* Buffer, size_t Max) {
  auto* S = static_cast<TStream*>(Stream);
  if (S->Pending.isEmpty()) {
    if (S->Closing || !S->Owner) return MHD_CONTENT_READER_END_OF_STREAM;
    // Nothing to send: the connection sleeps until the next push resumes it.
    S->Suspended = true;
    MHD_suspend_connection(S->Connection);
    return 0;
  }
  // With 10000 bytes pending and Max 4096, 4096 go out now and the remaining 5904 on later calls.
  const size_t N = std::min(Max, static_cast<size_t>(S->Pending.size()));
  std::memcpy(Buffer, S->Pending.constData(), N);
  S->Pending.remove(0, static_cast<qsizetype>(N));
  return static_cast<long>(N);
}

// Called by libmicrohttpd when the stream's response is released, whether the page left or the
// stream ended.
void TRemoteHttp::StreamGone(void* Stream) {
  auto* S = static_cast<TStream*>(Stream);
  if (S->Owner) {
    std::erase(S->Owner->FStreams, S);
    if (S->Owner->FStreams.empty()) S->Owner->FKeepAlive.stop();
  }
  delete S;
}

// A stream whose pending text would pass StreamBacklog (65536 bytes) is emptied and marked
// closing; it is still resumed so that Read can end it.
void TRemoteHttp::Push(const QByteArray& Event) {
  bool Resumed = false;
  for (TStream* S : FStreams) {
    if (S->Closing) continue;
    if (S->Pending.size() + Event.size() > static_cast<qsizetype>(StreamBacklog)) {
      S->Closing = true;  // a page that reads no more: its stream ends
      S->Pending.clear();
    } else {
      S->Pending += Event;
    }
    if (S->Suspended) {
      S->Suspended = false;
      MHD_resume_connection(S->Connection);
      Resumed = true;
    }
  }
  if (Resumed) FWake.start(0);
}

// An unchanged state is not sent again; FPushed records the time of the last push for the
// throttle.
void TRemoteHttp::PushState() {
  const QByteArray Json = State_Json(FHost.State());
  if (Json == FPushedJson) return;
  FPushedJson = Json;
  FPushed.start();
  Push("event: state\ndata: " + Json + "\n\n");
}

// With no stream the baseline is cleared and nothing is pushed. Otherwise at most one push per
// PushIntervalMs: a change 20 ms after a push is sent 30 ms later, and a push already scheduled
// reads the state when it fires.
void TRemoteHttp::StateChanged() {
  if (!FWaiting.empty()) FRetry.start(0);
  if (FStreams.empty()) {
    FPushedJson.clear();
    return;
  }
  if (FPush.isActive()) return;
  if (!FPushed.isValid() || FPushed.elapsed() >= PushIntervalMs)
    PushState();
  else
    FPush.start(std::max<int>(1, PushIntervalMs - static_cast<int>(FPushed.elapsed())));
}
