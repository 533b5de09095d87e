// sACN output: the E1.31 data packet, the multicast group of a universe, and the UDP sender.
#include "uSacn.h"

#include <algorithm>
#include <QVariant>
#include <cstring>

#include "uDebug.h"
#include "uRes.h"
#include "uUserPrefs.h"

namespace {

// Big-endian, as every multi-byte field of the packet is written.
void Put16(TSacnPacket& P, int Offset, uint16_t V) {
  P[Offset] = static_cast<uint8_t>(V >> 8);
  P[Offset + 1] = static_cast<uint8_t>(V);
}

void Put32(TSacnPacket& P, int Offset, uint32_t V) {
  for (int I = 0; I < 4; ++I) P[Offset + I] = static_cast<uint8_t>(V >> (8 * (3 - I)));
}

// Flags 0x7 in the top nibble, then the length of the layer from Offset to the end of the packet.
void PutFlagsLength(TSacnPacket& P, int Offset) {
  // The length runs from Offset to the packet end: the root layer at 16 gives 638 - 16 = 622, so
  // 0x726E; the framing layer at 38 gives 0x7258 and the DMP layer at 115 gives 0x720B.
  Put16(P, Offset, static_cast<uint16_t>(0x7000 | (Sacn::PacketSize - Offset)));
}

}  // namespace

TNetSettings Net_Clamped(const TNetSettings& S) {
  TNetSettings R = S;
  R.Universe = std::clamp(S.Universe, Sacn::UniverseMin, Sacn::UniverseMax);
  R.FirstChannel = std::clamp(S.FirstChannel, Sacn::FirstChannelMin, Sacn::FirstChannelMax);
  R.OnValue = std::clamp(S.OnValue, 0, 255);
  R.Priority = std::clamp(S.Priority, 0, Sacn::PriorityMax);
  R.OlaUniverse = std::max(S.OlaUniverse, 0);
  // Trimmed, so a blank entry compares equal to an empty one and selects the multicast group.
  R.Destination = S.Destination.trimmed();
  return R;
}

bool Net_EnsureCid(TNetSettings& Settings) {
  if (!Settings.Cid.isNull()) return false;
  Settings.Cid = QUuid::createUuid();
  return true;
}

void Net_FigureSlots(TDmxSlots& Slots, const TFigure& Figure, int FirstChannel, int OnValue) {
  Slots.fill(0);
  const int First = std::clamp(FirstChannel, Sacn::FirstChannelMin, Sacn::FirstChannelMax);
  const auto On = static_cast<uint8_t>(std::clamp(OnValue, 0, 255));
  // Outputs are numbered from 1 and slots from 0: with FirstChannel 1, output 1 lands in slot 0;
  // with the maximum 481 and OutCount 32, output 32 lands in slot 511, the last.
  for (int K = 1; K <= OutCount; ++K)
    if (Figure.Outs[K]) Slots[First + K - 2] = On;
}

QHostAddress Sacn_MulticastAddress(int Universe) {
  const int U = std::clamp(Universe, Sacn::UniverseMin, Sacn::UniverseMax);
  return QHostAddress(quint32((239u << 24) | (255u << 16) | (quint32(U) & 0xffff)));
}

QHostAddress Sacn_Destination(const TNetSettings& Settings) {
  const QString Text = Settings.Destination.trimmed();
  if (!Text.isEmpty()) {
    const QHostAddress A(Text);
    // An IPv6 or unparsable destination falls back to the multicast group.
    if (!A.isNull() && A.protocol() == QAbstractSocket::IPv4Protocol) return A;
  }
  return Sacn_MulticastAddress(Settings.Universe);
}

void Sacn_BuildPacket(TSacnPacket& P, const TNetSettings& S, const TDmxSlots& Slots, uint8_t Sequence,
                      uint8_t Options) {
  using namespace Sacn;
  // Zeroing first leaves zeros wherever nothing is written: the three bytes after the PID, the
  // source name's terminator and the sync address.
  P.fill(0);
  // Root layer.
  Put16(P, OffPreambleSize, 0x0010);
  Put16(P, OffPostambleSize, 0x0000);
  static constexpr char Pid[] = "ASC-E1.17";
  std::memcpy(P.data() + OffAcnPid, Pid, sizeof(Pid) - 1);
  PutFlagsLength(P, OffRootFlagsLength);
  Put32(P, OffRootVector, VectorRootData);
  const QByteArray Cid = S.Cid.toRfc4122();
  std::memcpy(P.data() + OffCid, Cid.constData(), std::min<qsizetype>(Cid.size(), 16));
  // Framing layer.
  PutFlagsLength(P, OffFramingFlagsLength);
  Put32(P, OffFramingVector, VectorFramingData);
  QByteArray Name = S.SourceName.toUtf8();
  // Cut to 63 bytes so at least one zero terminator stays in the 64-byte field.
  if (Name.size() > SourceNameSize - 1) Name.truncate(SourceNameSize - 1);
  std::memcpy(P.data() + OffSourceName, Name.constData(), Name.size());
  P[OffPriority] = static_cast<uint8_t>(std::clamp(S.Priority, 0, PriorityMax));
  Put16(P, OffSyncAddress, 0);
  P[OffSequence] = Sequence;
  P[OffOptions] = Options;
  Put16(P, OffUniverse, static_cast<uint16_t>(std::clamp(S.Universe, UniverseMin, UniverseMax)));
  // DMP layer.
  PutFlagsLength(P, OffDmpFlagsLength);
  P[OffDmpVector] = VectorDmpSetProperty;
  P[OffAddressDataType] = AddressDataType;
  Put16(P, OffFirstAddress, 0x0000);
  Put16(P, OffAddressIncrement, 0x0001);
  // 513: the start code plus the 512 slots.
  Put16(P, OffValueCount, SlotCount + 1);
  P[OffStartCode] = 0x00;
  std::memcpy(P.data() + OffSlots, Slots.data(), SlotCount);
}

TSacnSender::TSacnSender() {
  FTimer.setInterval(Sacn::KeepAliveMs);
  FTimer.setTimerType(Qt::CoarseTimer);
  // Connected with this as context, so the connection ends when the sender is destroyed.
  QObject::connect(&FTimer, &QTimer::timeout, this, [this] { KeepAlive(); });
}

TSacnSender::~TSacnSender() { Terminate(); }

void TSacnSender::Configure(const TNetSettings& Settings) {
  const TNetSettings S = Net_Clamped(Settings);
  // Compared after clamping, so settings that clamp to the stored values leave the stream and
  // destination untouched.
  if (S == FSettings) return;
  const QHostAddress Dest = Sacn_Destination(S);
  // Receivers know a stream by CID and universe: the old one is ended before it changes.
  if (FActive && (S.Universe != FSettings.Universe || Dest != FDest || S.Cid != FSettings.Cid)) Terminate();
  // Terminate, if it ran, used the old settings, so its packets went to the old universe and
  // destination under the old CID; the next SendSlots opens the stream again.
  FSettings = S;
  FDest = Dest;
}

bool TSacnSender::EnsureSocket() {
  if (FSocketReady) return true;
  // An unbound socket takes an ephemeral port at the first send; multicast stays on this host too.
  FSocket.setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(1));
  FSocket.setSocketOption(QAbstractSocket::MulticastLoopbackOption, QVariant(1));
  FSocketReady = true;
  return true;
}

void TSacnSender::SendPacket(uint8_t Options) {
  // Before any Configure FDest is null, so the destination is worked out here from the current
  // settings.
  if (FDest.isNull()) FDest = Sacn_Destination(FSettings);
  if (!SendHook) EnsureSocket();
  Sacn_BuildPacket(FPacket, FSettings, FSlots, FSequence, Options);
  // The packet carries the sequence from before the increment; NextSequence gives the one the next
  // packet will use.
  ++FSequence;  // wraps from 255 to 0
  const qint64 N = SendHook ? SendHook(FPacket, FDest)
                           : FSocket.writeDatagram(reinterpret_cast<const char*>(FPacket.data()), Sacn::PacketSize,
                                                   FDest, Sacn::Port);
  // A short write counts as an error just like a refused one.
  if (N == Sacn::PacketSize) {
    ++FSent;
    FErrorLogged = false;
    return;
  }
  ++FErrors;
  // A network that is down does not stop playback; it is logged once until a send succeeds again.
  if (!FErrorLogged && UserPrefs.DebugOn)
    Debug_Write(rsFmtSacnSendFailed.arg(FDest.toString(), FSocket.errorString()));
  // Set even with logging off, so the outage is not logged later unless a send succeeds first.
  FErrorLogged = true;
}

void TSacnSender::SendSlots(const TDmxSlots& Slots) {
  FSlots = Slots;
  FActive = true;
  SendPacket(0);
  // Restarting the timer puts the next keep-alive KeepAliveMs (800 ms) after the latest frame.
  FTimer.start();
}

void TSacnSender::SendFigure(const TFigure& Figure) {
  TDmxSlots Slots;
  Net_FigureSlots(Slots, Figure, FSettings.FirstChannel, FSettings.OnValue);
  SendSlots(Slots);
}

void TSacnSender::KeepAlive() {
  // A timer still running after the stream ended stops itself here.
  if (!FActive) {
    FTimer.stop();
    return;
  }
  SendPacket(0);
}

void TSacnSender::Terminate() {
  FTimer.stop();
  if (!FActive) return;
  // Each terminating packet takes its own sequence number and counts in SentCount or ErrorCount
  // like any other.
  for (int I = 0; I < Sacn::TerminateCount; ++I) SendPacket(Sacn::OptionStreamTerminated);
  FActive = false;
  if (UserPrefs.DebugOn) Debug_Write(rsFmtSacnTerminated.arg(FSettings.Universe));
}
