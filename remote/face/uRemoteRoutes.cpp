// The remote's address table: segments and argument to a verb, or why not.
#include "uRemoteRoutes.h"

#include <cmath>

#include "uRes.h"

namespace {

using V = TRemoteVerb;

TRoute Call(V Verb, int Arg = 0) {
  TRoute R;
  R.Code = 200;
  R.Call = {Verb, Arg};
  return R;
}

TRoute Bad(const QString& Message) {
  TRoute R;
  R.Code = 400;
  R.Message = Message;
  return R;
}

TRoute Released() {
  TRoute R;
  R.Code = 200;
  R.Ignore = true;
  return R;
}

// A number of the address: decimal digits only, at most nine (no sign, no blank).
bool SegmentNumber(const QString& Text, int& Value) {
  if (Text.isEmpty() || Text.size() > 9) return false;
  Value = 0;
  for (const QChar C : Text) {
    if (C < QLatin1Char('0') || C > QLatin1Char('9')) return false;
    Value = Value * 10 + (C.unicode() - '0');
  }
  return true;
}

// The argument as a whole number: an int, or a float without a fraction, within an int.
bool ArgNumber(const TRouteArg& Arg, int& Value) {
  if (Arg.Kind != TRouteArg::akNumber || !std::isfinite(Arg.Number) || std::trunc(Arg.Number) != Arg.Number ||
      std::fabs(Arg.Number) > 1e9)
    return false;
  Value = static_cast<int>(Arg.Number);
  return true;
}

// The argument as a switch: non-zero or T is on.
bool ArgSwitch(const TRouteArg& Arg, bool& On) {
  if (Arg.Kind != TRouteArg::akNumber && Arg.Kind != TRouteArg::akBool) return false;
  if (!std::isfinite(Arg.Number)) return false;
  On = Arg.Number != 0;
  return true;
}

// "on" or "off" in the last segment, or the argument.
bool SwitchWord(const QString& Word, bool& On) {
  if (Word == QLatin1String("on")) {
    On = true;
    return true;
  }
  if (Word == QLatin1String("off")) {
    On = false;
    return true;
  }
  return false;
}

// A verb without a value: an argument of 0 or F is a button's release, and runs nothing.
TRoute Trigger(V Verb, const TRouteArg& Arg, int Value = 0) {
  if (Arg.Kind == TRouteArg::akNone) return Call(Verb, Value);
  bool On = false;
  if (!ArgSwitch(Arg, On)) return Bad(rsRemoteBadArgument);
  return On ? Call(Verb, Value) : Released();
}

// A verb whose value is the last segment or the argument.
TRoute Numbered(V Verb, const QStringList& S, int At, const TRouteArg& Arg) {
  int Value = 0;
  if (S.size() > At) {
    if (S.size() > At + 1) return TRoute{404, {}, false, rsFmtRemoteUnknown.arg(S.join(QLatin1Char('/')))};
    if (!SegmentNumber(S[At], Value)) return Bad(rsFmtRemoteBadNumber.arg(S[At]));
    return Trigger(Verb, Arg, Value);
  }
  if (Arg.Kind == TRouteArg::akNone) return Bad(rsRemoteNeedNumber);
  if (!ArgNumber(Arg, Value)) return Bad(rsRemoteNeedNumber);
  return Call(Verb, Value);
}

// A switch whose state is the last segment ("on", "off") or the argument.
TRoute Switched(V OnVerb, V OffVerb, const QStringList& S, int At, const TRouteArg& Arg, int Value = 0) {
  bool On = false;
  if (S.size() > At) {
    if (S.size() > At + 1 || !SwitchWord(S[At], On))
      return TRoute{404, {}, false, rsFmtRemoteUnknown.arg(S.join(QLatin1Char('/')))};
    if (Arg.Kind != TRouteArg::akNone) {
      bool ArgOn = false;
      if (!ArgSwitch(Arg, ArgOn)) return Bad(rsRemoteBadArgument);
      if (!ArgOn) return Released();
    }
    return Call(On ? OnVerb : OffVerb, Value);
  }
  if (Arg.Kind == TRouteArg::akNone) return Bad(rsRemoteNeedSwitch);
  if (!ArgSwitch(Arg, On)) return Bad(rsRemoteNeedSwitch);
  return Call(On ? OnVerb : OffVerb, Value);
}

}  // namespace

TRoute Route_Find(const QStringList& S, const TRouteArg& Arg) {
  const TRoute Unknown{404, {}, false, rsFmtRemoteUnknown.arg(S.join(QLatin1Char('/')))};
  if (S.isEmpty()) return Unknown;
  if (Arg.Kind == TRouteArg::akOther) return Bad(rsRemoteBadArgument);
  const QString& Head = S[0];
  const int N = static_cast<int>(S.size());

  if (Head == QLatin1String("program")) {
    // program/<n>/play, program/<n>/select
    if (N != 3) return Unknown;
    V Verb;
    if (S[2] == QLatin1String("play"))
      Verb = V::rvProgramPlay;
    else if (S[2] == QLatin1String("select"))
      Verb = V::rvProgramSelect;
    else
      return Unknown;
    int Number = 0;
    if (!SegmentNumber(S[1], Number)) return Bad(rsFmtRemoteBadNumber.arg(S[1]));
    return Trigger(Verb, Arg, Number);
  }
  if (Head == QLatin1String("play") && N == 1) return Trigger(V::rvPlay, Arg);
  if (Head == QLatin1String("stop") && N == 1) return Trigger(V::rvStop, Arg);
  if (Head == QLatin1String("blackout")) {
    // blackout/on|off|toggle; OSC: blackout with 1 or 0, none to toggle
    if (N == 2 && S[1] == QLatin1String("toggle")) return Trigger(V::rvBlackoutToggle, Arg);
    if (N == 1 && Arg.Kind == TRouteArg::akNone) return Call(V::rvBlackoutToggle);
    return Switched(V::rvBlackoutOn, V::rvBlackoutOff, S, 1, Arg);
  }
  if (Head == QLatin1String("force")) {
    // force/on|off (the force button), force/<k>/on|off; OSC: force 1|0, force/<k> 1|0
    int K = 0;
    if (N >= 2 && SegmentNumber(S[1], K)) return Switched(V::rvForceOutputOn, V::rvForceOutputOff, S, 2, Arg, K);
    if (N >= 2 && S[1] != QLatin1String("on") && S[1] != QLatin1String("off"))
      return N == 2 || N == 3 ? Bad(rsFmtRemoteBadNumber.arg(S[1])) : Unknown;
    return Switched(V::rvForceButtonOn, V::rvForceButtonOff, S, 1, Arg);
  }
  if (Head == QLatin1String("step")) {
    // step/next, step/prev, step/goto/<k>; OSC: step/goto k
    if (N < 2) return Unknown;
    if (S[1] == QLatin1String("next") && N == 2) return Trigger(V::rvStepNext, Arg);
    if (S[1] == QLatin1String("prev") && N == 2) return Trigger(V::rvStepPrev, Arg);
    if (S[1] == QLatin1String("goto")) return Numbered(V::rvStepGoto, S, 2, Arg);
    return Unknown;
  }
  if (Head == QLatin1String("loop")) return Switched(V::rvLoopOn, V::rvLoopOff, S, 1, Arg);
  if (Head == QLatin1String("interval")) return Numbered(V::rvInterval, S, 1, Arg);
  if (Head == QLatin1String("speed") && N == 2) {
    if (S[1] == QLatin1String("program")) return Trigger(V::rvSpeedProgram, Arg);
    if (S[1] == QLatin1String("fixed")) return Trigger(V::rvSpeedFixed, Arg);
  }
  return Unknown;
}
