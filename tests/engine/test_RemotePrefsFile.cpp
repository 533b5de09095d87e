// The [Remote] section in the preferences file: written after every other section, read back, and a
// value out of range told in the debug log.
#include "EngineFixture.h"
#include "uIni.h"
#include "uPrefsFile.h"
#include "uRemotePrefs.h"

namespace {

class RemotePrefsFileTest : public EngineTest {};

TEST_F(RemotePrefsFileTest, TheRemoteSectionComesLastAndReadsBack) {
  FormCreate();
  RemotePrefs.Enabled = true;
  RemotePrefs.HttpPort = 8080;
  RemotePrefs.Token = QStringLiteral("00112233445566778899aabbccddeeff");
  Prefs_Save(IniFileName);
  // Reads the saved file back through TIniFile to check the order of its sections.
  const QStringList Sections = TIniFile(IniFileName).ReadSections();
  ASSERT_FALSE(Sections.isEmpty());
  EXPECT_EQ(Sections.last(), "Remote");
  const TRemotePrefs Saved = RemotePrefs;
  // Reset to defaults first, so the equality below can only hold if Prefs_Load read every field
  // back from the file.
  RemotePrefs = TRemotePrefs{};
  Prefs_Load(IniFileName);
  EXPECT_EQ(RemotePrefs, Saved);
}

TEST_F(RemotePrefsFileTest, AValueOutOfRangeIsToldInTheDebugLog) {
  QFile F(IniFileName);
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  // The [Debug] line turns on the debug file; OscPort=53 is the out-of-range value, and the token
  // is one the load rejects.
  F.write("[Debug]\r\nDebugWriteInfosToDebugFile=1\r\n[Remote]\r\nRemoteEnabled=1\r\nOscPort=53\r\n"
          "RemoteToken=secret secret secret\r\n");
  F.close();
  Prefs_Load(IniFileName);
  EXPECT_TRUE(RemotePrefs.Enabled);
  EXPECT_EQ(RemotePrefs.OscPort, 9770);
  EXPECT_TRUE(RemotePrefs.Token.isEmpty());
  // The debug file is closed before it is read back.
  Debug_Close();
  QFile Log(DebugFileName);
  ASSERT_TRUE(Log.open(QIODevice::ReadOnly));
  const QString Text = QString::fromUtf8(Log.readAll());
  EXPECT_TRUE(Text.contains(QStringLiteral("Préférences [Remote] : OscPort=53 hors limites, valeur par défaut 9770 utilisée")))
      << qPrintable(Text);
  EXPECT_TRUE(Text.contains(QStringLiteral("RemoteToken=")));
  // The log names the rejected key but never shows the token's value.
  EXPECT_FALSE(Text.contains(QStringLiteral("secret")));
}

}  // namespace
