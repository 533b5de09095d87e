// The OLA sender over a fake link: frames, olad missing or lost, reconnection, the link's closing.
// A connection is tried at most once a second, the kept frame is sent on reconnection, and the link
// is closed when not in use.
#include <gtest/gtest.h>

#include <vector>

#include "uOla.h"

namespace {

// Up stands for olad running and Open for the link being connected. Connect succeeds only while
// Up, and Send fails and drops Open when either is false, so after olad goes down the sender must
// connect again before anything more is recorded in Frames.
struct TFakeOla : IOlaLink {
  bool Up = false;
  bool Open = false;
  int Connects = 0;
  std::vector<std::pair<unsigned, TDmxSlots>> Frames;
  bool Connect() override {
    ++Connects;
    Open = Up;
    return Open;
  }
  bool Send(unsigned Universe, const TDmxSlots& Slots) override {
    if (!Open || !Up) {
      Open = false;
      return false;
    }
    Frames.emplace_back(Universe, Slots);
    return true;
  }
  void Close() override { Open = false; }
};

class OlaSenderTest : public ::testing::Test {
 protected:
  // A non-owning pointer kept after the link is moved into the sender, so tests can flip Up and
  // read Frames; it lives as long as Sender does.
  TFakeOla* Ola = nullptr;
  // The clock handed to the sender: it moves only when a test steps it, so each retry window is
  // set exactly.
  int64_t Now = 1000;
  // Before the sender: its destructor still reports the link going down.
  std::vector<bool> Statuses;
  std::unique_ptr<TOlaSender> Sender;
  void SetUp() override {
    auto Link = std::make_unique<TFakeOla>();
    Ola = Link.get();
    Sender = std::make_unique<TOlaSender>(std::move(Link), [this] { return Now; });
    Sender->SetUniverse(7);
    Sender->OnStatus = [this](bool C) { Statuses.push_back(C); };
  }
  // Only slot 0 is set, so a test can tell which frame went out by reading slot 0.
  static TDmxSlots Frame(uint8_t V) {
    TDmxSlots S{};
    S[0] = V;
    return S;
  }
};

TEST_F(OlaSenderTest, FramesGoToTheUniverse) {
  Ola->Up = true;
  TFigure F;
  F.Outs[3] = true;
  // Output K lands on channel First + K - 1: output 3 with first channel 10 is channel 12, slot
  // index 11, at 200, while channel 10 (index 9) stays 0.
  Sender->SendFigure(F, 10, 200);
  ASSERT_EQ(Ola->Frames.size(), 1u);
  EXPECT_EQ(Ola->Frames[0].first, 7u);
  EXPECT_EQ(Ola->Frames[0].second[11], 200);
  EXPECT_EQ(Ola->Frames[0].second[9], 0);
  EXPECT_TRUE(Sender->Connected());
  EXPECT_EQ(Statuses, std::vector<bool>{true});
}

// Trace: after two frames and a Retry at 1000 there is one connect; at 1999 no new try; at 2000
// the second; with olad up at 3000 only frame 2, the latest, is sent.
TEST_F(OlaSenderTest, OladMissingTriesAtMostOnceASecondThenSendsTheLatestFrame) {
  Sender->SendSlots(Frame(1));
  Sender->SendSlots(Frame(2));
  Sender->Retry();
  EXPECT_EQ(Ola->Connects, 1);
  EXPECT_FALSE(Sender->Connected());
  Now += 999;
  Sender->Retry();
  EXPECT_EQ(Ola->Connects, 1);
  Now += 1;
  Sender->Retry();
  EXPECT_EQ(Ola->Connects, 2);
  Ola->Up = true;
  Now += 1000;
  Sender->Retry();
  EXPECT_TRUE(Sender->Connected());
  ASSERT_EQ(Ola->Frames.size(), 1u);
  EXPECT_EQ(Ola->Frames[0].second[0], 2);
}

// The failed send reports false through OnStatus; frame 2 is kept and becomes the second recorded
// frame once the link is back.
TEST_F(OlaSenderTest, LostOladIsShownAndReconnected) {
  Ola->Up = true;
  Sender->SendSlots(Frame(1));
  Ola->Up = false;
  Sender->SendSlots(Frame(2));
  EXPECT_FALSE(Sender->Connected());
  EXPECT_EQ(Statuses, (std::vector<bool>{true, false}));
  Ola->Up = true;
  Now += 1000;
  Sender->Retry();
  EXPECT_TRUE(Sender->Connected());
  ASSERT_EQ(Ola->Frames.size(), 2u);
  EXPECT_EQ(Ola->Frames[1].second[0], 2);
}

// After Close, even 5 s of clock brings no new connect.
TEST_F(OlaSenderTest, CloseStopsRetriesAndClosesTheLink) {
  Ola->Up = true;
  Sender->SendSlots(Frame(1));
  Sender->Close();
  EXPECT_FALSE(Ola->Open);
  EXPECT_FALSE(Sender->InUse());
  const int Connects = Ola->Connects;
  Now += 5000;
  Sender->Retry();
  EXPECT_EQ(Ola->Connects, Connects);
}

TEST(OlaStatus, TextSaysWhetherOlaIsThere) {
  EXPECT_NE(Ola_StatusText(true), Ola_StatusText(false));
}

}  // namespace
