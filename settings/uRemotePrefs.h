// The remote control's preferences (section [Remote]): switch, ports, local network, token, auto-release.
// Read and written with the other preferences; every value read is held to its range, and one out of
// range falls back to its default with a line in the debug log.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class TIniFile;

struct TRemotePrefs {
  bool Enabled = false;         // RemoteEnabled: nothing listens unless the user switched it on
  int32_t OscPort = 9770;       // OscPort, UDP
  int32_t HttpPort = 9771;      // HttpPort, TCP
  bool Lan = false;             // RemoteLan: reachable from the local network, else 127.0.0.1 only
  QString Token;                // RemoteToken: empty until the remote is first switched on
  int32_t ForceAutoRelease = 30;  // ForceAutoRelease, seconds; 0 = never
  bool operator==(const TRemotePrefs&) const = default;
};

extern TRemotePrefs RemotePrefs;

namespace RemoteRange {
constexpr int32_t PortMin = 1024;
constexpr int32_t PortMax = 65535;
constexpr int32_t AutoReleaseMax = 86400;  // a day
// A token as the program makes it: 32 hexadecimal characters. One written by hand is kept as given
// when it has 16 to 128 visible ASCII characters (no blank).
constexpr int TokenLength = 32;
constexpr int TokenMinLength = 16;
constexpr int TokenMaxLength = 128;
}  // namespace RemoteRange

// A new token: 32 lower-case hexadecimal characters from the system's random source.
QString RemoteToken_New();
// Whether a token may be used (see RemoteRange).
bool RemoteToken_Valid(const QString& Token);

// Reads the [Remote] section; each value out of its range gets its default and one line in Problems.
void RemotePrefs_Read(const TIniFile& Ini, QStringList& Problems);
// Writes the [Remote] section (an empty token is written empty).
void RemotePrefs_Write(TIniFile& Ini);
