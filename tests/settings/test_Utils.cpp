// Text and bit-string conversions, the wait and the desktop "open" call.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "ResetAll.h"
#include "uUtils.h"

TEST(UtilsTest, PadStr) {
  struct TCase {
    QString Text, Side;
    QChar Fill;
    uint16_t Width;
    QString Expected;
  };
  const TCase Cases[] = {
      {"ABC", "r", '*', 5, "ABC**"},
      {"ABC", "Right", '*', 5, "ABC**"},
      {"ABC", "left", '0', 5, "00ABC"},
      {"7", "Left", '0', 3, "007"},
      {"ABC", "x", '*', 5, "ABC"},       // unknown side: unchanged, shorter than the width
      {"ABC", "", '*', 5, "ABC"},        // empty side too
      {"ABCDEF", "Left", '0', 4, "ABCD"},  // too long: first characters, whatever the side
      {"ABCDEF", "x", '0', 4, "ABCD"},
      {"ABC", "x", '0', 3, "ABC"},
      {"ABC", "Left", '0', 0, ""},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(PadStr(C.Text, C.Side, C.Fill, C.Width), C.Expected) << C.Text.toStdString() << " " << C.Side.toStdString();
}

TEST(UtilsTest, ByteToBinStrAndHexStr) {
  struct TCase {
    uint8_t Value, Count;
    QString Expected;
  };
  const TCase Cases[] = {
      {5, 4, "0101"}, {255, 10, "0011111111"}, {0x80, 8, "10000000"}, {200, 0, ""},
      {6, 2, "10"},  // bits beyond the count are dropped
      {1, 1, "1"},
  };
  for (const TCase& C : Cases) EXPECT_EQ(ByteToBinStr(C.Value, C.Count), C.Expected) << int(C.Value) << "/" << int(C.Count);

  EXPECT_EQ(ByteToHexStr(10), "0A");
  EXPECT_EQ(ByteToHexStr(255), "FF");
  EXPECT_EQ(ByteToHexStr(0), "00");
  EXPECT_EQ(ByteToHexStr(0xAB), "AB");
}

TEST(UtilsTest, BinStrToNumber) {
  const std::pair<QString, uint16_t> Words[] = {
      {"0000001101111000", 888},
      {"1", 1},
      {"1x1", 5},                    // only "1" is a set bit
      {"10000000000000000001", 0x8000},  // cut to its first 16 characters
      {"1111111111111111", 0xFFFF},
      {"", 0},
      {"0000000000000002", 0},
  };
  for (const auto& [Bits, Expected] : Words) EXPECT_EQ(BinStrToWord(Bits), Expected) << Bits.toStdString();

  const std::pair<QString, uint8_t> Bytes[] = {
      {"10000000", 128}, {"111111111", 255}, {"101", 5}, {"1000000001", 128}, {"", 0}, {"2", 0},
  };
  for (const auto& [Bits, Expected] : Bytes) EXPECT_EQ(BinStrToByte(Bits), Expected) << Bits.toStdString();
}

TEST(UtilsTest, HexStrToNumber) {
  const std::pair<QString, uint16_t> Words[] = {
      {"378", 888},  {"$378", 888}, {"278", 632},  {"12345", 0x1234}, {"", 0},    {"abcd", 0xABCD},
      {"$$12", 18},  // one "$" removed, the second is not a digit
      {"0x10", 16},  // the x is skipped
      {"3G8", 56},   // a non-digit moves the digits after it down by four bits
      {"FFFF", 0xFFFF}, {"$", 0}, {"fF", 0xFF},
  };
  for (const auto& [Hex, Expected] : Words) EXPECT_EQ(HexStrToWord(Hex), Expected) << Hex.toStdString();

  const std::pair<QString, uint8_t> Bytes[] = {
      {"02", 2}, {"FF", 255}, {"ff", 255}, {"$2", 2}, {"G", 0}, {"123", 0x12}, {"", 0}, {"$FF", 0x0F},
  };
  for (const auto& [Hex, Expected] : Bytes) EXPECT_EQ(HexStrToByte(Hex), Expected) << Hex.toStdString();
}

// ---- Delay ----

class DelayTest : public ::testing::Test {
 protected:
  void SetUp() override { Test_ResetGlobals(); }
  void TearDown() override { Test_ResetGlobals(); }
};

// The wait lasts more than the requested counter milliseconds and keeps processing events: those
// posted before it and timers that fire during it.
TEST_F(DelayTest, WaitsLongerThanRequestedWhileProcessingEvents) {
  bool Posted = false;
  QTimer::singleShot(0, [&] { Posted = true; });
  int Ticks = 0;
  QTimer Repeating;
  QObject::connect(&Repeating, &QTimer::timeout, [&] { ++Ticks; });
  Repeating.start(5);

  QElapsedTimer Wall;
  Wall.start();
  const uint32_t Start = GetTickCount32();
  Delay(30);
  EXPECT_GE(GetTickCount32() - Start, 31u);
  EXPECT_GE(Wall.elapsed(), 30);
  EXPECT_TRUE(Posted);
  EXPECT_GE(Ticks, 1);
}

TEST_F(DelayTest, ZeroWaitsForTheCounterToMove) {
  bool Posted = false;
  QTimer::singleShot(0, [&] { Posted = true; });
  const uint32_t Start = GetTickCount32();
  Delay(0);
  EXPECT_NE(GetTickCount32(), Start);
  EXPECT_TRUE(Posted);
}

// The counter wraps 10 ms into a 30 ms wait: the wait still lasts its full time.
TEST_F(DelayTest, WaitSpanningTheCounterWrap) {
  Utils_SetTickCountOffset(0);
  Utils_SetTickCountOffset(0u - GetTickCount32() - 10u);
  QElapsedTimer Wall;
  Wall.start();
  const uint32_t Start = GetTickCount32();
  ASSERT_GT(Start, 0xFFFF0000u);
  Delay(30);
  const uint32_t End = GetTickCount32();
  EXPECT_LT(End, Start) << "the counter did not wrap during the wait";
  EXPECT_GE(End - Start, 31u);
  EXPECT_GE(Wall.elapsed(), 30);
}

TEST_F(DelayTest, WithoutProcessEventsNothingIsDelivered) {
  bool Posted = false;
  QTimer::singleShot(0, [&] { Posted = true; });
  const uint32_t Start = GetTickCount32();
  Delay(5, false);
  EXPECT_GE(GetTickCount32() - Start, 6u);
  EXPECT_FALSE(Posted);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Posted);
}

// ---- ShellOpen ----

class TUrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> Urls;
 public slots:
  void Open(const QUrl& Url) { Urls << Url; }
};

TEST(UtilsTest, ShellOpenHandsTheFileToTheDesktop) {
  TUrlRecorder Recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &Recorder, "Open");
  const QString Path = QDir::tempPath() + QStringLiteral("/dossier à lire/a_lire.txt");
  ShellOpen(Path);
  ShellOpen(QStringLiteral("a_lire.txt"));  // relative to the working folder
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(Recorder.Urls.size(), 2);
  EXPECT_EQ(Recorder.Urls[0], QUrl::fromLocalFile(Path));
  EXPECT_EQ(Recorder.Urls[1], QUrl::fromLocalFile(QDir::current().absoluteFilePath("a_lire.txt")));
}

// ---- Write rights ----

// Mode bits decide even for a privileged user; the tests run as root too.
TEST(UtilsTest, CanWriteFileFollowsModeBits) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Open = Dir.filePath("open");
  const QString Locked = Dir.filePath("locked");
  ASSERT_TRUE(QDir().mkdir(Open) && QDir().mkdir(Locked));
  const auto MakeFile = [](const QString& Path) {
    QFile F(Path);
    return F.open(QIODevice::WriteOnly);
  };
  ASSERT_TRUE(MakeFile(Open + "/rw.ini") && MakeFile(Open + "/ro.ini") && MakeFile(Locked + "/rw.ini"));
  QFile::setPermissions(Open + "/ro.ini", QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  QFile::setPermissions(Locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

  const std::pair<QString, bool> Cases[] = {
      {Open + "/rw.ini", true},       {Open + "/new.ini", true},    {Open + "/ro.ini", false},
      {Locked + "/rw.ini", false},    {Locked + "/new.ini", false}, {Dir.filePath("missing/new.ini"), false},
      {Open, false},  // a folder is not a file
  };
  for (const auto& [Path, Expected] : Cases) EXPECT_EQ(Utils_CanWriteFile(Path), Expected) << Path.toStdString();
  QFile::setPermissions(Locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

#include "test_Utils.moc"
