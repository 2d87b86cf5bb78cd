// Tests of libnumfmt's 15-digit view where it is easiest to get wrong: exact
// ties beyond the 15th digit, carries into the next decade, the ends of the
// range of double, and units beside the ones the editors use.
#include "numfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string valid_str(double v, int digits) {
    char out[NUMFMT_TEXT_MAX];
    NumToValidStr(v, digits, out);
    return out;
}

std::string num_str(double v, double unit) {
    char out[NUMFMT_TEXT_MAX];
    NumToStr(v, unit, out);
    return out;
}

struct ViewCase {
    double value;
    double shown;           // the value as its 15 digits show it
    std::string text;       // NumToValidStr(value, 15)
};

// These doubles are exactly 16-digit decimals ending in 5: printf's view of
// them rounds that 5 to the even digit, before any rule of ours applies.
// Others cross a decade or lie at the ends of the exact integer range.
TEST(Digits, ValueIsTakenAsPrintfShowsIt) {
    const ViewCase cases[] = {
        {123456789012344.5, 123456789012344.0, "123456789012344"},
        {123456789012345.5, 123456789012346.0, "123456789012346"},
        {-123456789012344.5, -123456789012344.0, "-123456789012344"},
        {1234567890123445.0, 1234567890123440.0, "1234567890123440"},
        {1234567890123455.0, 1234567890123460.0, "1234567890123460"},
        {0.9999542236328125, 0.999954223632812, "0.999954223632812"},   // 65533 / 2^16
        {0.9999847412109375, 0.999984741210938, "0.999984741210938"},   // 65535 / 2^16
        // carries into the next decade
        {999999999999999.875, 1e15, "1000000000000000"},
        {999999999999999.75, 1e15, "1000000000000000"},
        {1000000000000000.125, 1e15, "1000000000000000"},
        {std::nextafter(10.0, 0.0), 10.0, "10"},
        {std::nextafter(0.1, 0.0), 0.1, "0.1"},
        {std::nextafter(1e-7, 0.0), 1e-7, "0.0000001"},
        {std::nextafter(1e-7, 1.0), 1e-7, "0.0000001"},
        // the least denormal: its digits read back as itself; no text fits
        {5e-324, 5e-324, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumToValidNum(c.value, 15), c.shown) << c.value;
        EXPECT_EQ(valid_str(c.value, 15), c.text) << c.value;
    }
}

TEST(Digits, RoundingSeesOnlyTheShownDigits) {
    // No half left at unit 1 once ...344.5 shows as ...344.
    EXPECT_EQ(f8_45(123456789012344.5, 1), 123456789012344.0);
    EXPECT_EQ(RoundJIS(123456789012345.5, 1), 123456789012346.0);
    EXPECT_EQ(num_str(0.9999542236328125, 1e-16), "0.9999542236328120");
    EXPECT_EQ(f8_45(999999999999999.875, 0.5), 1e15);
    EXPECT_EQ(f8_45(5e-324, 5e-324), 5e-324);
    EXPECT_EQ(RoundJIS(1e-320, 1e-320), 1e-320);
}

// A unit one bit off 0.01 shows as 0.01 and rounds exactly as 0.01 does.
TEST(Digits, UnitBesideACommonOneRoundsAsIt) {
    for (double unit : {std::nextafter(0.01, 1.0), std::nextafter(0.01, 0.0)}) {
        EXPECT_EQ(f8_45(2.675, unit), 2.68) << unit;
        EXPECT_EQ(RoundJIS(2.665, unit), 2.66) << unit;
        EXPECT_EQ(RoundJIS(0.125, unit), 0.12) << unit;
        EXPECT_EQ(num_str(2.675, unit), "2.68") << unit;
    }
}

}  // namespace
