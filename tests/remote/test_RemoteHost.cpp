// The remote control in the program: the auto-release of remote forcing on the injected clock, a port
// in use or a missing module (a French banner, the feature off), the module loaded only when switched
// on, the output test refusing remote commands, the close stopping it.
#include <QFile>
#include <QLabel>
#include <QTest>
#include <sys/socket.h>

#include "RemoteFixture.h"
#include "uIni.h"
#include "uPaths.h"
#include "uWidgets.h"

namespace {

bool ModuleMapped() {
  QFile Maps(QStringLiteral("/proc/self/maps"));
  return Maps.open(QIODevice::ReadOnly) && Maps.readAll().contains("vestrio-remote.so");
}

// A socket holding Port on 127.0.0.1 for the test's lifetime.
struct THeldPort {
  int Fd = -1;
  THeldPort(int Type, uint16_t Port) {
    Fd = socket(AF_INET, Type | SOCK_CLOEXEC, 0);
    // Connections of an earlier test lingering in TIME_WAIT do not hold a port that nothing listens on.
    const int One = 1;
    if (Type == SOCK_STREAM) setsockopt(Fd, SOL_SOCKET, SO_REUSEADDR, &One, sizeof One);
    const sockaddr_in A = Loopback(Port);
    // listen() on a socket that could not bind would take a port of its own: only after a bind.
    if (bind(Fd, reinterpret_cast<const sockaddr*>(&A), sizeof A) == 0 && Type == SOCK_STREAM) listen(Fd, 1);
  }
  ~THeldPort() { close(Fd); }
  bool Bound() const {
    sockaddr_in A{};
    socklen_t L = sizeof A;
    return getsockname(Fd, reinterpret_cast<sockaddr*>(&A), &L) == 0 && A.sin_port != 0;
  }
};

}  // namespace

TEST_F(RemoteTest, RemoteForcingReleasesItselfAfterTheLastOn) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Prefs.ForceAutoRelease = 30;
  Start();
  ASSERT_EQ(Post("force/5/on").Code, 200);
  ASSERT_TRUE(ProgBank.Forced);
  Clock->Advance(29999);
  EXPECT_TRUE(ProgBank.Forced);
  // Another "on" starts the wait again.
  ASSERT_EQ(Post("force/6/on").Code, 200);
  Clock->Advance(29999);
  EXPECT_TRUE(ProgBank.Forced);
  const uint64_t Frames = Outputs_FrameCount();
  Clock->Advance(1);
  EXPECT_FALSE(ProgBank.Forced);
  EXPECT_FALSE(Panel.ledsOutForced[5]);
  EXPECT_FALSE(Panel.ledsOutForced[6]);
  EXPECT_EQ(Outputs_FrameCount(), Frames + 1) << "the grid row went out";

  // The window's own hold is not the remote's to release.
  QTest::mousePress(Main->btnForceOuts, Qt::LeftButton);
  ASSERT_EQ(Post("force/7/on").Code, 200);
  Clock->Advance(30000);
  EXPECT_TRUE(ProgBank.Forced);
  EXPECT_FALSE(Panel.ledsOutForced[7]);
  QTest::mouseRelease(Main->btnForceOuts, Qt::LeftButton);
  EXPECT_FALSE(ProgBank.Forced);
}

TEST_F(RemoteTest, RemoteForcingCanBeKeptForever) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Prefs.ForceAutoRelease = 0;
  Start();
  TOscPeer Peer;
  Peer.Send(OscPort, TOscPeer::MessageBool("/vestrio/force", true));
  ASSERT_TRUE(WaitUntil([] { return ProgBank.Forced; }));
  Clock->Advance(24ull * 3600 * 1000);
  EXPECT_TRUE(ProgBank.Forced);
}

TEST_F(RemoteTest, APortInUseLeavesTheRemoteOffWithABanner) {
  REQUIRE_LOOPBACK_NAMESPACE();
  for (const auto& [Type, Port, Says] : {std::tuple{SOCK_STREAM, HttpPort, "le port TCP 9771 est déjà utilisé"},
                                         std::tuple{SOCK_DGRAM, OscPort, "le port UDP 9770 est déjà utilisé"}}) {
    SCOPED_TRACE(Says);
    THeldPort Held(Type, Port);
    ASSERT_TRUE(Held.Bound());
    if (!Main) Open();
    Main->RunCommand(Remote_Apply);
    EXPECT_FALSE(Remote_Running());
    EXPECT_TRUE(Remote_Banner().contains(QString::fromUtf8(Says))) << qPrintable(Remote_Banner());
    EXPECT_TRUE(Main->lblRemoteBanner->isVisibleTo(Main.get()));
    EXPECT_EQ(Main->lblRemoteBanner->text(), Remote_Banner());
    // Nothing of it is left listening: both ports can be taken.
    THeldPort Osc(SOCK_DGRAM, OscPort), Http(SOCK_STREAM, HttpPort);
    EXPECT_TRUE((Type == SOCK_DGRAM) != Osc.Bound());
    EXPECT_TRUE((Type == SOCK_STREAM) != Http.Bound());
  }
  // Once the port is free again, OK in the options (here: applying again) starts it, and the banner goes.
  Main->RunCommand(Remote_Apply);
  EXPECT_TRUE(Remote_Running());
  EXPECT_FALSE(Main->lblRemoteBanner->isVisibleTo(Main.get()));
}

TEST_F(RemoteTest, AMissingModuleIsToldInTheBanner) {
  if (ModuleMapped()) GTEST_SKIP() << "an earlier test of this process loaded the module";
  QTemporaryDir Empty;
  Module_SetSearchPath({Empty.path()});
  Open();
  Main->RunCommand(Remote_Apply);
  EXPECT_FALSE(Remote_Running());
  EXPECT_TRUE(Remote_Banner().startsWith(QStringLiteral("Télécommande arrêtée : module vestrio-remote.so introuvable")))
      << qPrintable(Remote_Banner());
  EXPECT_TRUE(Main->lblRemoteBanner->isVisibleTo(Main.get()));
}

TEST_F(RemoteTest, TheModuleLoadsOnlyWhenSwitchedOn) {
  REQUIRE_LOOPBACK_NAMESPACE();
  if (ModuleMapped()) GTEST_SKIP() << "an earlier test of this process loaded the module";
  Prefs.Enabled = false;
  Open();
  Main->RunCommand(Remote_Apply);
  EXPECT_FALSE(ModuleMapped());
  EXPECT_FALSE(Remote_Running());
  EXPECT_TRUE(Remote_Banner().isEmpty());
  RemotePrefs.Enabled = true;
  Main->RunCommand(Remote_Apply);
  EXPECT_TRUE(Remote_Running());
  EXPECT_TRUE(ModuleMapped());
  RemotePrefs.Enabled = false;
  Main->RunCommand(Remote_Apply);
  EXPECT_FALSE(Remote_Running());
  EXPECT_EQ(Http(HttpPort, "GET", "/api/v1/status").Code, 0) << "nothing listens";
}

TEST_F(RemoteTest, AnEmptyTokenIsMadeWhenTheRemoteStarts) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Prefs.Token.clear();
  Start();
  EXPECT_EQ(RemotePrefs.Token.size(), 32);
  EXPECT_TRUE(RemoteToken_Valid(RemotePrefs.Token));
  EXPECT_EQ(TIniFile(IniFileName).ReadString(QStringLiteral("Remote"), QStringLiteral("RemoteToken"), QString()),
            RemotePrefs.Token)
      << "written at once";
  EXPECT_EQ(Post("stop", {"Authorization: Bearer " + RemotePrefs.Token.toLatin1()}).Code, 200);
}

TEST_F(RemoteTest, TheOutputTestRefusesRemoteCommands) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  Main->RunCommand([] { OutputTestActive = true; });
  const TSnapshot Before = Snapshot();
  const THttpReply R = Post("blackout/on");
  EXPECT_EQ(R.Code, 409);
  EXPECT_TRUE(QString::fromUtf8(R.Body).contains(QStringLiteral("Test des sorties en cours")));
  TOscPeer Peer;
  Peer.Send(OscPort, TOscPeer::Message("/vestrio/program/2/play"));
  const TOscMessage* Error = Peer.WaitFor("/vestrio/error");
  ASSERT_NE(Error, nullptr);
  EXPECT_TRUE(Error->Text().contains(QStringLiteral("Test des sorties en cours")));
  EXPECT_EQ(Snapshot(), Before);
  EXPECT_EQ(Get("/api/v1/status/outputtest").Body, "1");
}

TEST_F(RemoteTest, ClosingTheWindowStopsTheRemote) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  ASSERT_EQ(Get("/api/v1/status").Code, 200);
  Main->close();
  EXPECT_FALSE(Remote_Running());
  EXPECT_EQ(Http(HttpPort, "GET", "/api/v1/status").Code, 0);
}
