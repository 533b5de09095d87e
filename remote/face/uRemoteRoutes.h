// The remote's address table: one set of addresses for OSC (/vestrio/...) and HTTP (/api/v1/...).
// An address is split into its segments after the prefix ("program/3/play"); OSC may give the value as
// its one argument instead of the last segment ("/vestrio/blackout" 1, "/vestrio/step/goto" 5).
#pragma once

#include <QString>
#include <QStringList>

#include "uRemoteApi.h"

// The one argument of an OSC message, as the table reads it.
struct TRouteArg {
  enum TKind { akNone, akNumber, akBool, akOther } Kind = akNone;
  double Number = 0;  // akNumber: an int or a float; akBool: 1 (T) or 0 (F)
};

struct TRoute {
  int Code = 404;   // 200: Call is to run; 400: a known address with a bad value; 404: unknown address
  TRemoteCall Call;
  bool Ignore = false;  // a trigger's release (argument 0 or F, as a button sends it): nothing to run
  QString Message;      // French, for 400 and 404
};

// Reads the address Segments with the argument Arg.
TRoute Route_Find(const QStringList& Segments, const TRouteArg& Arg = {});
