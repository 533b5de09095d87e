// The state as JSON, as plain-text values and as OSC feedback items.
#include "uRemoteStateText.h"

#include <functional>

namespace {

void AppendJsonString(QByteArray& Out, const QString& Text) {
  Out += '"';
  const QByteArray Utf8 = Text.toUtf8();
  for (const char Ch : Utf8) {
    const auto C = static_cast<unsigned char>(Ch);
    switch (C) {
      case '"': Out += "\\\""; break;
      case '\\': Out += "\\\\"; break;
      case '\n': Out += "\\n"; break;
      case '\r': Out += "\\r"; break;
      case '\t': Out += "\\t"; break;
      default:
        if (C < 0x20) {
          static const char Hex[] = "0123456789abcdef";
          Out += "\\u00";
          Out += Hex[C >> 4];
          Out += Hex[C & 15];
        } else {
          Out += Ch;
        }
    }
  }
  Out += '"';
}

// One character per output, output 1 first: with outputs 1 and 3 on the text is "101" followed by
// zeros, RemoteOutCount characters in all.
QString Bits(const std::array<bool, RemoteOutCount>& Row) {
  QString S(RemoteOutCount, QLatin1Char('0'));
  for (int I = 0; I < RemoteOutCount; ++I)
    if (Row[static_cast<size_t>(I)]) S[I] = QLatin1Char('1');
  return S;
}

// Each value of the state once, in the order of the JSON object.
struct TField {
  // Key is both the JSON key and the name State_Value accepts. fkInt and fkBool read Number,
  // fkText reads Text, and the other function is left empty.
  const char* Key;
  enum { fkInt, fkBool, fkText } Kind;
  std::function<int64_t(const TRemoteState&)> Number;
  std::function<QString(const TRemoteState&)> Text;
};

const std::vector<TField>& Fields() {
  // The table is built once on first use, so Json and State_Value always see the same keys in the
  // same order.
  static const std::vector<TField> List = [] {
    std::vector<TField> F = {
        {"program", TField::fkInt, [](const TRemoteState& S) { return S.Program; }, {}},
        {"playing", TField::fkBool, [](const TRemoteState& S) { return S.Playing; }, {}},
        {"step", TField::fkInt, [](const TRemoteState& S) { return S.Step; }, {}},
        {"steps", TField::fkInt, [](const TRemoteState& S) { return S.Steps; }, {}},
        {"loop", TField::fkBool, [](const TRemoteState& S) { return S.Loop; }, {}},
        {"interval", TField::fkInt, [](const TRemoteState& S) { return S.Interval; }, {}},
        {"blackout", TField::fkBool, [](const TRemoteState& S) { return S.Blackout; }, {}},
        {"forced", TField::fkBool, [](const TRemoteState& S) { return S.Forced; }, {}},
        {"outputs", TField::fkText, {}, [](const TRemoteState& S) { return Bits(S.Outputs); }},
        {"following", TField::fkBool, [](const TRemoteState& S) { return S.Following; }, {}},
        {"pattern", TField::fkText, {}, [](const TRemoteState& S) { return Bits(S.Pattern); }},
        {"interface", TField::fkText, {}, [](const TRemoteState& S) { return S.Interface; }},
        {"marks", TField::fkText, {}, [](const TRemoteState& S) { return S.Marks; }},
        {"outputtest", TField::fkBool, [](const TRemoteState& S) { return S.OutputTest; }, {}},
    };
    // The names come after the fixed fields, so name1 follows outputtest in the JSON object.
    static const char* const NameKeys[RemoteProgCount] = {"name1", "name2", "name3", "name4",
                                                          "name5", "name6", "name7", "name8"};
    for (int N = 0; N < RemoteProgCount; ++N)
      F.push_back({NameKeys[N], TField::fkText, {}, [N](const TRemoteState& S) { return S.Names[static_cast<size_t>(N)]; }});
    return F;
  }();
  return List;
}

// Ok puts "ok":true before every other key. First places commas only between fields, giving
// {"ok":true,"program":2,...}.
QByteArray Json(const TRemoteState& S, bool Ok) {
  QByteArray Out;
  Out.reserve(640);
  Out += '{';
  if (Ok) Out += "\"ok\":true,";
  bool First = true;
  for (const TField& F : Fields()) {
    if (!First) Out += ',';
    First = false;
    Out += '"';
    Out += F.Key;
    Out += "\":";
    switch (F.Kind) {
      case TField::fkInt: Out += QByteArray::number(static_cast<qlonglong>(F.Number(S))); break;
      // Any non-zero Number is written as true.
      case TField::fkBool: Out += F.Number(S) ? "true" : "false"; break;
      case TField::fkText: AppendJsonString(Out, F.Text(S)); break;
    }
  }
  Out += '}';
  return Out;
}

}  // namespace

QByteArray State_Json(const TRemoteState& S) { return Json(S, false); }

QByteArray State_JsonOk(const TRemoteState& S) { return Json(S, true); }

// A linear search by key: "playing" gives "1" or "0", and "name3" gives that name in UTF-8. For an
// unknown key, Text is left untouched and the result is false.
bool State_Value(const TRemoteState& S, const QString& Key, QByteArray& Text) {
  for (const TField& F : Fields()) {
    if (Key != QLatin1String(F.Key)) continue;
    switch (F.Kind) {
      case TField::fkInt: Text = QByteArray::number(static_cast<qlonglong>(F.Number(S))); break;
      case TField::fkBool: Text = F.Number(S) ? "1" : "0"; break;
      case TField::fkText: Text = F.Text(S).toUtf8(); break;
    }
    return true;
  }
  return false;
}

// Code 404 with a message M gives {"error":"M","code":404}.
QByteArray State_JsonError(int Code, const QString& Message) {
  QByteArray Out = "{\"error\":";
  AppendJsonString(Out, Message);
  Out += ",\"code\":" + QByteArray::number(Code) + '}';
  return Out;
}

// The items come in a fixed order for fixed RemoteProgCount and RemoteOutCount. SendChanges relies
// on this to compare them index by index against the previous list.
std::vector<TStateItem> State_Items(const TRemoteState& S) {
  std::vector<TStateItem> Items;
  Items.reserve(16 + 2 * RemoteProgCount + 3 * RemoteOutCount);
  auto Int = [&Items](QByteArray Path, int64_t Value, bool Outputs = false) {
    TStateItem I;
    I.Path = std::move(Path);
    I.Int = static_cast<int>(Value);
    I.Outputs = Outputs;
    Items.push_back(std::move(I));
  };
  auto Text = [&Items](QByteArray Path, QString Value, bool Outputs = false) {
    TStateItem I;
    I.Path = std::move(Path);
    I.IsText = true;
    I.Text = std::move(Value);
    I.Outputs = Outputs;
    Items.push_back(std::move(I));
  };
  Int("program", S.Program);
  // Exactly one program/N is 1 when Program lies in 1..RemoteProgCount: with Program 3, program/3
  // is 1 and the rest 0.
  for (int N = 1; N <= RemoteProgCount; ++N) Int("program/" + QByteArray::number(N), S.Program == N);
  for (int N = 1; N <= RemoteProgCount; ++N) Text("name/" + QByteArray::number(N), S.Names[static_cast<size_t>(N - 1)]);
  Int("playing", S.Playing);
  Int("step", S.Step);
  Int("steps", S.Steps);
  Int("loop", S.Loop);
  Int("interval", S.Interval);
  Int("blackout", S.Blackout);
  Int("forced", S.Forced);
  for (int K = 1; K <= RemoteOutCount; ++K)
    Int("force/" + QByteArray::number(K), S.Forced && S.Pattern[static_cast<size_t>(K - 1)]);
  Text("pattern", Bits(S.Pattern));
  Int("following", S.Following);
  // Only this text and the output/K items carry Outputs, so only LED-row changes are throttled.
  Text("outputs", Bits(S.Outputs), true);
  for (int K = 1; K <= RemoteOutCount; ++K) Int("output/" + QByteArray::number(K), S.Outputs[static_cast<size_t>(K - 1)], true);
  Text("interface", S.Interface);
  Text("marks", S.Marks);
  Int("outputtest", S.OutputTest);
  return Items;
}
