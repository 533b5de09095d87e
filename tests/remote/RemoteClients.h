// Clients of the remote control for tests, on 127.0.0.1: HTTP requests and event streams, OSC messages
// sent and received (liblo). The servers run on this thread, so every wait processes the events until
// what is awaited has come (or a generous deadline: a missing answer shows as an empty one).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <functional>
#include <lo/lo.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <variant>
#include <vector>

// Processes events until Done or about five seconds have passed; returns Done().
inline bool WaitUntil(const std::function<bool()>& Done, int Ms = 5000) {
  QElapsedTimer T;
  T.start();
  while (!Done()) {
    if (T.elapsed() > Ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

inline sockaddr_in Loopback(uint16_t Port) {
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(Port);
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return A;
}

struct THttpReply {
  int Code = 0;  // 0: no answer
  QByteArray Head;
  QByteArray Body;
  QByteArray Header(const QByteArray& Name) const {
    for (const QByteArray& Line : Head.split('\n')) {
      const int Colon = Line.indexOf(':');
      if (Colon > 0 && Line.left(Colon).trimmed().compare(Name, Qt::CaseInsensitive) == 0) return Line.mid(Colon + 1).trimmed();
    }
    return {};
  }
};

// One HTTP connection to 127.0.0.1:Port.
class THttpConnection {
 public:
  explicit THttpConnection(uint16_t Port) {
    FFd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in A = Loopback(Port);
    ::connect(FFd, reinterpret_cast<const sockaddr*>(&A), sizeof A);
  }
  ~THttpConnection() { close(FFd); }
  THttpConnection(const THttpConnection&) = delete;
  THttpConnection& operator=(const THttpConnection&) = delete;

  // Sends Bytes whole (waiting, with events processed, while the socket is full).
  bool Send(const QByteArray& Bytes) {
    qsizetype At = 0;
    return WaitUntil([&] {
      const ssize_t N = ::send(FFd, Bytes.constData() + At, static_cast<size_t>(Bytes.size() - At), MSG_NOSIGNAL);
      if (N > 0) At += N;
      return At == Bytes.size() || (N < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN);
    }) && At == Bytes.size();
  }
  // Reads what has come; false once the server has closed the connection.
  bool Pump() {
    char Buf[8192];
    for (;;) {
      const ssize_t N = ::recv(FFd, Buf, sizeof Buf, 0);
      if (N > 0) {
        Received.append(Buf, N);
        continue;
      }
      if (N == 0) return false;
      return errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN || errno == EINPROGRESS;
    }
  }
  // Waits until Until holds of what has come, or the connection has closed.
  bool WaitFor(const std::function<bool(const QByteArray&)>& Until, int Ms = 5000) {
    bool Open = true;
    WaitUntil([&] {
      Open = Pump();
      return !Open || Until(Received);
    }, Ms);
    return Until(Received);
  }
  bool Closed() { return !Pump(); }

  QByteArray Received;

 private:
  int FFd = -1;
};

// A whole request on a connection of its own ("Connection: close"); Headers are full header lines.
inline THttpReply Http(uint16_t Port, const QByteArray& Method, const QByteArray& Path,
                       const QList<QByteArray>& Headers = {}, const QByteArray& Body = {}) {
  THttpConnection C(Port);
  QByteArray Request = Method + ' ' + Path + " HTTP/1.1\r\nConnection: close\r\n";
  bool HostGiven = false;
  for (const QByteArray& H : Headers) {
    Request += H + "\r\n";
    HostGiven = HostGiven || H.startsWith("Host:");
  }
  if (!HostGiven) Request += "Host: 127.0.0.1:" + QByteArray::number(Port) + "\r\n";
  if (!Body.isEmpty() || Method == "POST") Request += "Content-Length: " + QByteArray::number(Body.size()) + "\r\n";
  Request += "\r\n" + Body;
  THttpReply Reply;
  if (!C.Send(Request)) return Reply;
  WaitUntil([&C] { return C.Closed(); });
  const int End = C.Received.indexOf("\r\n\r\n");
  if (End < 0) return Reply;
  Reply.Head = C.Received.left(End);
  Reply.Body = C.Received.mid(End + 4);
  const QList<QByteArray> Status = Reply.Head.left(Reply.Head.indexOf("\r\n")).split(' ');
  if (Status.size() >= 2) Reply.Code = Status[1].toInt();
  return Reply;
}

// One OSC message as received.
struct TOscMessage {
  QByteArray Path;
  std::vector<std::variant<int, float, QString>> Args;
  int Int() const { return Args.size() == 1 && std::holds_alternative<int>(Args[0]) ? std::get<int>(Args[0]) : -999; }
  QString Text() const {
    return Args.size() == 1 && std::holds_alternative<QString>(Args[0]) ? std::get<QString>(Args[0]) : QString();
  }
};

// An OSC peer on 127.0.0.1 (its own port): sends to the remote, receives its replies and feedback.
class TOscPeer {
 public:
  TOscPeer() {
    FFd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in A = Loopback(0);
    bind(FFd, reinterpret_cast<const sockaddr*>(&A), sizeof A);
    sockaddr_in Bound{};
    socklen_t Length = sizeof Bound;
    getsockname(FFd, reinterpret_cast<sockaddr*>(&Bound), &Length);
    Port = ntohs(Bound.sin_port);
  }
  ~TOscPeer() { close(FFd); }
  TOscPeer(const TOscPeer&) = delete;
  TOscPeer& operator=(const TOscPeer&) = delete;

  // A message with liblo's type string ("", "i", "f", "T", "s"...) and its values.
  static QByteArray Message(const char* Path, lo_message M) {
    size_t Size = 0;
    void* Data = lo_message_serialise(M, Path, nullptr, &Size);
    QByteArray Bytes(static_cast<const char*>(Data), static_cast<qsizetype>(Size));
    std::free(Data);
    lo_message_free(M);
    return Bytes;
  }
  static QByteArray Message(const char* Path) { return Message(Path, lo_message_new()); }
  static QByteArray Message(const char* Path, int Value) {
    lo_message M = lo_message_new();
    lo_message_add_int32(M, Value);
    return Message(Path, M);
  }
  static QByteArray MessageF(const char* Path, float Value) {
    lo_message M = lo_message_new();
    lo_message_add_float(M, Value);
    return Message(Path, M);
  }
  static QByteArray MessageBool(const char* Path, bool Value) {
    lo_message M = lo_message_new();
    if (Value)
      lo_message_add_true(M);
    else
      lo_message_add_false(M);
    return Message(Path, M);
  }
  static QByteArray MessageS(const char* Path, const char* Value) {
    lo_message M = lo_message_new();
    lo_message_add_string(M, Value);
    return Message(Path, M);
  }
  // An OSC bundle of Elements, with the "immediately" time tag.
  static QByteArray Bundle(const QList<QByteArray>& Elements) {
    QByteArray B("#bundle\0", 8);
    B += QByteArray("\0\0\0\0\0\0\0\1", 8);
    for (const QByteArray& E : Elements) {
      const uint32_t Size = htonl(static_cast<uint32_t>(E.size()));
      B += QByteArray(reinterpret_cast<const char*>(&Size), 4) + E;
    }
    return B;
  }

  void Send(uint16_t To, const QByteArray& Packet) {
    const sockaddr_in A = Loopback(To);
    sendto(FFd, Packet.constData(), static_cast<size_t>(Packet.size()), 0, reinterpret_cast<const sockaddr*>(&A), sizeof A);
  }

  // Reads what has come.
  void Pump() {
    char Buf[65536];
    for (;;) {
      const ssize_t N = recv(FFd, Buf, sizeof Buf, 0);
      if (N <= 0) return;
      int Result = 0;
      lo_message M = lo_message_deserialise(Buf, static_cast<size_t>(N), &Result);
      if (!M) continue;
      TOscMessage Out;
      Out.Path = lo_get_path(Buf, N);
      const char* Types = lo_message_get_types(M);
      lo_arg** Argv = lo_message_get_argv(M);
      for (int I = 0; I < lo_message_get_argc(M); ++I) {
        if (Types[I] == LO_INT32) Out.Args.emplace_back(Argv[I]->i);
        else if (Types[I] == LO_FLOAT) Out.Args.emplace_back(Argv[I]->f);
        else if (Types[I] == LO_STRING) Out.Args.emplace_back(QString::fromUtf8(&Argv[I]->s));
      }
      lo_message_free(M);
      Received.push_back(std::move(Out));
    }
  }
  // Waits for a message at Path (after Since, an index in Received); null when none came.
  const TOscMessage* WaitFor(const QByteArray& Path, size_t Since = 0, int Ms = 5000) {
    const TOscMessage* Found = nullptr;
    WaitUntil([&] {
      Pump();
      for (size_t I = Since; I < Received.size() && !Found; ++I)
        if (Received[I].Path == Path) Found = &Received[I];
      return Found != nullptr;
    }, Ms);
    return Found;
  }
  // The last value received at Path (nothing: null).
  const TOscMessage* Last(const QByteArray& Path) const {
    for (auto It = Received.rbegin(); It != Received.rend(); ++It)
      if (It->Path == Path) return &*It;
    return nullptr;
  }

  uint16_t Port = 0;
  std::vector<TOscMessage> Received;

 private:
  int FFd = -1;
};
