// sACN output (ANSI E1.31-2018): data packets built byte by byte, and a sender over UDP.
// The sender keeps its stream alive while in use and terminates it at close.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>
#include <QUuid>
#include <array>
#include <cstdint>
#include <functional>

#include "uProgs.h"

namespace Sacn {
constexpr quint16 Port = 5568;
constexpr int SlotCount = 512;
constexpr int PacketSize = 126 + SlotCount;  // 638

// Root layer.
constexpr int OffPreambleSize = 0;       // 2 bytes: 0x0010
constexpr int OffPostambleSize = 2;      // 2 bytes: 0
constexpr int OffAcnPid = 4;             // 12 bytes: "ASC-E1.17" then three zeros
constexpr int OffRootFlagsLength = 16;   // 2 bytes: 0x7000 | length from here to the end
constexpr int OffRootVector = 18;        // 4 bytes: VECTOR_ROOT_E131_DATA
constexpr int OffCid = 22;               // 16 bytes
// Framing layer.
constexpr int OffFramingFlagsLength = 38;
constexpr int OffFramingVector = 40;     // 4 bytes: VECTOR_E131_DATA_PACKET
constexpr int OffSourceName = 44;        // 64 bytes, UTF-8, zero-terminated
constexpr int SourceNameSize = 64;
constexpr int OffPriority = 108;
constexpr int OffSyncAddress = 109;      // 2 bytes
constexpr int OffSequence = 111;
constexpr int OffOptions = 112;
constexpr int OffUniverse = 113;         // 2 bytes
// DMP layer.
constexpr int OffDmpFlagsLength = 115;
constexpr int OffDmpVector = 117;        // VECTOR_DMP_SET_PROPERTY
constexpr int OffAddressDataType = 118;  // 0xa1
constexpr int OffFirstAddress = 119;     // 2 bytes: 0
constexpr int OffAddressIncrement = 121; // 2 bytes: 1
constexpr int OffValueCount = 123;       // 2 bytes: start code + slots
constexpr int OffStartCode = 125;
constexpr int OffSlots = 126;

constexpr uint32_t VectorRootData = 0x00000004;
constexpr uint32_t VectorFramingData = 0x00000002;
constexpr uint8_t VectorDmpSetProperty = 0x02;
constexpr uint8_t AddressDataType = 0xa1;
constexpr uint8_t OptionPreview = 0x80;
constexpr uint8_t OptionStreamTerminated = 0x40;

constexpr int UniverseMin = 1;
constexpr int UniverseMax = 63999;
constexpr int FirstChannelMin = 1;
constexpr int FirstChannelMax = SlotCount - OutCount + 1;  // 481
constexpr int PriorityMax = 200;
// Receivers drop a source after 2.5 s of silence: the last frame is repeated before 1 s has passed.
constexpr int KeepAliveMs = 800;
constexpr int TerminateCount = 3;
}  // namespace Sacn

using TSacnPacket = std::array<uint8_t, Sacn::PacketSize>;
using TDmxSlots = std::array<uint8_t, Sacn::SlotCount>;

// What the sACN and OLA outputs are told, as kept in the preferences.
struct TNetSettings {
  int Universe = 1;
  QString Destination;  // empty: the universe's multicast group
  int FirstChannel = 1;
  int OnValue = 255;
  int Priority = 100;
  QString SourceName = QStringLiteral("Vestrio");
  QUuid Cid;  // made once (Net_EnsureCid) and kept
  int OlaUniverse = 1;
  bool operator==(const TNetSettings&) const = default;
};

// Values brought into their ranges; a null CID is left as it is.
TNetSettings Net_Clamped(const TNetSettings& Settings);
// Gives Settings a new random CID when it has none; true when it did.
bool Net_EnsureCid(TNetSettings& Settings);

// The full universe for a figure: channel FirstChannel + k - 1 holds OnValue when output k is on,
// 0 when it is off; every other channel is 0.
void Net_FigureSlots(TDmxSlots& Slots, const TFigure& Figure, int FirstChannel, int OnValue);

// 239.255.hi.lo for the universe.
QHostAddress Sacn_MulticastAddress(int Universe);
// The destination of the settings: the unicast address when one is given and valid, otherwise
// the multicast group of the universe.
QHostAddress Sacn_Destination(const TNetSettings& Settings);

// Writes a whole data packet (512 slots) into Packet.
void Sacn_BuildPacket(TSacnPacket& Packet, const TNetSettings& Settings, const TDmxSlots& Slots,
                      uint8_t Sequence, uint8_t Options = 0);

// One sACN source. Each frame is one packet; the last frame is repeated every KeepAliveMs while the
// stream is open; Terminate sends three stream-terminated packets and closes the stream.
class TSacnSender : public QObject {
 public:
  TSacnSender();
  ~TSacnSender() override;

  // New settings: a stream open on another universe or destination is terminated first.
  void Configure(const TNetSettings& Settings);
  const TNetSettings& Settings() const { return FSettings; }
  void SendSlots(const TDmxSlots& Slots);
  void SendFigure(const TFigure& Figure);
  void Terminate();
  bool Active() const { return FActive; }
  uint8_t NextSequence() const { return FSequence; }
  // Packets sent, and the ones the socket refused.
  uint64_t SentCount() const { return FSent; }
  uint64_t ErrorCount() const { return FErrors; }
  // The keep-alive's work, public so tests drive it without waiting.
  void KeepAlive();
  bool KeepAliveArmed() const { return FTimer.isActive(); }
  // Test hook: when set, packets go to it instead of the socket; it returns the bytes "sent".
  std::function<qint64(const TSacnPacket&, const QHostAddress&)> SendHook;

 private:
  void SendPacket(uint8_t Options);
  bool EnsureSocket();

  TNetSettings FSettings;
  QHostAddress FDest;
  QUdpSocket FSocket;
  bool FSocketReady = false;
  QTimer FTimer;
  TDmxSlots FSlots{};
  TSacnPacket FPacket{};
  uint8_t FSequence = 0;
  bool FActive = false;
  bool FErrorLogged = false;
  uint64_t FSent = 0;
  uint64_t FErrors = 0;
};
