// The INI layer: reading rules, encodings, update rules and refused writes.
#include <gtest/gtest.h>

#include "TestDir.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "uIni.h"
#include "uRes.h"

namespace {

QByteArray Cp1252(const char* Utf8) {
  // The fixtures use only characters of Latin-1 and the euro sign (0x80).
  QByteArray Out;
  for (QChar C : QString::fromUtf8(Utf8)) Out += C.unicode() == 0x20AC ? '\x80' : static_cast<char>(C.unicode());
  return Out;
}

class IniTest : public ::testing::Test, protected TTestDir {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
};

}  // namespace

TEST_F(IniTest, ReadingRules) {
  const TIniFile Ini = TIniFile::FromBytes(
      "; a comment\r\n"
      "[General]\r\n"
      "Key1=  value with blanks \t\r\n"
      "Quoted=\"  inner  \"\r\n"
      "Single='x'\r\n"
      "Mismatch=\"abc'\r\n"
      "OnlyQuote=\"\r\n"
      "Empty=\r\n"
      "Url=a=b\r\n"
      "Dup=first\r\n"
      "dup=second\r\n"
      "  Spaced  = v \r\n"
      "no equals sign\r\n"
      "\r\n"
      "[ general ]\r\n"
      "Key1=hidden\r\n"
      "Later=hidden\r\n"
      "[Other]\r\n"
      "K='1'\r\n");

  struct TCase {
    const char *Section, *Key, *Expected;
  };
  const TCase Cases[] = {
      {"General", "key1", "value with blanks"},
      {"GENERAL", "Quoted", "  inner  "},
      {"general", "SINGLE", "x"},
      {"General", "Mismatch", "\"abc'"},
      {"General", "OnlyQuote", "\""},
      {"General", "Empty", ""},
      {"General", "Url", "a=b"},
      {"General", "Dup", "first"},  // first occurrence of a key wins
      {"General", "spaced", "v"},
      {"General", "Later", "<default>"},  // the repeated section is not consulted
      {"General", "no equals sign", "<default>"},
      {"Other", "k", "1"},
      {"Missing", "K", "<default>"},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(Ini.ReadString(C.Section, C.Key, "<default>"), QString::fromUtf8(C.Expected)) << C.Section << "/" << C.Key;

  EXPECT_EQ(Ini.ReadSections(), QStringList({"General", "Other"}));
  EXPECT_EQ(Ini.ReadSection("GENERAL"),
            QStringList({"Key1", "Quoted", "Single", "Mismatch", "OnlyQuote", "Empty", "Url", "Dup", "Spaced"}));
  EXPECT_TRUE(Ini.ValueExists("general", "EMPTY"));
  EXPECT_FALSE(Ini.ValueExists("General", "Later"));
  EXPECT_TRUE(Ini.SectionExists("oTHER"));
  EXPECT_FALSE(Ini.SectionExists("Missing"));
  EXPECT_TRUE(Ini.ReadSection("Missing").isEmpty());
}

TEST_F(IniTest, LongValuesAreCutAt2047Characters) {
  const QByteArray X2047(2047, 'x');
  const TIniFile Ini = TIniFile::FromBytes("[S]\r\nExact=" + X2047 + "\r\nLong=" + QByteArray(3000, 'y') +
                                           "\r\nQuoted=\"" + X2047 + "z\"\r\n");
  EXPECT_EQ(Ini.ReadString("S", "Exact", ""), QString(X2047));
  EXPECT_EQ(Ini.ReadString("S", "Long", ""), QString(2047, 'y'));
  EXPECT_EQ(Ini.ReadString("S", "Quoted", ""), QString(X2047));  // quotes removed, then cut
}

TEST_F(IniTest, AnyLineEndIsReadAndCrLfIsWritten) {
  TIniFile Ini = TIniFile::FromBytes("[A]\rK1=1\nK2=2\r\nK3=3\n\r[B]\rK4=4");
  for (const char* Key : {"K1", "K2", "K3"}) EXPECT_TRUE(Ini.ValueExists("A", Key)) << Key;
  EXPECT_EQ(Ini.ReadString("B", "K4", ""), "4");
  EXPECT_EQ(Ini.ToBytes(), "[A]\r\nK1=1\r\nK2=2\r\nK3=3\r\n\r\n[B]\r\nK4=4\r\n");
}

// Accented section and key names match in either case; the file is written back byte for byte as
// Windows-1252, and characters the code page cannot hold become "?".
TEST_F(IniTest, Windows1252) {
  // The five bytes the code page leaves undefined survive too.
  const QByteArray Original =
      Cp1252("[Paramètres]\r\nClé=Été 5 €\r\nOctets=") + QByteArray("\x81\x8D\x8F\x90\x9D\x9F\r\n");
  const QString Path = WriteFile("accents.ini", Original);
  TIniFile Ini(Path);
  EXPECT_EQ(Ini.Encoding(), TIniFile::TEncoding::Windows1252);
  EXPECT_EQ(Ini.ReadString("PARAMÈTRES", "clÉ", ""), QString::fromUtf8("Été 5 €"));
  EXPECT_EQ(Ini.ReadString("paramètres", "Octets", ""), QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D\u0178"));
  EXPECT_EQ(Ini.ToBytes(), Original);

  Ini.WriteString("Paramètres", "Grec", QString::fromUtf8("Ωmega 😀 Œuvre"));
  Ini.UpdateFile();
  EXPECT_EQ(ReadFile(Path), Original + "Grec=?mega ? \x8Cuvre\r\n");
}

// A file with a byte-order mark keeps its encoding and its mark.
TEST_F(IniTest, UnicodeFilesKeepTheirEncoding) {
  struct TCase {
    const char* Name;
    QByteArray Bom;
    QStringEncoder::Encoding Enc;
    TIniFile::TEncoding Expected;
  };
  const TCase Cases[] = {
      {"utf16.ini", "\xFF\xFE", QStringEncoder::Utf16LE, TIniFile::TEncoding::Utf16LE},
      {"utf8.ini", "\xEF\xBB\xBF", QStringEncoder::Utf8, TIniFile::TEncoding::Utf8Bom},
  };
  const QString Text = QString::fromUtf8("[Noms]\r\nΩmega=Ünïcode 😀\r\n");
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    QStringEncoder Encoder(C.Enc);
    const QString Path = WriteFile(C.Name, C.Bom + QByteArray(Encoder(Text)));
    {
      TIniFile Ini(Path);
      EXPECT_EQ(Ini.Encoding(), C.Expected);
      EXPECT_EQ(Ini.ReadString("noms", QString::fromUtf8("ωMEGA"), ""), QString::fromUtf8("Ünïcode 😀"));
      Ini.WriteString(QString::fromUtf8("Été"), "Clé", QString::fromUtf8("€ Ω"));
      Ini.UpdateFile();
    }
    const QByteArray Bytes = ReadFile(Path);
    ASSERT_TRUE(Bytes.startsWith(C.Bom));
    QStringDecoder Decoder(C.Enc == QStringEncoder::Utf8 ? QStringDecoder::Utf8 : QStringDecoder::Utf16LE);
    EXPECT_EQ(QString(Decoder(Bytes.mid(C.Bom.size()))), Text + QString::fromUtf8("[Été]\r\nClé=€ Ω\r\n"));
  }
}

// Written keys replace their value where they stand or join the end of their section (before the
// blank lines that close it); new sections go to the end; erasing removes header and lines; the
// rest of the file stays as it was.
TEST_F(IniTest, UpdateRulesGiveExactBytes) {
  TIniFile Ini = TIniFile::FromBytes(
      "; header comment\r\n"
      "[A]\r\n"
      "x=1\r\n"
      "; note\r\n"
      "\r\n"
      "[B]\r\n"
      "  y = 2\r\n"
      "\r\n"
      "\r\n"
      "[C]\r\n"
      "z=3\r\n"
      "; end of C\r\n"
      "[Unknown]\r\n"
      "keep=me");
  Ini.WriteString("a", "X", "10");
  Ini.WriteString("A", "New", "n");
  Ini.WriteInteger("b", "Y", -20);
  Ini.WriteBool("B", "Flag", true);
  Ini.EraseSection("c");
  Ini.WriteString("D", "k", "v");
  Ini.WriteBool("d", "Off", false);
  Ini.WriteString("A", "Multi", "one\r\n[Evil]\ntwo");  // a value never spans lines
  EXPECT_EQ(Ini.ToBytes(),
            "; header comment\r\n"
            "[A]\r\n"
            "x=10\r\n"
            "; note\r\n"
            "New=n\r\n"
            "Multi=one  [Evil] two\r\n"
            "\r\n"
            "[B]\r\n"
            "y=-20\r\n"
            "Flag=1\r\n"
            "\r\n"
            "\r\n"
            "[Unknown]\r\n"
            "keep=me\r\n"
            "[D]\r\n"
            "k=v\r\n"
            "Off=0\r\n");
  EXPECT_FALSE(Ini.SectionExists("Evil"));
  EXPECT_FALSE(Ini.SectionExists("C"));
}

// Erasing a repeated section removes every copy: keys written afterwards must not mix with the old
// keys of a later copy.
TEST_F(IniTest, EraseRemovesRepeatedSections) {
  TIniFile Ini = TIniFile::FromBytes(
      "[Prog_001]\r\nLine_001=old\r\nLine_002=old\r\n[Lpt]\r\nLptInterfaceType=ot8\r\n[prog_001]\r\nLine_003=old\r\n");
  Ini.EraseSection("PROG_001");
  Ini.WriteString("Prog_001", "Line_001", "new");
  EXPECT_EQ(Ini.ReadSection("Prog_001"), QStringList{"Line_001"});
  EXPECT_EQ(Ini.ToBytes(), "[Lpt]\r\nLptInterfaceType=ot8\r\n[Prog_001]\r\nLine_001=new\r\n");
}

TEST_F(IniTest, TypedReads) {
  const std::pair<const char*, int32_t> Integers[] = {
      {"12", 12},
      {"-7", -7},
      {"+5", 5},
      {"0010", 10},
      {"$1F", 31},
      {"0x10", 16},
      {"0X1f", 31},
      {"-$10", -16},
      {"-0x10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"  42  ", 42},
      {"'5'", 5},
      {"70000", 70000},
      // not integers: the default
      {"2147483648", -99},
      {"$100000000", -99},
      {"abc", -99},
      {"", -99},
      {"0x", -99},
      {"$", -99},
      {"-", -99},
      {"1 2", -99},
      {"12abc", -99},
      {"x10", -99},
      {"1.5", -99},
      {"true", -99},
  };
  for (const auto& [Text, Expected] : Integers) {
    const TIniFile Ini = TIniFile::FromBytes(QByteArray("[S]\r\nV=") + Text + "\r\n");
    EXPECT_EQ(Ini.ReadInteger("S", "V", -99), Expected) << Text;
  }
  const TIniFile Ini = TIniFile::FromBytes("[S]\r\nTwo=2\r\nZero=0\r\nWord=true\r\nNeg=-1\r\n");
  for (bool Default : {false, true}) {
    EXPECT_TRUE(Ini.ReadBool("S", "Two", Default));
    EXPECT_TRUE(Ini.ReadBool("S", "Neg", Default));
    EXPECT_FALSE(Ini.ReadBool("S", "Zero", Default));
    EXPECT_EQ(Ini.ReadBool("S", "Word", Default), Default);
    EXPECT_EQ(Ini.ReadBool("S", "Missing", Default), Default);
  }
  EXPECT_EQ(Ini.ReadInteger("Missing", "V", 888), 888);
}

// A new file is written whole as Windows-1252 text; an existing file keeps its permissions and
// only the writes change it.
TEST_F(IniTest, UpdateFileCreatesAndRewrites) {
  const QString Path = PathOf("new.ini");
  {
    TIniFile Ini(Path);
    EXPECT_EQ(Ini.FileName(), Path);
    Ini.WriteString("Lpt", "LptInterfaceType", "ot8");
    Ini.WriteString("Prog_001", "LongName", QString::fromUtf8("Chenillard été"));
    Ini.UpdateFile();
  }
  EXPECT_EQ(ReadFile(Path), Cp1252("[Lpt]\r\nLptInterfaceType=ot8\r\n[Prog_001]\r\nLongName=Chenillard été\r\n"));

  const QFileDevice::Permissions Perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(Path, Perms));
  {
    TIniFile Ini(Path);
    Ini.WriteString("lpt", "lptinterfacetype", "ot32");
    Ini.UpdateFile();
  }
  EXPECT_EQ(ReadFile(Path), Cp1252("[Lpt]\r\nLptInterfaceType=ot32\r\n[Prog_001]\r\nLongName=Chenillard été\r\n"));
  const auto UserBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
  EXPECT_EQ(QFile::permissions(Path) & ~UserBits, Perms);
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"new.ini"});
}

// A save killed between its write and its rename leaves a temporary file of ours; the next save of
// that file removes it, and nothing that is not of our pattern.
TEST_F(IniTest, SavingRemovesTheTemporaryFilesOfAKilledSave) {
  const QString Path = WriteFile("show.dat", "[Lpt]\r\n");
  WriteFile("show.dat.vtmp-a1B2c3", "half a file");
  WriteFile("show.dat.vtmp-Zz9999", "another");
  WriteFile("show.dat.vtmp-notours", "kept: not six characters");
  WriteFile("other.dat.vtmp-a1B2c3", "kept: another file's");
  TIniFile Ini(Path);
  Ini.WriteString("Lpt", "LptInterfaceType", "ot32");
  Ini.UpdateFile();
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{"other.dat.vtmp-a1B2c3", "show.dat", "show.dat.vtmp-notours"}));
  EXPECT_EQ(ReadFile(Path), "[Lpt]\r\nLptInterfaceType=ot32\r\n");
}

// A refused write raises the error with the file's path and leaves everything as it was.
TEST_F(IniTest, RefusedWritesLeaveTheFileUnchanged) {
  const QByteArray Original = "[Lpt]\r\nLptInterfaceType=ot32\r\n";
  const QString ReadOnly = WriteFile("readonly.ini", Original);
  ASSERT_TRUE(QFile::setPermissions(ReadOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
  const QString InLocked = WriteFile("locked/prefs.ini", Original);
  const QString NewInLocked = PathOf("locked/new.ini");
  ASSERT_TRUE(QFile::setPermissions(PathOf("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

  const QString Cases[] = {PathOf("missing/folder/g.dat"), ReadOnly, InLocked, NewInLocked, QString()};
  for (const QString& Path : Cases) {
    SCOPED_TRACE(Path.toStdString());
    TIniFile Ini = Path.isEmpty() ? TIniFile() : TIniFile(Path);
    Ini.WriteString("Lpt", "LptInterfaceType", "ot8");
    try {
      Ini.UpdateFile();
      ADD_FAILURE() << "no error raised";
    } catch (const EWriteError& E) {
      EXPECT_EQ(E.FileName(), Path);
      EXPECT_EQ(E.Message(), QString::fromUtf8("Impossible d'écrire dans ") + Path);
      EXPECT_EQ(E.Message(), rsErrWrite.arg(Path));
      EXPECT_STREQ(E.what(), E.Message().toUtf8().constData());
    }
  }
  ASSERT_TRUE(QFile::setPermissions(PathOf("locked"),
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  EXPECT_EQ(ReadFile(ReadOnly), Original);
  EXPECT_EQ(ReadFile(InLocked), Original);
  EXPECT_EQ(QDir(PathOf("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"prefs.ini"});
  EXPECT_FALSE(QFileInfo::exists(PathOf("missing")));
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"locked", "readonly.ini"}));
}

// A file that exists but cannot be read must not be replaced by a document without its content.
TEST_F(IniTest, UnreadableFileIsNotOverwritten) {
  const QByteArray Original = "[Notes]\r\nAuthor=moi\r\n";
  const QString Path = WriteFile("secret.ini", Original);
  QFile::setPermissions(Path, QFileDevice::WriteOwner);
  if (QFile(Path).open(QIODevice::ReadOnly)) GTEST_SKIP() << "privileged: every file is readable";
  TIniFile Ini(Path);
  Ini.WriteString("Notes", "Other", "x");
  EXPECT_THROW(Ini.UpdateFile(), EWriteError);
  QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(ReadFile(Path), Original);
}
