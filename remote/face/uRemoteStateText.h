// The state as the remote's clients read it: flat JSON, one value as text, and OSC feedback items.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "uRemoteApi.h"

// {"program":2,"playing":true,...}: every value of the state, flat (names as name1..name8, the
// LED row and the forcing row as 32 characters "0"/"1", output 1 first).
QByteArray State_Json(const TRemoteState& S);
// The same object with "ok":true first (the answer to a command).
QByteArray State_JsonOk(const TRemoteState& S);
// One value of State_Json as plain text (booleans as 1 or 0); false when Key is not one of them.
bool State_Value(const TRemoteState& S, const QString& Key, QByteArray& Text);
// {"error":"...","code":N}
QByteArray State_JsonError(int Code, const QString& Message);

// One OSC feedback message: /vestrio/state/<Path> with an int or a string.
struct TStateItem {
  QByteArray Path;
  bool IsText = false;
  int Int = 0;
  QString Text;
  bool Outputs = false;  // one of the LED row's items, sent at most 20 times a second
  bool operator==(const TStateItem&) const = default;
};
// Every feedback item of the state, always in the same order.
std::vector<TStateItem> State_Items(const TRemoteState& S);
