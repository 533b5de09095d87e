// The output report from a figure, its length on other boards, and the rule that recognises the board.
#include <gtest/gtest.h>

#include <vector>

#include "UsbFixture.h"

namespace {

// Outputs switched on, and the expected bytes 2 to 5.
struct TReportCase {
  const char* Name;
  std::vector<int> On;
  std::array<uint8_t, 4> Bytes;  // bytes 2 to 5
};

class UsbReportBytes : public ::testing::TestWithParam<TReportCase> {};

// Output n (1 to 32) goes to byte 2 + (n-1)/8, bit (n-1)%8; bytes 0, 1 and everything from 6 on
// stay zero. In the Mixed case, 1 and 3 give 05, 10 and 16 give 82, 17 and 24 give 81, and 25 and
// 31 give 41.
TEST_P(UsbReportBytes, OutputsGoToBytesTwoToFiveLowestOutputAsBitZero) {
  const TReportCase& C = GetParam();
  TFigure F;
  for (int O : C.On) F.Outs[O] = true;
  TUsbOutReport Report{};
  Usb_FillReport(Report, F);
  EXPECT_EQ(Report[0], 0);
  EXPECT_EQ(Report[1], 0);
  for (int I = 0; I < 4; ++I) EXPECT_EQ(Report[I + 2], C.Bytes[I]) << "byte " << I + 2;
  for (int I = 6; I < UsbOutReportSize; ++I) EXPECT_EQ(Report[I], 0) << "byte " << I;
}

std::vector<int> AllOutputs() {
  std::vector<int> V;
  for (int O = 1; O <= OutCount; ++O) V.push_back(O);
  return V;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UsbReportBytes,
    ::testing::Values(TReportCase{"None", {}, {0x00, 0x00, 0x00, 0x00}},
                      TReportCase{"Output1", {1}, {0x01, 0x00, 0x00, 0x00}},
                      TReportCase{"Output8", {8}, {0x80, 0x00, 0x00, 0x00}},
                      TReportCase{"Output9", {9}, {0x00, 0x01, 0x00, 0x00}},
                      TReportCase{"Output32", {32}, {0x00, 0x00, 0x00, 0x80}},
                      TReportCase{"AllOn", AllOutputs(), {0xFF, 0xFF, 0xFF, 0xFF}},
                      TReportCase{"Mixed", {1, 3, 10, 16, 17, 24, 25, 31}, {0x05, 0x82, 0x81, 0x41}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Usb_ReportBytes keeps the first bytes up to the length given, so 9 keeps bytes 0 to 8. A longer
// length repeats the 65 bytes and pads the rest with zeros.
TEST(UsbReportLength, CutToTheDeclaredLengthOrExtendedWithZeros) {
  TUsbOutReport Report{};
  Usb_FillReport(Report, FigureOn({1, 32}));
  const QByteArray Full = Usb_ReportBytes(Report, 65);
  ASSERT_EQ(Full.size(), 65);
  EXPECT_EQ(Full.left(6), QByteArray::fromHex("000001000080"));

  const QByteArray Short = Usb_ReportBytes(Report, 9);
  EXPECT_EQ(Short, QByteArray::fromHex("000001000080000000"));

  const QByteArray Long = Usb_ReportBytes(Report, 129);
  ASSERT_EQ(Long.size(), 129);
  EXPECT_EQ(Long.left(65), Full);
  EXPECT_EQ(Long.mid(65), QByteArray(64, '\0'));
}

struct TMatchCase {
  const char* Name;
  uint16_t Vendor, Product;
  const char16_t* ProductName;
  bool Ours;
};

class UsbMatch : public ::testing::TestWithParam<TMatchCase> {};

TEST_P(UsbMatch, VendorProductAndMakerWordWithOnlyAToZLowered) {
  const TMatchCase& C = GetParam();
  EXPECT_EQ(Usb_IsOurDevice(C.Vendor, C.Product, QString::fromUtf16(C.ProductName)), C.Ours);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UsbMatch,
    ::testing::Values(TMatchCase{"Lower", 0x1234, 1, u"kelvora", true},
                      TMatchCase{"Capitals", 0x1234, 1, u"KELVORA RELAY", true},
                      TMatchCase{"MixedCase", 0x1234, 1, u"Carte KelVora 32", true},
                      TMatchCase{"MiddleOfAWord", 0x1234, 1, u"superkelvoraboard", true},
                      TMatchCase{"AccentedCapital", 0x1234, 1, u"KELVORÀ", false},
                      TMatchCase{"AccentedSmall", 0x1234, 1, u"kelvorá", false},
                      TMatchCase{"TurkishDottedI", 0x1234, 1, u"KELVORA\u0130", true},
                      TMatchCase{"FullwidthCapitals", 0x1234, 1, u"ＫＥＬＶＯＲＡ", false},
                      TMatchCase{"CyrillicO", 0x1234, 1, u"kelv\u043Era", false},
                      TMatchCase{"OtherName", 0x1234, 1, u"Relay board", false},
                      TMatchCase{"EmptyName", 0x1234, 1, u"", false},
                      TMatchCase{"Product2", 0x1234, 2, u"kelvora", false},
                      TMatchCase{"Product0", 0x1234, 0, u"kelvora", false},
                      TMatchCase{"OtherVendor", 0x4321, 1, u"kelvora", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
