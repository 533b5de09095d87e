// The user's verbs: values out of range refused with nothing changed, forcing held by the window and
// by a remote face, the output test refusing everything, and the verbs that do more than one click.
#include "EngineFixture.h"
#include "uFrame.h"
#include "uVerbs.h"

namespace {

class VerbsTest : public EngineTest {
 protected:
  struct TState {
    int Index, FigureIndexRun, Slider, Line;
    bool Running, Blackout, Forced, RunOnce, SpeedProg;
    QByteArray Pattern, Shown;
    size_t Writes;
    bool operator==(const TState&) const = default;
  };
  TState State() const {
    return {ProgBank.Index, ProgBank.FigureIndexRun, Panel.tbSpeedFixed, Panel.displayLine, ProgBank.IsRunning,
            ProgBank.Blackout, ProgBank.Forced, ProgBank.RunOnce, Panel.rbSpeedProg, OutsText(Panel.ledsOutForced),
            OutsText(ProgBank.FigureShown), Port->Writes().size()};
  }
};

TEST_F(VerbsTest, ValuesOutOfRangeAreRefusedAndChangeNothing) {
  StartWithThreeFigures();
  struct TCase {
    std::function<TVerbResult()> Verb;
    const char* Says;
  };
  const TCase Cases[] = {
      {[] { return Verb_ProgramSelect(0); }, "Programme 0 inconnu : de 1 à 8"},
      {[] { return Verb_ProgramPlay(9); }, "Programme 9 inconnu : de 1 à 8"},
      {[] { return Verb_ForceOutput(0, true); }, "Sortie 0 inconnue : de 1 à 32"},
      {[] { return Verb_ForceOutput(33, false); }, "Sortie 33 inconnue : de 1 à 32"},
      {[] { return Verb_StepGoto(0); }, "Figure 0 absente : le programme en a de 1 à 3"},
      {[] { return Verb_StepGoto(4); }, "Figure 4 absente : le programme en a de 1 à 3"},
      {[] { return Verb_Interval(19); }, "Intervalle 19 ms hors limites : de 20 à 1470 ms"},
      {[] { return Verb_Interval(1471); }, "Intervalle 1471 ms hors limites : de 20 à 1470 ms"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Says);
    const TState Before = State();
    const TVerbResult R = C.Verb();
    EXPECT_EQ(R.Status, TVerbStatus::vsBadArgument);
    EXPECT_EQ(R.Message, QString::fromUtf8(C.Says));
    EXPECT_EQ(State(), Before);
  }
  // A grid without figures has no figure to go to.
  Grid_Init();
  const TVerbResult Empty = Verb_StepGoto(1);
  EXPECT_EQ(Empty.Message, "Figure 1 absente : le programme 1 n'a aucune figure");
}

TEST_F(VerbsTest, TheOutputTestRefusesEveryVerb) {
  StartWithThreeFigures();
  OutputTestActive = true;
  const std::function<TVerbResult()> Verbs[] = {
      [] { return Verb_ProgramSelect(2); }, [] { return Verb_ProgramPlay(1); },
      [] { return Verb_Play(true); },       [] { return Verb_Blackout(TSwitch::swToggle); },
      [] { return Verb_ForceButton(true, TForceHolder::fhRemote); },
      [] { return Verb_ForceOutput(3, true); }, [] { return Verb_ForceRelease(TForceHolder::fhRemote); },
      [] { return Verb_StepNext(); },       [] { return Verb_StepPrev(); },
      [] { return Verb_StepGoto(2); },      [] { return Verb_Loop(false); },
      [] { return Verb_Interval(100); },    [] { return Verb_SpeedFromProgram(true); },
  };
  const TState Before = State();
  for (const auto& Verb : Verbs) {
    const TVerbResult R = Verb();
    EXPECT_EQ(R.Status, TVerbStatus::vsRefused);
    EXPECT_EQ(R.Message, "Test des sorties en cours : commande refusée");
  }
  EXPECT_EQ(State(), Before);
}

TEST_F(VerbsTest, ForcingLastsWhileTheWindowOrTheRemoteHoldsIt) {
  StartWithThreeFigures();
  Panel.ledsOutForced = OutsOf("1");
  // An output forced on: lit in the row, and the row goes out.
  ASSERT_TRUE(Verb_ForceOutput(5, true).Ok());
  EXPECT_TRUE(ProgBank.Forced);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Bits("10001")});
  // The window presses the button too; the remote lets go of its output: the row without it goes
  // out, and forcing lasts while the window holds it.
  ASSERT_TRUE(Verb_ForceButton(true, TForceHolder::fhWindow).Ok());
  EXPECT_TRUE(TakeFrames().empty()) << "already forced: nothing new";
  ASSERT_TRUE(Verb_ForceOutput(5, false).Ok());
  EXPECT_TRUE(ProgBank.Forced);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Bits("1")});
  // The window lets go: the grid row at the playback position goes out.
  ASSERT_TRUE(Verb_ForceButton(false, TForceHolder::fhWindow).Ok());
  EXPECT_FALSE(ProgBank.Forced);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Bits("1")}) << "figure 1";

  // The remote's release lets go of all it holds and puts its outputs out; the user's own stay lit.
  ASSERT_TRUE(Verb_ForceOutput(3, true).Ok());
  ASSERT_TRUE(Verb_ForceOutput(4, true).Ok());
  EXPECT_TRUE(Verb_ForceHeldByRemote());
  ASSERT_TRUE(Verb_ForceRelease(TForceHolder::fhRemote).Ok());
  EXPECT_FALSE(ProgBank.Forced);
  EXPECT_FALSE(Verb_ForceHeldByRemote());
  EXPECT_EQ(OutsText(Panel.ledsOutForced), OutsText(OutsOf("1")));

  // Without multi-select, lighting one output puts the other out, which is then no longer held.
  Panel_SetForcedMultiSelect(false);
  ASSERT_TRUE(Verb_ForceOutput(3, true).Ok());
  ASSERT_TRUE(Verb_ForceOutput(4, true).Ok());
  EXPECT_EQ(OutsText(Panel.ledsOutForced), OutsText(OutsOf("0001")));
  ASSERT_TRUE(Verb_ForceOutput(4, false).Ok());
  EXPECT_FALSE(ProgBank.Forced);
}

TEST_F(VerbsTest, VerbsThatDoMoreThanOneClick) {
  StartWithThreeFigures();
  MakeProg(2, {{"11", 50}});
  // Play program N: chosen, then ON.
  ASSERT_TRUE(Verb_ProgramPlay(2).Ok());
  EXPECT_EQ(ProgBank.Index, 2);
  EXPECT_TRUE(ProgBank.IsRunning);
  // While it plays with "wait for the end" checked, the choice waits, as a click on the button does.
  ASSERT_TRUE(Verb_ProgramPlay(1).Ok());
  EXPECT_EQ(ProgBank.Index, 2);
  EXPECT_EQ(Panel.PendingProg, 1);
  EXPECT_TRUE(ProgBank.IsRunning);
  ASSERT_TRUE(Verb_Play(false).Ok());
  EXPECT_EQ(ProgBank.Index, 1) << "a stop carries out the waiting choice";

  // Go to figure K: it goes out at once, and playback goes on after it.
  TakeFrames();
  ASSERT_TRUE(Verb_StepGoto(3).Ok());
  EXPECT_EQ(TakeFrames(), std::vector<QString>{Bits("001")});
  EXPECT_EQ(Panel.displayLine, 3);
  EXPECT_EQ(ProgBank.FigureIndexRun, 1);

  // The fixed interval chooses the fixed speed; the loop switch is the single pass's opposite.
  Panel.rbSpeedProg = true;
  ASSERT_TRUE(Verb_Interval(20).Ok());
  EXPECT_FALSE(Panel.rbSpeedProg);
  EXPECT_EQ(Panel.tbSpeedFixed, 1500);
  EXPECT_EQ(VrTimer1.Interval(), 20u);
  ASSERT_TRUE(Verb_Loop(false).Ok());
  ASSERT_TRUE(Verb_Loop(false).Ok());
  EXPECT_TRUE(ProgBank.RunOnce);
  EXPECT_TRUE(Panel.ActProgRunOnce);
  // Blackout on twice stays on; off sends nothing.
  ASSERT_TRUE(Verb_Blackout(TSwitch::swOn).Ok());
  ASSERT_TRUE(Verb_Blackout(TSwitch::swOn).Ok());
  EXPECT_TRUE(ProgBank.Blackout);
  EXPECT_EQ(TakeFrames(), std::vector<QString>{AllOff()});
  ASSERT_TRUE(Verb_Blackout(TSwitch::swOff).Ok());
  EXPECT_TRUE(TakeFrames().empty());
}

}  // namespace
