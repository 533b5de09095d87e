// The network interfaces from the sequencer's side: sACN and OLA frames, and their preferences.
// Frames of ot32e as sACN packets with the blackout and the forcing, the stream ended when the
// interface changes or the program ends, OLA frames, and the [Network] preferences kept after the
// other sections.
#include <QFile>
#include <QUuid>

#include "EngineFixture.h"
#include "uFrame.h"
#include "uPrefsFile.h"
#include "uSacnNet.h"

namespace {

// The OLA link is replaced by a fake that always connects and keeps every frame it is sent, with
// its universe, for the checks.
struct TFakeOla : IOlaLink {
  std::vector<std::pair<unsigned, TDmxSlots>> Frames;
  bool Connect() override { return true; }
  bool Send(unsigned Universe, const TDmxSlots& Slots) override {
    Frames.emplace_back(Universe, Slots);
    return true;
  }
  void Close() override {}
};

// Each test registers an sACN writer for ot32e and an OLA writer for ot32o, both reading the same
// NetSettings.
class NetOutputsTest : public EngineTest {
 protected:
  std::vector<TSacnPacket> Packets;
  TFakeOla* Ola = nullptr;
  std::shared_ptr<TSacnWriter> Sacn;
  std::shared_ptr<TOlaWriter> OlaWriter;
  void SetUp() override {
    EngineTest::SetUp();
    auto Sender = std::make_unique<TSacnSender>();
    // The send hook records each packet instead of putting it on the network, and reports the full
    // size as sent.
    Sender->SendHook = [this](const TSacnPacket& P, const QHostAddress&) {
      Packets.push_back(P);
      return qint64(P.size());
    };
    Sacn = std::make_shared<TSacnWriter>(&NetSettings, std::move(Sender));
    auto Link = std::make_unique<TFakeOla>();
    // The raw pointer is kept before ownership moves into the writer, so the tests can read the
    // fake's frames afterwards.
    Ola = Link.get();
    OlaWriter = std::make_shared<TOlaWriter>(&NetSettings, std::make_unique<TOlaSender>(std::move(Link)));
    Outputs_Register({ot32e}, Sacn);
    Outputs_Register({ot32o}, OlaWriter);
    // These are the settings the Outs helper assumes: outputs start at channel 10, an on output
    // carries 200, and packets go to universe 9.
    NetSettings.FirstChannel = 10;
    NetSettings.OnValue = 200;
    NetSettings.Universe = 9;
  }
  void TearDown() override {
    // The registrations are removed before the writers are released, so nothing registered
    // outlives the fixture.
    Outputs_Reset();
    Sacn.reset();
    OlaWriter.reset();
    EngineTest::TearDown();
  }
  // Channels 10..41 of a packet as "1"/"0" (on value / zero); "?" for anything else.
  static QString Outs(const TSacnPacket& P) {
    QString S;
    for (int Ch = 10; Ch < 42; ++Ch) {
      // Channel Ch sits at OffSlots + Ch − 1, so channel 10 is at OffSlots + 9.
      const uint8_t V = P[Sacn::OffSlots + Ch - 1];
      S += V == 200 ? QLatin1Char('1') : V == 0 ? QLatin1Char('0') : QLatin1Char('?');
    }
    return S;
  }
  static TFigure Figure(const char* Bits) {
    TFigure F;
    // Position K of the string sets output K, starting at 1; outputs past the end are left at
    // their default.
    for (int K = 1; Bits[K - 1]; ++K) F.Outs[K] = Bits[K - 1] == '1';
    return F;
  }
};

TEST_F(NetOutputsTest, FramesBecomePacketsOnTheUniverseWithTheOffsetAndValue) {
  ProgBank.OutType = ot32e;
  Outputs_Write(Figure("101"));
  Outputs_Write(Figure("0001"));
  ASSERT_EQ(Packets.size(), 2u);
  EXPECT_EQ(Outs(Packets[0]), QString("101").leftJustified(32, QLatin1Char('0')));
  EXPECT_EQ(Outs(Packets[1]), QString("0001").leftJustified(32, QLatin1Char('0')));
  // Slot offset 8 is channel 9, just below FirstChannel 10, which is left at zero.
  EXPECT_EQ(Packets[0][Sacn::OffSlots + 8], 0);  // channel 9, below the first
  // The universe is stored as two bytes, high byte first, and reads back as 9.
  EXPECT_EQ((Packets[0][Sacn::OffUniverse] << 8) | Packets[0][Sacn::OffUniverse + 1], 9);
  // Each packet's sequence number is one more than the one before.
  EXPECT_EQ(Packets[1][Sacn::OffSequence], Packets[0][Sacn::OffSequence] + 1);
  // A source CID is generated on the first send when none was set.
  EXPECT_FALSE(NetSettings.Cid.isNull());
}

// With blackout on, an sACN frame is zeros; once forcing is also on, the figure passed in is sent
// as it is.
TEST_F(NetOutputsTest, BlackoutSendsZerosUnlessTheForcedOutputsAreSent) {
  ProgBank.OutType = ot32e;
  ProgBank.Blackout = true;
  Outputs_Write(Figure("111"));
  ProgBank.Forced = true;
  Outputs_Write(Figure("1"));
  ASSERT_EQ(Packets.size(), 2u);
  EXPECT_EQ(Outs(Packets[0]), QString(32, QLatin1Char('0')));
  EXPECT_EQ(Outs(Packets[1]), QString("1").leftJustified(32, QLatin1Char('0')));
}

// The same ending is checked for both causes, a change of interface and the end of the program.
TEST_F(NetOutputsTest, ChangingTheInterfaceOrEndingTerminatesTheStream) {
  for (bool AtEnd : {false, true}) {
    SCOPED_TRACE(AtEnd);
    Packets.clear();
    ProgBank.OutType = ot32e;
    Outputs_Write(Figure("1"));
    if (AtEnd) {
      Outputs_Done();
    } else {
      ProgBank.OutType = ot32;
      Outputs_InterfaceChanged();
    }
    // One data packet and then three stream-terminated packets, which is why the loop checks
    // indexes 1 to 3.
    ASSERT_EQ(Packets.size(), 4u);
    for (int I = 1; I < 4; ++I) EXPECT_EQ(Packets[I][Sacn::OffOptions], Sacn::OptionStreamTerminated);
    // After the terminating packets the sender is no longer active.
    EXPECT_FALSE(Sacn->Sender().Active());
  }
}

TEST_F(NetOutputsTest, NewSettingsReachARunningStreamAtOnce) {
  ProgBank.OutType = ot32e;
  Outputs_Write(Figure("1"));
  NetSettings.FirstChannel = 11;
  // A settings change resends at once, without waiting for the next frame, so a second packet
  // appears.
  Sacn->SettingsChanged();
  ASSERT_EQ(Packets.size(), 2u);
  // With FirstChannel 11, channel 10 (offset 9) is now zero and output 1 is at channel 11 (offset
  // 10).
  EXPECT_EQ(Packets[1][Sacn::OffSlots + 9], 0);
  EXPECT_EQ(Packets[1][Sacn::OffSlots + 10], 200);
}

TEST_F(NetOutputsTest, OlaGetsTheFramesOnItsUniverseWithTheBlackout) {
  ProgBank.OutType = ot32o;
  NetSettings.OlaUniverse = 4;
  Outputs_Write(Figure("11"));
  ProgBank.Blackout = true;
  Outputs_Write(Figure("11"));
  ASSERT_EQ(Ola->Frames.size(), 2u);
  EXPECT_EQ(Ola->Frames[0].first, 4u);
  // OLA slots are indexed from 0, so index 9 is channel 10, the first output.
  EXPECT_EQ(Ola->Frames[0].second[9], 200);
  EXPECT_EQ(Ola->Frames[0].second[10], 200);
  EXPECT_EQ(Ola->Frames[1].second[9], 0);
  // An ot32o frame reaches OLA only, and no sACN packet is sent.
  EXPECT_TRUE(Packets.empty());
  ProgBank.OutType = ot8;
  Outputs_InterfaceChanged();
  // Switching away from the OLA interface releases its sender.
  EXPECT_FALSE(OlaWriter->Sender().InUse());
}

TEST_F(NetOutputsTest, PreferencesKeepTheNetworkSectionLastAndTheCid) {
  const QString File = Dir.filePath(QStringLiteral("net.ini"));
  NetSettings.Destination = QStringLiteral("127.0.0.1");
  NetSettings.Priority = 120;
  NetSettings.SourceName = QStringLiteral("Scène");
  NetSettings.OlaUniverse = 3;
  NetSettings.Cid = QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
  // A copy is kept so the reload can be compared field by field with what was saved.
  const TNetSettings Saved = NetSettings;
  Prefs_Save(File);
  QFile F(File);
  ASSERT_TRUE(F.open(QIODevice::ReadOnly));
  const QString Text = QString::fromUtf8(F.readAll());
  const qsizetype At = Text.indexOf(QStringLiteral("[Network]"));
  ASSERT_GE(At, 0);
  // Only the remote control's section, written after all the others, follows it.
  const qsizetype Next = Text.indexOf(QLatin1Char('['), At + 1);
  // The first '[' after [Network] must open [Remote], and there must be no '[' after that, so
  // [Network] is the last section but one.
  EXPECT_EQ(Next, Text.indexOf(QStringLiteral("[Remote]"))) << "sections after [Network]";
  EXPECT_EQ(Text.indexOf(QLatin1Char('['), Next + 1), -1) << "sections after [Remote]";
  // The CID is written without braces.
  EXPECT_TRUE(Text.contains(QStringLiteral("NetCid=11111111-2222-3333-4444-555555555555")));
  NetSettings = TNetSettings();
  Prefs_Load(File);
  EXPECT_EQ(NetSettings, Saved);
}

TEST_F(NetOutputsTest, PreferencesWithoutANetworkSectionGiveDefaultsAndANewCid) {
  const QString File = Dir.filePath(QStringLiteral("old.ini"));
  QFile F(File);
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  // The file carries only two network keys, both out of range.
  F.write("[Lpt]\r\nLptInterfaceType=ot32e\r\n[Network]\r\nNetUniverse=70000\r\nNetFirstChannel=500\r\n");
  F.close();
  Prefs_Load(File);
  EXPECT_EQ(ProgBank.OutType, ot32e);
  // A universe above the highest allowed is clamped to 63999.
  EXPECT_EQ(NetSettings.Universe, 63999);
  // The first channel is limited so that all 32 outputs fit in 512 slots: 481 + 31 = 512.
  EXPECT_EQ(NetSettings.FirstChannel, 481);
  EXPECT_EQ(NetSettings.OnValue, 255);
  EXPECT_EQ(NetSettings.Priority, 100);
  EXPECT_EQ(NetSettings.SourceName, "Vestrio");
  EXPECT_TRUE(NetSettings.Destination.isEmpty());
  // With no CID in the file, a new one is generated at load.
  EXPECT_FALSE(NetSettings.Cid.isNull());
}

}  // namespace
