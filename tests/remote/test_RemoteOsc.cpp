// The OSC face against the real window: each address's effect (int, float, T/F, none, bundles in
// order), each bad message's /vestrio/error with nothing changed, the subscribers and their feedback,
// and commands held while the window handles one of its own.
#include <QTest>

#include "RemoteFixture.h"
#include "uFileCmds.h"
#include "uWidgets.h"

namespace {

using P = TOscPeer;

// One packet to send, and a predicate polled until the window shows its effect; What labels the
// case in traces and failures.
struct TOscCase {
  const char* What;
  QByteArray Packet;
  std::function<bool()> Done;
};

}  // namespace

TEST_F(RemoteTest, OscAddressesActAsTheWindowsControls) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  TOscPeer Peer;
  const TOscCase Cases[] = {
      {"play program 2", P::Message("/vestrio/program/2/play"), [] { return ProgBank.Index == 2 && ProgBank.IsRunning; }},
      {"a button's release runs nothing", P::Message("/vestrio/program/3/play", 0), [] { return ProgBank.Index == 2; }},
      {"stop as a button press", P::MessageF("/vestrio/stop", 1.0f), [] { return !ProgBank.IsRunning; }},
      {"play", P::MessageBool("/vestrio/play", true), [] { return ProgBank.IsRunning; }},
      {"blackout toggled", P::Message("/vestrio/blackout"), [] { return ProgBank.Blackout; }},
      {"blackout 0", P::Message("/vestrio/blackout", 0), [] { return !ProgBank.Blackout; }},
      {"blackout T", P::MessageBool("/vestrio/blackout", true), [] { return ProgBank.Blackout; }},
      {"blackout/off", P::Message("/vestrio/blackout/off"), [] { return !ProgBank.Blackout; }},
      {"force 5 on", P::Message("/vestrio/force/5", 1), [] { return ProgBank.Forced && Panel.ledsOutForced[5]; }},
      {"force 5 F", P::MessageBool("/vestrio/force/5", false), [] { return !ProgBank.Forced && !Panel.ledsOutForced[5]; }},
      {"force button 1.0", P::MessageF("/vestrio/force", 1.0f), [] { return ProgBank.Forced; }},
      {"force button 0", P::Message("/vestrio/force", 0), [] { return !ProgBank.Forced; }},
      {"goto 3", P::Message("/vestrio/step/goto", 3), [] { return Panel.displayLine == 3; }},
      {"goto 2.0", P::MessageF("/vestrio/step/goto", 2.0f), [] { return Panel.displayLine == 2; }},
      {"next", P::Message("/vestrio/step/next"), [] { return Panel.displayLine == 3; }},
      {"loop 0", P::Message("/vestrio/loop", 0), [] { return ProgBank.RunOnce; }},
      {"loop/on", P::Message("/vestrio/loop/on"), [] { return !ProgBank.RunOnce; }},
      {"interval 300", P::Message("/vestrio/interval", 300), [] { return Panel.DisplayTimer == 300; }},
      {"a bundle, in order",
       P::Bundle({P::Message("/vestrio/stop"), P::Message("/vestrio/program/3/select"), P::Message("/vestrio/step/goto", 4)}),
       [] { return ProgBank.Index == 3 && Panel.displayLine == 4 && ProgBank.FigureShown[3 + 4]; }},
  };
  for (const TOscCase& C : Cases) {
    SCOPED_TRACE(C.What);
    // The peer's message count before sending; after the effect is seen, any reply such as
    // /vestrio/error would raise it.
    const size_t Seen = Peer.Received.size();
    Peer.Send(OscPort, C.Packet);
    EXPECT_TRUE(WaitUntil(C.Done)) << C.What;
    // Pump collects whatever has reached the peer by now, so a late error reply is counted before
    // the comparison below.
    Peer.Pump();
    EXPECT_EQ(Peer.Received.size(), Seen) << "no error came back";
  }
}

TEST_F(RemoteTest, OscBadMessagesAnswerAnErrorAndChangeNothing) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  TOscPeer Peer;
  // A liblo message with two int32 arguments, used for the one case that sends more arguments than
  // an address takes.
  lo_message Two = lo_message_new();
  lo_message_add_int32(Two, 1);
  lo_message_add_int32(Two, 2);
  struct TCase {
    QByteArray Packet;
    const char* Says;
  };
  const TCase Cases[] = {
      {P::Message("/vestrio/program/9/play"), "Programme 9 inconnu"},
      {P::Message("/vestrio/force/40", 1), "Sortie 40 inconnue"},
      {P::Message("/vestrio/force/12"), "1 ou 0"},
      {P::MessageF("/vestrio/step/goto", 2.5f), "nombre entier"},
      {P::MessageS("/vestrio/step/goto", "3"), "Argument illisible"},
      {P::Message("/vestrio/step/goto", 9), "de 1 à 4"},
      {P::Message("/vestrio/blackout", Two), "Un seul argument"},
      {P::Message("/vestrio/interval", 5), "de 20 à 1470"},
      {P::Message("/vestrio/nosuch"), "Adresse inconnue"},
      {P::Message("/other/blackout"), "Adresse inconnue"},
      {P::Message("/vestrio/subscribe", 70000), "nombre entier"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Says);
    // The state is taken before each send and compared once the error has arrived, so a change
    // made before the reply would show.
    const TSnapshot Before = Snapshot();
    const size_t Seen = Peer.Received.size();
    Peer.Send(OscPort, C.Packet);
    // Passing Seen limits the search to messages received after this send, so an earlier case's
    // error cannot answer this one.
    const TOscMessage* Error = Peer.WaitFor("/vestrio/error", Seen);
    ASSERT_NE(Error, nullptr);
    EXPECT_TRUE(Error->Text().contains(QString::fromUtf8(C.Says))) << qPrintable(Error->Text());
    EXPECT_EQ(Snapshot(), Before);
  }
  // Bytes that are no OSC message: nothing happens, nothing breaks.
  const TSnapshot Before = Snapshot();
  Peer.Send(OscPort, QByteArray("#bundle\0\0\0\0\0\0\0\0\1\0\0\1\0/vestrio/stop", 32));
  Peer.Send(OscPort, QByteArray("garbage"));
  // A valid message after the malformed packets; once its effect is seen, only Frames is compared,
  // since play itself changes IsRunning.
  Peer.Send(OscPort, P::Message("/vestrio/play"));
  EXPECT_TRUE(WaitUntil([] { return ProgBank.IsRunning; }));
  EXPECT_EQ(Snapshot().Frames, Before.Frames);
}

TEST_F(RemoteTest, OscTwoSubscribersGetTheSnapshotAndTheChanges) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  // FeedbackOfC never sends: C subscribes and names FeedbackOfC's port as the place for its
  // feedback.
  TOscPeer A, B, FeedbackOfC, C;
  A.Send(OscPort, P::Message("/vestrio/subscribe"));
  B.Send(OscPort, P::Message("/vestrio/subscribe"));
  // C sends from one port and listens on another (as Companion does).
  C.Send(OscPort, P::Message("/vestrio/subscribe", FeedbackOfC.Port));
  // Waiting for outputtest, the snapshot's last item, means the rest of the snapshot has arrived,
  // so Last then reads the values it carried.
  for (TOscPeer* Peer : {&A, &B, &FeedbackOfC}) {
    ASSERT_NE(Peer->WaitFor("/vestrio/state/outputtest"), nullptr) << "the snapshot's last item";
    EXPECT_EQ(Peer->Last("/vestrio/state/program")->Int(), 1);
    EXPECT_EQ(Peer->Last("/vestrio/state/program/1")->Int(), 1);
    EXPECT_EQ(Peer->Last("/vestrio/state/name/3")->Text(), "P3");
    EXPECT_EQ(Peer->Last("/vestrio/state/blackout")->Int(), 0);
    EXPECT_EQ(Peer->Last("/vestrio/state/steps")->Int(), 4);
    EXPECT_EQ(Peer->Last("/vestrio/state/output/2")->Int(), 1) << "program 1, figure 1: output 2";
    EXPECT_EQ(Peer->Last("/vestrio/state/output/3")->Int(), 0);
  }
  // C receives nothing, because its subscription named another port.
  C.Pump();
  EXPECT_TRUE(C.Received.empty());

  // Changes made in the window and by another face reach each subscriber.
  const size_t SeenA = A.Received.size(), SeenB = B.Received.size();
  QTest::mouseClick(Main->btnBlackout, Qt::LeftButton);
  Main->RunCommand([] { Verb_StepGoto(2); });  // program 1, figure 2: output 3 on
  EXPECT_EQ(Post("program/2/select").Code, 200);
  for (auto [Peer, Seen] : {std::pair{&A, SeenA}, std::pair{&B, SeenB}}) {
    const TOscMessage* Blackout = Peer->WaitFor("/vestrio/state/blackout", Seen);
    ASSERT_NE(Blackout, nullptr);
    EXPECT_EQ(Blackout->Int(), 1);
    const TOscMessage* Output = Peer->WaitFor("/vestrio/state/output/3", Seen);
    ASSERT_NE(Output, nullptr);
    EXPECT_EQ(Output->Int(), 1);
    EXPECT_NE(Peer->WaitFor("/vestrio/state/outputs", Seen), nullptr);
    const TOscMessage* Program = Peer->WaitFor("/vestrio/state/program", Seen);
    ASSERT_NE(Program, nullptr);
    EXPECT_EQ(Program->Int(), 2);
    // Only what changed: no second copy of an unchanged value.
    for (size_t I = Seen; I < Peer->Received.size(); ++I) EXPECT_NE(Peer->Received[I].Path, "/vestrio/state/steps");
  }

  // A subscriber silent for 60 s is dropped; one that spoke keeps its place.
  Clock->Advance(59000);
  A.Send(OscPort, P::Message("/vestrio/subscribe"));
  // Waiting for A's fresh snapshot makes sure its new subscribe was handled before the clock moves
  // on.
  ASSERT_NE(A.WaitFor("/vestrio/state/outputtest", A.Received.size()), nullptr);
  Clock->Advance(1000);
  const size_t KeptA = A.Received.size(), DroppedB = B.Received.size();
  Main->RunCommand([] { Verb_Blackout(TSwitch::swOff); });
  ASSERT_NE(A.WaitFor("/vestrio/state/blackout", KeptA), nullptr);
  B.Pump();
  EXPECT_EQ(B.Received.size(), DroppedB);
}

// Nine peers subscribe in turn; only the ninth is refused, with an error and no snapshot, while
// the first still gets its snapshot.
TEST_F(RemoteTest, OscAtMostEightSubscribers) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  std::vector<std::unique_ptr<TOscPeer>> Peers;
  for (int I = 0; I < 9; ++I) {
    Peers.push_back(std::make_unique<TOscPeer>());
    Peers.back()->Send(OscPort, P::Message("/vestrio/subscribe"));
  }
  const TOscMessage* Error = Peers.back()->WaitFor("/vestrio/error");
  ASSERT_NE(Error, nullptr);
  EXPECT_TRUE(Error->Text().contains(QStringLiteral("8 au plus")));
  // Last gives nullptr when nothing with that path has been received.
  EXPECT_EQ(Peers.back()->Last("/vestrio/state/program"), nullptr);
  EXPECT_NE(Peers.front()->WaitFor("/vestrio/state/program"), nullptr);
}

TEST_F(RemoteTest, RemoteCommandsWaitForTheWindowsOwn) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  TOscPeer Peer;
  // While a command of the window runs (here it waits for a remote message to have been read, as a
  // dialog would wait for the user), a remote command does not run inside it...
  bool ReadMeanwhile = false;
  // Starts true so that a lambda that never ran fails the check below.
  bool BlackoutMeanwhile = true;
  // Inside a window command the bundle is sent and its subscribe is answered, so remote messages
  // are read meanwhile, yet blackout stays off: the blackout command waits until this command
  // returns.
  Main->RunCommand([&] {
    Peer.Send(OscPort, P::Bundle({P::Message("/vestrio/blackout", 1), P::Message("/vestrio/subscribe")}));
    ReadMeanwhile = Peer.WaitFor("/vestrio/state/outputtest") != nullptr;
    BlackoutMeanwhile = ProgBank.Blackout;
  });
  EXPECT_TRUE(ReadMeanwhile);
  EXPECT_FALSE(BlackoutMeanwhile);
  // ...it runs right after.
  EXPECT_TRUE(WaitUntil([] { return ProgBank.Blackout; }));

  // A command held longer than the window allows (a dialog left open) is refused, and changes nothing.
  Remote_SetConfigHook([](TRemoteConfig& C) { C.HoldMs = 0; });
  Main->RunCommand(Remote_Apply);
  ASSERT_TRUE(Remote_Running());
  THttpReply Held;
  TSnapshot Before;
  Main->RunCommand([&] {
    Before = Snapshot();
    // The request is made from inside a window command, so the server must answer 409 without
    // running it; the blackout set earlier stays on.
    Held = Post("blackout/off");
    EXPECT_EQ(Snapshot(), Before);
  });
  EXPECT_EQ(Held.Code, 409);
  EXPECT_TRUE(QString::fromUtf8(Held.Body).contains(QStringLiteral("attend une réponse")));
  EXPECT_TRUE(ProgBank.Blackout);
}
