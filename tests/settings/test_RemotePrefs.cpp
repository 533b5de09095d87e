// The remote control's preferences: [Remote] read with every value held to its range, written back,
// and the token's making and rules.
#include <gtest/gtest.h>

#include <QSet>

#include "ResetAll.h"
#include "uIni.h"
#include "uRemotePrefs.h"

namespace {

// Every test starts and ends with the globals reset, so the global RemotePrefs left behind by one
// test never carries into the next.
class RemotePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { Test_ResetGlobals(); }
  void TearDown() override { Test_ResetGlobals(); }

  // Puts a "[Remote]" header with CRLF in front of the given key lines, reads the bytes into the
  // global RemotePrefs and returns the problem lines the read reported.
  QStringList Read(const char* Section) {
    QStringList Problems;
    RemotePrefs_Read(TIniFile::FromBytes(QByteArray("[Remote]\r\n") + Section), Problems);
    return Problems;
  }
};

TEST_F(RemotePrefsTest, AMissingSectionGivesTheDefaults) {
  // Values away from the defaults are set first, so the checks below show that the read replaces
  // them rather than leaving them in place.
  RemotePrefs.Enabled = true;
  RemotePrefs.OscPort = 2000;
  EXPECT_TRUE(Read("").isEmpty());
  // The whole struct equals a default-made one; the lines after it fix what those defaults are.
  EXPECT_EQ(RemotePrefs, TRemotePrefs{});
  EXPECT_FALSE(RemotePrefs.Enabled);
  EXPECT_EQ(RemotePrefs.OscPort, 9770);
  EXPECT_EQ(RemotePrefs.HttpPort, 9771);
  EXPECT_FALSE(RemotePrefs.Lan);
  EXPECT_EQ(RemotePrefs.ForceAutoRelease, 30);
}

TEST_F(RemotePrefsTest, ValuesInRangeAreKeptAndWrittenBack) {
  // Values at the edges the next test crosses: port 1024 is kept where 80 is refused, 65535 is
  // kept where 65536 is refused, and a release time of 0 is kept.
  EXPECT_TRUE(Read("RemoteEnabled=1\r\nOscPort=1024\r\nHttpPort=65535\r\nRemoteLan=1\r\n"
                   "RemoteToken=Hand-Written-Token!42\r\nForceAutoRelease=0\r\n")
                  .isEmpty());
  const TRemotePrefs Read1 = RemotePrefs;
  EXPECT_TRUE(Read1.Enabled);
  EXPECT_EQ(Read1.OscPort, 1024);
  EXPECT_EQ(Read1.HttpPort, 65535);
  EXPECT_TRUE(Read1.Lan);
  EXPECT_EQ(Read1.Token, "Hand-Written-Token!42") << "a token set by hand is kept as given";
  EXPECT_EQ(Read1.ForceAutoRelease, 0);
  TIniFile Ini;
  // The write gives the keys back in the same order and with the same CRLF endings as the text
  // that was read.
  RemotePrefs_Write(Ini);
  EXPECT_EQ(QString::fromLatin1(Ini.ToBytes()),
            "[Remote]\r\nRemoteEnabled=1\r\nOscPort=1024\r\nHttpPort=65535\r\nRemoteLan=1\r\n"
            "RemoteToken=Hand-Written-Token!42\r\nForceAutoRelease=0\r\n");
  // Going back to the defaults first proves that the second read takes every value from Ini.
  RemotePrefs = TRemotePrefs{};
  QStringList Problems;
  RemotePrefs_Read(Ini, Problems);
  EXPECT_EQ(RemotePrefs, Read1);
}

TEST_F(RemotePrefsTest, ValuesOutOfRangeFallBackToTheDefaultWithALine) {
  struct TCase {
    const char* Line;
    const char* Says;
  };
  // Each line is one key out of its range or not a number at all: "yes" and an empty value are
  // refused like 65536, and 99999999999, beyond a 32-bit int, is still quoted as written.
  const TCase Cases[] = {
      {"RemoteEnabled=2", "RemoteEnabled=2 hors limites, valeur par défaut 0 utilisée"},
      {"RemoteEnabled=yes", "RemoteEnabled=yes hors limites, valeur par défaut 0 utilisée"},
      {"OscPort=80", "OscPort=80 hors limites, valeur par défaut 9770 utilisée"},
      {"OscPort=65536", "OscPort=65536 hors limites, valeur par défaut 9770 utilisée"},
      {"HttpPort=-1", "HttpPort=-1 hors limites, valeur par défaut 9771 utilisée"},
      {"HttpPort=", "HttpPort= hors limites, valeur par défaut 9771 utilisée"},
      {"RemoteLan=-1", "RemoteLan=-1 hors limites, valeur par défaut 0 utilisée"},
      {"ForceAutoRelease=86401", "ForceAutoRelease=86401 hors limites, valeur par défaut 30 utilisée"},
      {"ForceAutoRelease=99999999999", "ForceAutoRelease=99999999999 hors limites, valeur par défaut 30 utilisée"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Line);
    const QStringList Problems = Read(C.Line);
    // Each bad line gives exactly one problem.
    ASSERT_EQ(Problems.size(), 1);
    EXPECT_EQ(Problems[0], QStringLiteral("Préférences [Remote] : ") + QString::fromUtf8(C.Says));
    // The refused key falls back to its default, and no other key is present, so the whole struct
    // is at its defaults.
    EXPECT_EQ(RemotePrefs, TRemotePrefs{});
  }
}

TEST_F(RemotePrefsTest, ATokenOutOfItsRulesIsDroppedWithoutBeingLogged) {
  // Too short, a blank inside, a trailing DEL control byte, and non-ASCII letters around 16 hex
  // characters.
  for (const char* Token : {"short", "has a blank inside it", "0123456789abcdef\x7f", "é0123456789abcdefé"}) {
    SCOPED_TRACE(Token);
    const QStringList Problems = Read((QByteArray("RemoteToken=") + Token).constData());
    EXPECT_TRUE(RemotePrefs.Token.isEmpty());
    ASSERT_EQ(Problems.size(), 1);
    // The token is dropped with one problem line, but that line never quotes the token itself.
    EXPECT_FALSE(Problems[0].contains(QString::fromLatin1(Token)));
  }
}

TEST_F(RemotePrefsTest, NewTokensAre32HexCharactersAndDiffer) {
  QSet<QString> Seen;
  for (int I = 0; I < 100; ++I) {
    const QString T = RemoteToken_New();
    // Each new token is 32 lowercase hex characters and passes RemoteToken_Valid.
    EXPECT_EQ(T.size(), 32);
    for (const QChar C : T) EXPECT_TRUE(QStringLiteral("0123456789abcdef").contains(C)) << qPrintable(T);
    EXPECT_TRUE(RemoteToken_Valid(T));
    Seen.insert(T);
  }
  // The set keeps only distinct strings, so a size of 100 means no two of the 100 tokens were the
  // same.
  EXPECT_EQ(Seen.size(), 100);
}

}  // namespace
