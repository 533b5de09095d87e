// The output report length read from a HID report descriptor (bytes given here; no device is read).
#include <gtest/gtest.h>

#include "uHidApi.h"

namespace {

struct TDescriptorCase {
  const char* Name;
  const char* Hex;
  int Length;
};

class HidDescriptor : public ::testing::TestWithParam<TDescriptorCase> {};

TEST_P(HidDescriptor, LongestOutputReportWithItsIdByte) {
  EXPECT_EQ(Hid_OutputReportByteLength(QByteArray::fromHex(GetParam().Hex)), GetParam().Length);
}

// Vendor page collection; 75 08 = size 8; 95 nn = count; 91 02 = output; 81 02 = input; 85 nn = ID;
// a4/b4 = push/pop; 96 nn nn = two-byte count.
INSTANTIATE_TEST_SUITE_P(
    Table, HidDescriptor,
    ::testing::Values(
        TDescriptorCase{"Empty", "", 0},
        TDescriptorCase{"InputOnly", "0600ff0901a101750895408102c0", 0},
        TDescriptorCase{"Output64", "0600ff0901a101750895408102750895409102c0", 65},
        TDescriptorCase{"Output8", "0600ff0901a101750895089102c0", 9},
        TDescriptorCase{"OutputBitsRoundUp", "a1017501950c9102c0", 3},
        TDescriptorCase{"TwoOutputItemsAdd", "a101750895049102750895049102c0", 9},
        TDescriptorCase{"NumberedLongestWins", "a10185017508950491028502750895109102c0", 17},
        TDescriptorCase{"PushPopKeepsGlobals", "a1017508950aa495019102b49102c0", 12},
        TDescriptorCase{"TwoByteCount", "a10175089600019102c0", 257},
        TDescriptorCase{"TruncatedItem", "a101750895", 0},
        TDescriptorCase{"LongItemSkipped", "fe0200aabb750895049102", 5}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
