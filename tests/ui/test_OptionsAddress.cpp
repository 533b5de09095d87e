// The options logic without widgets: addresses, detected serial ports, USB text, values stored.
// The address texts are the parallel port's; the values are read and stored.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "ResetAll.h"
#include "uRes.h"
#include "uCom.h"
#include "uComLine.h"
#include "uLPT.h"
#include "uOptions.h"
#include "uPanel.h"
#include "uUserPrefs.h"

// Every test starts and ends on the shared globals in their start state.
class OptionsAddressTest : public ::testing::Test {
 protected:
  void SetUp() override { Test_ResetGlobals(); }
  void TearDown() override { Test_ResetGlobals(); }
};

// A trailing h or H reads the text as hexadecimal; d, D or no suffix reads it as decimal. A text
// that cannot be read leaves the address at its old value, here 1234.
TEST_F(OptionsAddressTest, ParseKeepsOrChangesTheAddress) {
  struct TCase {
    const char* Text;
    uint16_t Expected;
  };
  constexpr uint16_t Unchanged = 1234;
  // Worked cases: "378h" is 0x378 = 888, "70000d" wraps to 70000 − 65536 = 4464, "-1d" wraps to
  // 0xFFFF and "3g8h" gives 0x38 = 56. A bare "h" gives 0, while "d" and "12x" leave the address
  // alone.
  for (const TCase& C : {TCase{"888d", 888}, TCase{"888D", 888}, TCase{"378h", 888}, TCase{"378H", 888},
                         TCase{"888", 888}, TCase{"378", 378}, TCase{"abc", Unchanged}, TCase{"", Unchanged},
                         TCase{"d", Unchanged}, TCase{"12x", Unchanged}, TCase{"70000d", 4464},
                         TCase{"70000", 4464}, TCase{"278h", 632}, TCase{"$3BCh", 0x3BC}, TCase{"3g8h", 56},
                         TCase{"12345h", 0x1234}, TCase{"h", 0}, TCase{"0d", 0}, TCase{"-1d", 0xFFFF}}) {
    SCOPED_TRACE(C.Text);
    uint16_t Address = Unchanged;
    Options_ParseLptAddress(QString::fromLatin1(C.Text), Address);
    EXPECT_EQ(Address, C.Expected);
  }
}

// Addresses print as uppercase hexadecimal padded to at least three digits with a trailing h, so
// 0xBC gives "0BCh" and 0xABCD keeps all four digits.
TEST_F(OptionsAddressTest, DisplayHasThreeUpperCaseDigitsAndH) {
  struct TCase {
    uint16_t Address;
    const char* Text;
  };
  for (const TCase& C : {TCase{888, "378h"}, TCase{632, "278h"}, TCase{0, "000h"}, TCase{0xBC, "0BCh"},
                         TCase{0x3bc, "3BCh"}, TCase{0xABCD, "ABCDh"}, TCase{0xFFFF, "FFFFh"}}) {
    EXPECT_EQ(Options_AddressText(C.Address), QString::fromLatin1(C.Text));
    // Starting from 1 rather than the expected value lets the read-back prove that parsing
    // replaced it, address 0 included.
    uint16_t Back = 1;
    Options_ParseLptAddress(Options_AddressText(C.Address), Back);
    EXPECT_EQ(Back, C.Address) << "the display reads back";
  }
}

TEST_F(OptionsAddressTest, DetectedPortsList) {
  Com_Reset();
  EXPECT_EQ(Options_DetectedPortsText(), "Ports Com détectés : Aucun");
  // Ports come out in slot order, so slots 3 and 16 list as COM3, COM16.
  ComPorts[1].Created = true;
  ComPorts[3].Created = true;
  EXPECT_EQ(Options_DetectedPortsText(), "Ports Com détectés : COM1, COM3");
  ComPorts[1].Created = false;
  ComPorts[16].Created = true;
  EXPECT_EQ(Options_DetectedPortsText(), "Ports Com détectés : COM3, COM16");
  // Without a port object for slot 1 nothing can be tested.
  EXPECT_FALSE(Options_ComAccessTest(3));
  Com_Reset();
}

TEST_F(OptionsAddressTest, ComDeviceTextNamesTheLinuxDevice) {
  // The stub maps COM numbers to device paths. The expectations show 0 read as COM1, the console
  // marked as never opened, and an empty path shown as no device.
  Com_SetDeviceResolver([](int N) {
    return N == 1 ? QStringLiteral("/dev/ttyUSB0") : N == 2 ? QStringLiteral("/dev/console") : QString();
  });
  EXPECT_EQ(Options_ComDeviceText(1), "COM1 = /dev/ttyUSB0");
  EXPECT_EQ(Options_ComDeviceText(0), "COM1 = /dev/ttyUSB0");
  EXPECT_EQ(Options_ComDeviceText(2), "COM2 = /dev/console (console du système, jamais ouverte)");
  EXPECT_EQ(Options_ComDeviceText(4), "COM4 = aucun périphérique");
  // Clearing the resolver keeps the stub from reaching later tests.
  Com_SetDeviceResolver({});
}

TEST_F(OptionsAddressTest, UsbStatusTexts) {
  EXPECT_EQ(rsUsbDetected, "Interface USB / HID \"kelvora\" detectée");
  EXPECT_EQ(rsUsbNotDetected, "Interface USB / HID \"kelvora\" non detectée");
}

TEST_F(OptionsAddressTest, StoreLeavesUnreadableAddressesAndSetsTheDebugSwitch) {
  Progs_ResetAll();
  Panel_Reset();
  UserPrefs = TUserPrefs{};
  Lpt1.Address = 888;
  Lpt2.Address = 632;
  ProgBank.OutType = ot8;
  TOptionsValues V = Options_Read();
  EXPECT_EQ(V.LptAddr1, "378h");
  EXPECT_EQ(V.LptAddr2, "278h");
  EXPECT_EQ(V.ComNum1, 0);  // no serial slot 1
  V.LptAddr1 = "abc";
  V.LptAddr2 = "";
  V.DebugWriteInfosToDebugFile = true;
  // "abc" and "" are unreadable texts from the parse cases, so both addresses keep 888 and 632.
  // The debug-file option also sets DebugOn, and with the interface type unchanged the bank stays
  // unmodified.
  Options_Store(V);
  EXPECT_EQ(Lpt1.Address, 888);
  EXPECT_EQ(Lpt2.Address, 632);
  EXPECT_TRUE(UserPrefs.DebugOn);
  EXPECT_FALSE(Progs_IsAnyModified());
  UserPrefs = TUserPrefs{};
}
