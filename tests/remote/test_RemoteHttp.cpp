// The HTTP face against the real window: each verb's effect, each bad request's error with nothing
// changed, the token, the methods, the size and rate limits, the status, the live stream, the page.
#include <QLCDNumber>
#include <QRadioButton>
#include <QTest>

#include "RemoteFixture.h"
#include "uWidgets.h"

namespace {

struct TVerbCase {
  const char* Path;
  std::function<bool()> Done;
};

}  // namespace

TEST_F(RemoteTest, HttpVerbsActAsTheWindowsControls) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  const TVerbCase Cases[] = {
      {"program/2/select", [] { return ProgBank.Index == 2 && !ProgBank.IsRunning; }},
      {"program/3/play", [] { return ProgBank.Index == 3 && ProgBank.IsRunning && Panel.btnProgOn; }},
      {"stop", [] { return !ProgBank.IsRunning && !Panel.btnProgOn; }},
      {"play", [] { return ProgBank.IsRunning; }},
      {"blackout/on", [] { return ProgBank.Blackout; }},
      {"blackout/off", [] { return !ProgBank.Blackout; }},
      {"blackout/toggle", [] { return ProgBank.Blackout; }},
      {"blackout", [] { return !ProgBank.Blackout; }},
      {"force/5/on", [] { return ProgBank.Forced && Panel.ledsOutForced[5] && ProgBank.FigureShown[5]; }},
      {"force/5/off", [] { return !ProgBank.Forced && !Panel.ledsOutForced[5]; }},
      {"force/on", [] { return ProgBank.Forced && ProgBank.FigureShown == Panel.ledsOutForced; }},
      {"force/off", [] { return !ProgBank.Forced; }},
      {"step/goto/3", [] { return Panel.displayLine == 3 && ProgBank.FigureShown[3 + 3] && ProgBank.FigureIndexRun == 4; }},
      {"step/prev", [] { return Panel.displayLine == 3; }},
      {"step/next", [] { return Panel.displayLine == 3 && ProgBank.FigureIndexRun == 4; }},
      {"loop/off", [] { return ProgBank.RunOnce && Panel.ActProgRunOnce; }},
      {"loop/on", [] { return !ProgBank.RunOnce; }},
      {"speed/program", [] { return Panel.rbSpeedProg; }},
      {"interval/250", [] { return !Panel.rbSpeedProg && Panel.DisplayTimer == 250 && Panel.tbSpeedFixed == 1270; }},
      {"speed/fixed", [] { return !Panel.rbSpeedProg; }},
  };
  for (const TVerbCase& C : Cases) {
    SCOPED_TRACE(C.Path);
    const uint64_t Frames = Outputs_FrameCount();
    const THttpReply R = Post(C.Path);
    EXPECT_EQ(R.Code, 200) << R.Body.constData();
    EXPECT_TRUE(C.Done());
    // The answer carries the state after the command.
    EXPECT_TRUE(R.Body.startsWith("{\"ok\":true,\"program\":" + QByteArray::number(ProgBank.Index))) << R.Body.constData();
    EXPECT_EQ(R.Header("Access-Control-Allow-Origin"), QByteArray());
    if (QByteArray(C.Path).startsWith("force/")) {
      EXPECT_GT(Outputs_FrameCount(), Frames) << "the frame went out";
    }
  }
  // The window shows what the remote did (one refresh at the end of each command).
  EXPECT_TRUE(Main->rbSpeedFixed->isChecked());
  EXPECT_EQ(Main->DisplayProg->intValue(), 3);
}

TEST_F(RemoteTest, HttpBadRequestsChangeNothing) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  struct TCase {
    const char* Path;
    int Code;
    const char* Says;
  };
  const TCase Cases[] = {
      {"program/9/play", 400, "Programme 9 inconnu"},
      {"program/0/select", 400, "Programme 0 inconnu"},
      {"program/x/play", 400, "Nombre illisible"},
      {"program/1234567890/play", 400, "Nombre illisible"},
      {"program/1/dance", 404, "Adresse inconnue"},
      {"force/33/on", 400, "Sortie 33 inconnue"},
      {"force/0/off", 400, "Sortie 0 inconnue"},
      {"force/12", 400, "1 ou 0"},
      {"force/12/maybe", 404, "Adresse inconnue"},
      {"step/goto/0", 400, "de 1 à 4"},
      {"step/goto/5", 400, "de 1 à 4"},
      {"step/goto", 400, "nombre entier"},
      {"interval/19", 400, "de 20 à 1470"},
      {"interval/1471", 400, "de 20 à 1470"},
      {"interval/-5", 400, "Nombre illisible"},
      {"blackout/maybe", 404, "Adresse inconnue"},
      {"nosuch", 404, "Adresse inconnue"},
      {"", 404, "Adresse inconnue"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Path);
    const TSnapshot Before = Snapshot();
    const THttpReply R = Post(C.Path);
    EXPECT_EQ(R.Code, C.Code);
    EXPECT_EQ(R.Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_TRUE(R.Body.startsWith("{\"error\":\"")) << R.Body.constData();
    EXPECT_TRUE(QString::fromUtf8(R.Body).contains(QString::fromUtf8(C.Says))) << R.Body.constData();
    EXPECT_TRUE(R.Body.endsWith(",\"code\":" + QByteArray::number(C.Code) + "}"));
    EXPECT_EQ(Snapshot(), Before);
  }
}

TEST_F(RemoteTest, HttpTokenMethodsAndSizes) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  const TSnapshot Before = Snapshot();
  struct TCase {
    const char* Method;
    const char* Path;
    QList<QByteArray> Headers;
    QByteArray Body;
    int Code;
  };
  const QByteArray WrongToken = "Authorization: Bearer 0123456789abcdef0123456789abcdeF";
  const TCase Cases[] = {
      {"POST", "/api/v1/blackout/on", {}, {}, 401},
      {"POST", "/api/v1/blackout/on", {WrongToken}, {}, 401},
      {"POST", "/api/v1/blackout/on", {"Authorization: Bearer " + TestToken.left(31)}, {}, 401},
      {"POST", "/api/v1/blackout/on", {Bearer + "0"}, {}, 401},
      {"POST", "/api/v1/blackout/on", {"Authorization: Basic " + TestToken}, {}, 401},
      {"GET", "/api/v1/blackout/on", {Bearer}, {}, 405},
      {"PUT", "/api/v1/blackout/on", {Bearer}, {}, 405},
      {"OPTIONS", "/api/v1/blackout/on", {"Origin: http://example.org"}, {}, 405},
      {"POST", "/api/v1/status", {Bearer}, {}, 405},
      {"POST", "/", {Bearer}, {}, 405},
      {"POST", "/api/v1/blackout/on", {Bearer}, QByteArray(4097, 'x'), 413},
      {"POST", "/api/v1/blackout/on", {Bearer, "Host: attacker.example:9771"}, {}, 400},
      {"GET", "/api/v1/status/nosuch", {}, {}, 404},
      {"GET", "/nosuch.html", {}, {}, 404},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::string(C.Method) + " " + C.Path);
    const THttpReply R = Http(HttpPort, C.Method, C.Path, C.Headers, C.Body);
    EXPECT_EQ(R.Code, C.Code) << R.Body.constData();
    EXPECT_EQ(R.Header("Access-Control-Allow-Origin"), QByteArray());
    if (C.Code == 401) {
      EXPECT_EQ(R.Header("WWW-Authenticate"), "Bearer realm=\"vestrio\"");
    }
    if (C.Code == 405) {
      EXPECT_FALSE(R.Header("Allow").isEmpty());
    }
    EXPECT_TRUE(R.Body.contains("\"code\":" + QByteArray::number(C.Code))) << R.Body.constData();
    EXPECT_EQ(Snapshot(), Before);
  }
  // The scheme's name in any case; a body within the limit is accepted (and not used).
  EXPECT_EQ(Http(HttpPort, "POST", "/api/v1/blackout/on", {"Authorization: bearer " + TestToken}, QByteArray(4096, 'x')).Code, 200);
  EXPECT_TRUE(ProgBank.Blackout);
  // Reading needs no token from this machine.
  EXPECT_EQ(Get("/api/v1/status").Code, 200);
  const THttpReply Step = Get("/api/v1/status/blackout");
  EXPECT_EQ(Step.Code, 200);
  EXPECT_EQ(Step.Body, "1");
  EXPECT_EQ(Step.Header("Content-Type"), "text/plain; charset=utf-8");
}

TEST_F(RemoteTest, FromTheLocalNetworkEveryApiRequestNeedsTheToken) {
  REQUIRE_LOOPBACK_NAMESPACE();
  // The local network's rules, served on 127.0.0.1.
  Prefs.Lan = true;
  Remote_SetConfigHook([](TRemoteConfig& C) { C.BindAddress = 0x7F000001; });
  Start();
  for (const char* Path : {"/api/v1/status", "/api/v1/status/step", "/api/v1/events"}) {
    SCOPED_TRACE(Path);
    EXPECT_EQ(Get(Path).Code, 401);
  }
  EXPECT_EQ(Get("/api/v1/status", {Bearer}).Code, 200);
  EXPECT_EQ(Get("/").Code, 200) << "the page holds nothing and asks for the token";
  // The PC is reached by its address on the network: any host name.
  EXPECT_EQ(Post("stop", {Bearer, "Host: 192.168.1.10:9771"}).Code, 200);
}

TEST_F(RemoteTest, HttpRateLimits) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  // 50 commands a second: the 51st within the same second is refused and changes nothing.
  for (int I = 0; I < 50; ++I) ASSERT_EQ(Post("blackout/toggle").Code, 200) << I;
  const TSnapshot Before = Snapshot();
  const THttpReply Over = Post("blackout/toggle");
  EXPECT_EQ(Over.Code, 429);
  EXPECT_TRUE(QString::fromUtf8(Over.Body).contains(QStringLiteral("Trop de requêtes")));
  EXPECT_EQ(Snapshot(), Before);
  Clock->Advance(100);  // five more commands' worth
  for (int I = 0; I < 5; ++I) EXPECT_EQ(Post("blackout/toggle").Code, 200) << I;
  EXPECT_EQ(Post("blackout/toggle").Code, 429);

  // Ten wrong tokens a minute: then even the right one waits for the minute to pass.
  Clock->Advance(60000);
  for (int I = 0; I < 10; ++I) ASSERT_EQ(Post("stop", {"Authorization: Bearer nope"}).Code, 401) << I;
  EXPECT_EQ(Post("stop").Code, 429);
  Clock->Advance(6000);
  EXPECT_EQ(Post("stop").Code, 200);
}

TEST_F(RemoteTest, HttpStatusAndTheLiveStream) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  const THttpReply S = Get("/api/v1/status");
  EXPECT_EQ(S.Code, 200);
  EXPECT_TRUE(S.Body.startsWith("{\"program\":1,\"playing\":false,\"step\":1,\"steps\":4,\"loop\":true,")) << S.Body.constData();
  EXPECT_TRUE(S.Body.contains("\"name2\":\"P2\"")) << S.Body.constData();

  THttpConnection Stream(HttpPort);
  ASSERT_TRUE(Stream.Send("GET /api/v1/events HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  ASSERT_TRUE(Stream.WaitFor([](const QByteArray& B) { return B.contains("\"blackout\":false"); }));
  EXPECT_TRUE(Stream.Received.contains("Content-Type: text/event-stream"));
  // A click in the window reaches the stream.
  QTest::mouseClick(Main->btnBlackout, Qt::LeftButton);
  ASSERT_TRUE(ProgBank.Blackout);
  EXPECT_TRUE(Stream.WaitFor([](const QByteArray& B) { return B.contains("\"blackout\":true"); }));
  // So does a playback step, at most twenty times a second.
  Main->RunCommand([] { Verb_StepGoto(2); });
  EXPECT_TRUE(Stream.WaitFor([](const QByteArray& B) { return B.contains("\"step\":2,"); }));
}

TEST_F(RemoteTest, HttpServesThePhonePage) {
  REQUIRE_LOOPBACK_NAMESPACE();
  Start();
  const THttpReply Page = Get("/");
  ASSERT_EQ(Page.Code, 200);
  EXPECT_EQ(Page.Header("Content-Type"), "text/html; charset=utf-8");
  EXPECT_TRUE(Page.Header("Content-Security-Policy").startsWith("default-src 'self'"));
  EXPECT_TRUE(QString::fromUtf8(Page.Body).contains(QStringLiteral("Télécommande")));
  for (const char* Part : {"btnProg2", "btnOn", "btnBlackout", "btnForce", "btnPrev", "btnNext", "leds"})
    EXPECT_TRUE(Page.Body.contains(Part)) << Part;
  EXPECT_TRUE(Get("/remote.js").Body.contains("/api/v1/events"));
  EXPECT_EQ(Get("/remote.css").Code, 200);
}
