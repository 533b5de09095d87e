// The remote control's preferences: the record, its ranges, the token, the [Remote] section.
#include "uRemotePrefs.h"

#include <QRandomGenerator>

#include "uIni.h"
#include "uRes.h"

// The single record that the rest of the program reads. RemotePrefs_Read fills it field by field
// and RemotePrefs_Write saves it. Until the first read, it holds the defaults set in TRemotePrefs.
TRemotePrefs RemotePrefs;

QString RemoteToken_New() {
  // 128 bits from the system's source (getrandom on Linux).
  QString Token;
  Token.reserve(RemoteRange::TokenLength);
  // The loop runs TokenLength / 8 = 4 times. Each 32-bit word is printed as 8 lower-case
  // hexadecimal digits padded with zeros (a word of 0x1a gives "0000001a"), so 4 × 8 gives exactly
  // 32 characters.
  for (int I = 0; I < RemoteRange::TokenLength / 8; ++I) {
    const quint32 Word = QRandomGenerator::system()->generate();
    Token += QStringLiteral("%1").arg(Word, 8, 16, QLatin1Char('0'));
  }
  return Token;
}

bool RemoteToken_Valid(const QString& Token) {
  // Length is checked first, 16 to 128 characters. Then every character must lie strictly between
  // space (0x20) and DEL (0x7F), which refuses blanks, control characters and anything outside
  // ASCII. An empty token fails the length test.
  if (Token.size() < RemoteRange::TokenMinLength || Token.size() > RemoteRange::TokenMaxLength) return false;
  for (const QChar C : Token)
    if (C.unicode() <= 0x20 || C.unicode() >= 0x7F) return false;
  return true;
}

namespace {

// A missing key gives the default with no problem line. A present key that Ini_TryStrToInt cannot
// read, or that lies outside Min..Max inclusive, also gives the default, plus one line naming the
// key, the raw text and the default. For example, OscPort=80 gives 9770.
int32_t ReadRanged(const TIniFile& Ini, const QString& Key, int32_t Default, int32_t Min, int32_t Max,
                   QStringList& Problems) {
  if (!Ini.ValueExists(rsSectionRemote, Key)) return Default;
  const QString Text = Ini.ReadString(rsSectionRemote, Key, QString());
  int32_t Value = 0;
  if (Ini_TryStrToInt(Text, Value) && Value >= Min && Value <= Max) return Value;
  Problems << rsFmtRemotePrefOutOfRange.arg(Key, Text, QString::number(Default));
  return Default;
}

}  // namespace

void RemotePrefs_Read(const TIniFile& Ini, QStringList& Problems) {
  // Defaults come from a fresh record's initializers, not from RemotePrefs' current values, so a
  // bad value always falls back to the built-in default.
  const TRemotePrefs D;
  TRemotePrefs& P = RemotePrefs;
  P.Enabled = ReadRanged(Ini, rsKeyRemoteEnabled, D.Enabled, 0, 1, Problems) != 0;
  P.OscPort = ReadRanged(Ini, rsKeyRemoteOscPort, D.OscPort, RemoteRange::PortMin, RemoteRange::PortMax, Problems);
  P.HttpPort = ReadRanged(Ini, rsKeyRemoteHttpPort, D.HttpPort, RemoteRange::PortMin, RemoteRange::PortMax, Problems);
  P.Lan = ReadRanged(Ini, rsKeyRemoteLan, D.Lan, 0, 1, Problems) != 0;
  P.ForceAutoRelease =
      ReadRanged(Ini, rsKeyRemoteForceAutoRelease, D.ForceAutoRelease, 0, RemoteRange::AutoReleaseMax, Problems);
  // The token skips ReadRanged. An empty token stays empty and gives no problem line. A non-empty
  // invalid one is reported with a placeholder text instead of its value, then cleared.
  P.Token = Ini.ReadString(rsSectionRemote, rsKeyRemoteToken, QString());
  if (!P.Token.isEmpty() && !RemoteToken_Valid(P.Token)) {
    // The token itself never reaches the log.
    Problems << rsFmtRemotePrefOutOfRange.arg(rsKeyRemoteToken, rsRemoteTokenHidden, QString());
    P.Token.clear();
  }
}

// All six keys are written on every save. A key already present in [Remote] keeps its place in the
// file, and a new one is appended at the end of the section.
void RemotePrefs_Write(TIniFile& Ini) {
  const TRemotePrefs& P = RemotePrefs;
  Ini.WriteBool(rsSectionRemote, rsKeyRemoteEnabled, P.Enabled);
  Ini.WriteInteger(rsSectionRemote, rsKeyRemoteOscPort, P.OscPort);
  Ini.WriteInteger(rsSectionRemote, rsKeyRemoteHttpPort, P.HttpPort);
  Ini.WriteBool(rsSectionRemote, rsKeyRemoteLan, P.Lan);
  Ini.WriteString(rsSectionRemote, rsKeyRemoteToken, P.Token);
  Ini.WriteInteger(rsSectionRemote, rsKeyRemoteForceAutoRelease, P.ForceAutoRelease);
}
