// The E1.31 data packet byte by byte, multicast groups, DMX slots, and the sender (no network).
// The packet is checked against the standard's layout; the sender's sequence, keep-alive and stream
// termination are checked too.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <vector>

#include "uSacn.h"

namespace {

// A fixed CID lets bytes 22 to 37 of the packet be compared literally.
const QUuid TestCid = QUuid(QStringLiteral("{01234567-89ab-cdef-0011-223344556677}"));

// Universe 0x1234 must appear as 0x12 0x34 at offset 113; the é in the name is two UTF-8 bytes
// (0xc3 0xa9), so the name's encoding shows in the packet.
TNetSettings TestSettings() {
  TNetSettings S;
  S.Universe = 0x1234;
  S.Priority = 150;
  S.SourceName = QStringLiteral("Vestrio é");
  S.Cid = TestCid;
  return S;
}

// Reads the big-endian 16-bit value starting at Offset.
int Get16(const TSacnPacket& P, int Offset) { return (P[Offset] << 8) | P[Offset + 1]; }

struct TField {
  const char* Name;
  int Offset;
  std::vector<uint8_t> Bytes;
};

// 638 bytes are 126 bytes of headers and start code plus 512 slots; the stream-terminated option
// shows as 0x40 at offset 112.
TEST(SacnPacket, FieldsFollowTheLayout) {
  TDmxSlots Slots{};
  Slots[0] = 7;
  Slots[511] = 9;
  TSacnPacket P;
  Sacn_BuildPacket(P, TestSettings(), Slots, 42, Sacn::OptionStreamTerminated);
  ASSERT_EQ(P.size(), 638u);
  // Each layer's two bytes are 0x7 in the top nibble and its length in the low 12 bits, counted
  // from that field to the packet's end: 638 - 16 = 622 = 0x26e gives 0x72 0x6e, 638 - 38 = 600
  // gives 0x72 0x58, 638 - 115 = 523 gives 0x72 0x0b.
  const std::vector<TField> Table = {
      {"preamble size", 0, {0x00, 0x10}},
      {"post-amble size", 2, {0x00, 0x00}},
      {"ACN packet identifier", 4, {0x41, 0x53, 0x43, 0x2d, 0x45, 0x31, 0x2e, 0x31, 0x37, 0x00, 0x00, 0x00}},
      {"root flags and length (622)", 16, {0x72, 0x6e}},
      {"root vector", 18, {0x00, 0x00, 0x00, 0x04}},
      {"CID", 22, {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}},
      {"framing flags and length (600)", 38, {0x72, 0x58}},
      {"framing vector", 40, {0x00, 0x00, 0x00, 0x02}},
      {"source name, UTF-8, zero after", 44, {'V', 'e', 's', 't', 'r', 'i', 'o', ' ', 0xc3, 0xa9, 0x00}},
      {"priority", 108, {150}},
      {"synchronization address", 109, {0x00, 0x00}},
      {"sequence number", 111, {42}},
      {"options", 112, {0x40}},
      {"universe", 113, {0x12, 0x34}},
      {"DMP flags and length (523)", 115, {0x72, 0x0b}},
      {"DMP vector", 117, {0x02}},
      {"address type and data type", 118, {0xa1}},
      {"first property address", 119, {0x00, 0x00}},
      {"address increment", 121, {0x00, 0x01}},
      {"property value count (513)", 123, {0x02, 0x01}},
      {"DMX start code", 125, {0x00}},
      {"slot 1", 126, {7}},
      {"slot 512", 637, {9}},
  };
  // A failure names the field and the byte index within it.
  for (const TField& F : Table)
    for (size_t I = 0; I < F.Bytes.size(); ++I)
      EXPECT_EQ(P[F.Offset + I], F.Bytes[I]) << F.Name << " byte " << I;
  // The rest of the source name field is zeros.
  for (int I = 55; I < 108; ++I) EXPECT_EQ(P[I], 0) << "source name byte " << I - 44;
}

// The same length rule on a default packet: the flags nibble is 7 and the low 12 bits equal 638
// minus the field's offset, for the root, framing and DMP layers.
TEST(SacnPacket, LayerLengthsCoverTheRestOfThePacket) {
  TSacnPacket P;
  Sacn_BuildPacket(P, TestSettings(), TDmxSlots{}, 0);
  for (int Offset : {16, 38, 115}) {
    EXPECT_EQ(P[Offset] >> 4, 0x7) << Offset;
    EXPECT_EQ(Get16(P, Offset) & 0x0fff, 638 - Offset) << Offset;
  }
}

// The name field runs from 44 to 107; 100 characters keep 63 of them, bytes 44 to 106, and byte
// 107 stays zero.
TEST(SacnPacket, LongSourceNameIsCutWithAZeroLeft) {
  TNetSettings S = TestSettings();
  S.SourceName = QString(100, QLatin1Char('x'));
  TSacnPacket P;
  Sacn_BuildPacket(P, S, TDmxSlots{}, 0);
  EXPECT_EQ(P[44 + 62], 'x');
  EXPECT_EQ(P[44 + 63], 0);
}

// Universe is brought into 1 to 63999 and priority into 0 to 200: 0 becomes 1, -5 becomes 0, 64000
// becomes 63999, 255 becomes 200.
TEST(SacnPacket, ValuesOutOfRangeAreBroughtIn) {
  struct TCase {
    int Universe, Priority, ExpectUniverse, ExpectPriority;
  } Cases[] = {{0, -5, 1, 0}, {63999, 200, 63999, 200}, {64000, 255, 63999, 200}};
  for (const TCase& C : Cases) {
    TNetSettings S = TestSettings();
    S.Universe = C.Universe;
    S.Priority = C.Priority;
    TSacnPacket P;
    Sacn_BuildPacket(P, S, TDmxSlots{}, 0);
    EXPECT_EQ(Get16(P, Sacn::OffUniverse), C.ExpectUniverse) << C.Universe;
    EXPECT_EQ(P[Sacn::OffPriority], C.ExpectPriority) << C.Priority;
  }
}

// The last two octets are the universe's high and low bytes: 0x1234 gives 18.52, and 63999 =
// 0xF9FF gives 249.255.
TEST(SacnAddress, MulticastGroupFromTheUniverse) {
  struct TCase {
    int Universe;
    const char* Group;
  } Cases[] = {{1, "239.255.0.1"}, {256, "239.255.1.0"}, {63999, "239.255.249.255"}, {0x1234, "239.255.18.52"}};
  for (const TCase& C : Cases)
    EXPECT_EQ(Sacn_MulticastAddress(C.Universe).toString(), QString::fromLatin1(C.Group)) << C.Universe;
}

// The destination is trimmed before parsing; text that does not parse as an address falls back to
// the universe's multicast group.
TEST(SacnAddress, UnicastWhenGivenMulticastOtherwise) {
  TNetSettings S;
  S.Universe = 3;
  EXPECT_EQ(Sacn_Destination(S).toString(), QStringLiteral("239.255.0.3"));
  S.Destination = QStringLiteral(" 127.0.0.1 ");
  EXPECT_EQ(Sacn_Destination(S).toString(), QStringLiteral("127.0.0.1"));
  S.Destination = QStringLiteral("not an address");
  EXPECT_EQ(Sacn_Destination(S).toString(), QStringLiteral("239.255.0.3"));
}

// The slots are prefilled with 0x55, so any slot the call leaves untouched fails; with first
// channel 481, output 32 lands on 512, the last channel.
TEST(NetSlots, OutputKIsChannelFirstPlusKMinusOne) {
  TFigure F;
  F.Outs[1] = true;
  F.Outs[32] = true;
  struct TCase {
    int First, OnValue;
  } Cases[] = {{1, 255}, {10, 128}, {481, 1}};
  for (const TCase& C : Cases) {
    TDmxSlots Slots;
    Slots.fill(0x55);
    Net_FigureSlots(Slots, F, C.First, C.OnValue);
    for (int Ch = 1; Ch <= 512; ++Ch) {
      const bool On = Ch == C.First || Ch == C.First + 31;
      EXPECT_EQ(Slots[Ch - 1], On ? C.OnValue : 0) << "first " << C.First << " channel " << Ch;
    }
  }
}

// Net_EnsureCid returns true only when it made a new CID; a second call keeps the one already set.
TEST(NetSettings, CidMadeOnceAndKept) {
  TNetSettings S;
  EXPECT_TRUE(S.Cid.isNull());
  EXPECT_TRUE(Net_EnsureCid(S));
  const QUuid Cid = S.Cid;
  EXPECT_FALSE(Cid.isNull());
  EXPECT_FALSE(Net_EnsureCid(S));
  EXPECT_EQ(S.Cid, Cid);
}

// The hook stands in for the network and reports the whole packet as sent; universe 5 puts the
// stream on 239.255.0.5.
class SacnSenderTest : public ::testing::Test {
 protected:
  // Declared first: the sender's closing still sends into them.
  std::vector<TSacnPacket> Sent;
  std::vector<QString> Dests;
  TSacnSender Sender;
  void SetUp() override {
    Sender.SendHook = [this](const TSacnPacket& P, const QHostAddress& A) {
      Sent.push_back(P);
      Dests.push_back(A.toString());
      return qint64(P.size());
    };
    TNetSettings S = TestSettings();
    S.Universe = 5;
    Sender.Configure(S);
  }
};

// The sequence byte is the packet count mod 256: packet 256 carries 0 again.
TEST_F(SacnSenderTest, SequenceCountsUpAndWraps) {
  TDmxSlots Slots{};
  for (int I = 0; I < 300; ++I) Sender.SendSlots(Slots);
  ASSERT_EQ(Sent.size(), 300u);
  for (int I = 0; I < 300; ++I) EXPECT_EQ(Sent[I][Sacn::OffSequence], I % 256) << I;
  EXPECT_EQ(Dests.front(), QStringLiteral("239.255.0.5"));
}

// Before any frame there is nothing to repeat; after one, the keep-alive resends it with the next
// sequence number and no options, and after Terminate it sends nothing.
TEST_F(SacnSenderTest, KeepAliveRepeatsTheLastFrameOnlyWhileOpen) {
  EXPECT_FALSE(Sender.KeepAliveArmed());
  Sender.KeepAlive();
  EXPECT_TRUE(Sent.empty());
  TFigure F;
  F.Outs[2] = true;
  Sender.SendFigure(F);
  EXPECT_TRUE(Sender.KeepAliveArmed());
  Sender.KeepAlive();
  ASSERT_EQ(Sent.size(), 2u);
  EXPECT_EQ(Sent[1][Sacn::OffSlots + 1], 255);
  EXPECT_EQ(Sent[1][Sacn::OffSequence], 1);
  EXPECT_EQ(Sent[1][Sacn::OffOptions], 0);
  Sender.Terminate();
  EXPECT_FALSE(Sender.KeepAliveArmed());
  const size_t AfterClose = Sent.size();
  Sender.KeepAlive();
  EXPECT_EQ(Sent.size(), AfterClose);
}

// One data packet, then three terminated ones numbered 1, 2 and 3; the second Terminate adds none.
TEST_F(SacnSenderTest, TerminateSendsThreeStreamTerminatedPacketsOnce) {
  Sender.SendSlots(TDmxSlots{});
  Sender.Terminate();
  Sender.Terminate();
  ASSERT_EQ(Sent.size(), 4u);
  for (size_t I = 1; I < 4; ++I) {
    EXPECT_EQ(Sent[I][Sacn::OffOptions], Sacn::OptionStreamTerminated) << I;
    EXPECT_EQ(Sent[I][Sacn::OffSequence], I) << I;
  }
  EXPECT_FALSE(Sender.Active());
}

// Configure ends the old stream on universe 5 with three terminated packets, Sent[1] to Sent[3],
// before the next data packet goes to universe 6.
TEST_F(SacnSenderTest, ChangingTheUniverseEndsTheOldStreamFirst) {
  Sender.SendSlots(TDmxSlots{});
  TNetSettings S = Sender.Settings();
  S.Universe = 6;
  Sender.Configure(S);
  ASSERT_EQ(Sent.size(), 4u);
  EXPECT_EQ(Get16(Sent[3], Sacn::OffUniverse), 5);
  EXPECT_EQ(Sent[3][Sacn::OffOptions], Sacn::OptionStreamTerminated);
  Sender.SendSlots(TDmxSlots{});
  EXPECT_EQ(Get16(Sent[4], Sacn::OffUniverse), 6);
  EXPECT_EQ(Dests[4], QStringLiteral("239.255.0.6"));
}

// An on-value or priority change neither terminates nor sends anything.
TEST_F(SacnSenderTest, OtherChangesKeepTheStream) {
  Sender.SendSlots(TDmxSlots{});
  TNetSettings S = Sender.Settings();
  S.OnValue = 100;
  S.Priority = 10;
  Sender.Configure(S);
  EXPECT_EQ(Sent.size(), 1u);
  EXPECT_TRUE(Sender.Active());
}

// A hook returning -1 counts one error per packet and leaves the sender active.
TEST_F(SacnSenderTest, ARefusedSendIsCountedAndPlaybackGoesOn) {
  Sender.SendHook = [](const TSacnPacket&, const QHostAddress&) { return qint64(-1); };
  Sender.SendSlots(TDmxSlots{});
  Sender.SendSlots(TDmxSlots{});
  EXPECT_EQ(Sender.ErrorCount(), 2u);
  EXPECT_TRUE(Sender.Active());
}

}  // namespace
