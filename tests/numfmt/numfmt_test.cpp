// Tests of libnumfmt: the roundings, the number texts and the column layout.
#include "numfmt.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Runs a text function on a buffer larger than NUMFMT_TEXT_MAX and fails if
// it wrote past NUMFMT_TEXT_MAX bytes or left no terminator within them.
template <typename Call>
std::string text_of(Call call) {
    char buf[3 * NUMFMT_TEXT_MAX];
    std::memset(buf, '#', sizeof buf);
    call(buf);
    const void* nul = std::memchr(buf, '\0', NUMFMT_TEXT_MAX);
    EXPECT_NE(nul, nullptr) << "no terminator within NUMFMT_TEXT_MAX bytes";
    for (std::size_t i = NUMFMT_TEXT_MAX; i < sizeof buf; ++i) {
        if (buf[i] != '#') {
            ADD_FAILURE() << "byte " << i << " written";
            break;
        }
    }
    return nul ? std::string(buf) : std::string();
}

std::string valid_str(double v, int digits) {
    return text_of([&](char* out) { NumToValidStr(v, digits, out); });
}
std::string num_str(double v, double unit) {
    return text_of([&](char* out) { NumToStr(v, unit, out); });
}
std::string adjust_str(const char* text, int width, int n) {
    return text_of([&](char* out) { AdjustPointStr(text, width, n, out); });
}
std::string adjust_num(double v, int width, int n) {
    return text_of([&](char* out) { AdjustPointNum(v, width, n, out); });
}

double read_back(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

struct UnitCase {
    double value;
    double unit;
    double expected;
};

// Expected values are literals, i.e. the doubles nearest to the decimals, so
// EXPECT_EQ also checks that the result is the strtod of its own text.

TEST(Rounding, F845RoundsHalvesAwayFromZero) {
    const UnitCase cases[] = {
        {2.675, 0.01, 2.68},      // binary 2.67499999...: the typed 2.675 counts
        {2.665, 0.01, 2.67},
        {-2.675, 0.01, -2.68},
        {1.005, 0.01, 1.01},
        {9.0004, 0.001, 9.0},
        {8.9996, 0.001, 9.0},
        {0.7133, 0.001, 0.713},
        {2.5, 1, 3},
        {-2.5, 1, -3},
        {3.5, 1, 4},
        {2.4999999, 1, 2},
        {2.5000001, 1, 3},
        {999.5, 1, 1000},         // carry into a new digit
        {0.005, 0.01, 0.01},      // half the unit is the leading digit
        {0.0049, 0.01, 0},
        {0.0004, 0.01, 0},        // far below half the unit
        {1234.5, 10, 1230},
        {1235, 10, 1240},
        {-1235, 10, -1240},
        {0.30000000000000004, 0.01, 0.3},
        {0.30000000000000004, 1e-20, 0.3},         // finer than 15 digits: shown value
        {123456789012345.6, 1, 123456789012346.0},  // 15 digits already
        {1e-300, 0.01, 0},
        {5e-324, 1, 0},
        // other units: value/unit rounded to an integer, times unit
        {1.25, 0.5, 1.5},
        {-1.25, 0.5, -1.5},
        {1.2, 0.5, 1.0},
        {1.3, 0.25, 1.25},
        {7, 2.5, 7.5},
        {0.7, 0.2, 0.8},          // 0.7/0.2 is 3.4999999999999996: a half in 15 digits
        {0.5, 0.2, 0.6},          // 3 * 0.2 is 0.6000000000000001 before normalising
        {0.30000000000000004, 0.30000000000000004, 0.3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f8_45(c.value, c.unit), c.expected) << "f8_45(" << c.value << ", " << c.unit << ")";
}

TEST(Rounding, RoundJISRoundsHalvesToEven) {
    const UnitCase cases[] = {
        {2.5, 1, 2},
        {3.5, 1, 4},
        {-2.5, 1, -2},
        {-3.5, 1, -4},
        {0.125, 0.01, 0.12},
        {0.135, 0.01, 0.14},
        {2.675, 0.01, 2.68},
        {2.665, 0.01, 2.66},
        {-2.665, 0.01, -2.66},
        {2.5000001, 1, 3},
        {2.6651, 0.01, 2.67},
        {2.6749, 0.01, 2.67},
        {0.005, 0.01, 0},         // 0 is the even multiple
        {0.015, 0.01, 0.02},
        {9.9995, 0.001, 10.0},    // carry through every kept digit
        {25, 10, 20},
        {35, 10, 40},
        {1.25, 0.5, 1.0},
        {1.75, 0.5, 2.0},
        {0.5, 0.2, 0.4},
        {0.7, 0.2, 0.8},
        {0.1, 0.25, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundJIS(c.value, c.unit), c.expected) << "RoundJIS(" << c.value << ", " << c.unit << ")";
}

TEST(Rounding, NumToValidNumRoundsSignificantDigits) {
    const struct {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {26.666, 4, 26.67},
        {1812.3, 3, 1810},
        {0.0012345, 3, 0.00123},
        {1815, 3, 1820},
        {1825, 3, 1830},          // away from zero, not to even
        {-1815, 3, -1820},
        {2.5, 1, 3},
        {-2.5, 1, -3},
        {0.00095, 1, 0.001},
        {9.995, 3, 10.0},         // binary 9.99499999...
        {99.95, 3, 100.0},
        {1.23456e300, 3, 1.23e300},
        {1.23456e-300, 3, 1.23e-300},
        {0.30000000000000004, 15, 0.3},
        {0, 3, 0},
        {123.456, 0, 100},        // digits clamped into 1..15
        {123.456, -5, 100},
        {123.456, 20, 123.456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumToValidNum(c.value, c.digits), c.expected)
            << "NumToValidNum(" << c.value << ", " << c.digits << ")";
}

TEST(Rounding, LeavesValueUnchangedWhenItCannotRound) {
    for (double v : {kNaN, kInf, -kInf}) {
        for (double r : {f8_45(v, 0.01), RoundJIS(v, 0.01), NumToValidNum(v, 3)}) {
            if (std::isnan(v))
                EXPECT_TRUE(std::isnan(r));
            else
                EXPECT_EQ(r, v);
        }
    }
    // Invalid units: not even the 15-digit view is applied.
    const double v = 0.30000000000000004;
    for (double unit : {0.0, -0.01, kNaN, kInf, -kInf}) {
        EXPECT_EQ(f8_45(v, unit), v) << unit;
        EXPECT_EQ(RoundJIS(v, unit), v) << unit;
    }
    // A rounded decimal beyond DBL_MAX has no double.
    EXPECT_EQ(f8_45(DBL_MAX, 1), DBL_MAX);
    EXPECT_EQ(f8_45(-DBL_MAX, 1), -DBL_MAX);
    EXPECT_EQ(f8_45(1.7e308, 1e308), 1.7e308);
    EXPECT_EQ(RoundJIS(1.75e308, 0.5e308), 1.75e308);
    EXPECT_EQ(NumToValidNum(DBL_MAX, 15), DBL_MAX);
}

TEST(Rounding, ZeroResultIsPositiveZero) {
    EXPECT_FALSE(std::signbit(f8_45(-0.004, 0.01)));
    EXPECT_FALSE(std::signbit(RoundJIS(-0.005, 0.01)));
    EXPECT_FALSE(std::signbit(f8_45(-0.1, 0.5)));
    EXPECT_FALSE(std::signbit(NumToValidNum(-0.0, 3)));
}

// Random values at every kind of unit: the result is a multiple of the unit
// within half a unit of the value, the two roundings differ only by a unit
// at a half, and the texts read back as the very doubles returned.
TEST(Rounding, RandomValuesAreConsistentMultiplesWithTheirTexts) {
    std::mt19937_64 gen(20240601);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-4, 7);
    const double units[] = {1, 0.1, 0.01, 0.001, 10, 100, 0.5, 0.25, 2.5, 0.2};
    for (int i = 0; i < 20000; ++i) {
        const double v = mantissa(gen) * std::pow(10.0, scale(gen));
        for (double u : units) {
            const double r = f8_45(v, u);
            const double j = RoundJIS(v, u);
            const double tol = std::fabs(v) * 1e-13 + u * 1e-9;
            ASSERT_LE(std::fabs(r - v), u / 2 + tol) << v << " at " << u;
            ASSERT_NEAR(r / u, std::round(r / u), 1e-6 + std::fabs(r / u) * 1e-14) << v << " at " << u;
            ASSERT_TRUE(j == r || std::fabs(std::fabs(j - r) - u) <= tol) << v << " at " << u;
            ASSERT_EQ(read_back(num_str(v, u)), r) << v << " at " << u;
        }
        const int digits = 1 + i % 15;
        const double s = NumToValidNum(v, digits);
        ASSERT_EQ(read_back(valid_str(v, digits)), s) << v << " at " << digits;
        // Half a unit of the last digit kept, plus what the 15-digit view moved.
        const double half = std::fabs(v) * 0.5 * (std::pow(10.0, 1 - digits) + 1e-14);
        ASSERT_LE(std::fabs(s - v), half * (1 + 1e-9)) << v << " at " << digits;
    }
}

struct TextCase {
    double value;
    double arg;
    std::string expected;
};

TEST(Text, NumToValidStrWritesSignificantDigits) {
    const TextCase cases[] = {
        {26.67, 4, "26.67"},
        {26.666, 4, "26.67"},
        {1810, 3, "1810"},
        {1812.3, 3, "1810"},
        {1815, 3, "1820"},
        {0.0012345, 3, "0.00123"},
        {-0.0012345, 3, "-0.00123"},
        {20.9, 3, "20.9"},
        {93.0, 3, "93"},          // no trailing zeros, no bare point
        {9.995, 3, "10"},
        {123456, 2, "120000"},
        {0.5, 3, "0.5"},
        {0, 3, "0"},
        {-0.0, 3, "0"},
        {0.30000000000000004, 15, "0.3"},
        {1e-97, 1, "0." + std::string(96, '0') + "1"},  // 99 characters
        {1e98, 1, "1" + std::string(98, '0')},          // 99 characters
        {1e-98, 1, ""},
        {-1e-97, 1, ""},
        {1e99, 1, ""},
        {1e200, 3, ""},
        {1e-300, 3, ""},
        {DBL_MAX, 15, ""},
        {kNaN, 3, ""},
        {kInf, 3, ""},
        {-kInf, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valid_str(c.value, static_cast<int>(c.arg)), c.expected)
            << "NumToValidStr(" << c.value << ", " << c.arg << ")";
}

TEST(Text, NumToStrWritesTheUnitsFractionDigits) {
    const TextCase cases[] = {
        {3.0, 0.1, "3.0"},
        {1330, 1, "1330"},
        {0.7133, 0.001, "0.713"},
        {2.675, 0.01, "2.68"},
        {-2.675, 0.01, "-2.68"},
        {2.5, 1, "3"},
        {-2.5, 1, "-3"},
        {-0.004, 0.01, "0.00"},
        {0, 0.001, "0.000"},
        {1234.5, 10, "1230"},
        {0.05, 0.1, "0.1"},
        {12.3, 1e-20, "12.30000000000000000000"},
        {1.25, 0.5, "1.5"},
        {1.2, 0.5, "1.0"},
        {1.3, 0.25, "1.25"},
        {7, 2.5, "7.5"},
        {0.5, 0.2, "0.6"},
        {2, 5, "0"},
        {3, 5, "5"},
        {2.675, 0, "2.675"},       // invalid unit: the value's 15 digits
        {0.30000000000000004, -1, "0.3"},
        {1.5, 1e-97, "1.5" + std::string(96, '0')},  // 99 characters
        {1.5, 1e-98, ""},
        {-1.5, 1e-97, ""},
        {1e200, 1, ""},
        {kNaN, 0.01, ""},
        {-kInf, 0.01, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num_str(c.value, c.arg), c.expected) << "NumToStr(" << c.value << ", " << c.arg << ")";
}

TEST(Layout, AdjustPointStrLinesUpThePoint) {
    const std::string long_text(150, '7');
    const std::string padded_text = std::string(150, ' ') + "1.5";
    const struct {
        std::string text;
        int width;
        int n;
        std::string expected;
    } cases[] = {
        {"26.67", 7, 4, " 26.67 "},
        {"118.5", 7, 4, "118.5  "},
        {"3.0", 4, 2, " 3.0"},
        {"1810", 8, 3, " 1810   "},
        {"-2.5", 6, 2, "  -2.5"},
        {"  26.67\t", 7, 4, " 26.67 "},   // blanks of the input ignored
        {"12", 5, 0, "   12"},
        {"12.", 5, 1, "  12."},
        {".5", 4, 2, "  .5"},
        {"123", 3, 0, "123"},
        {"", 3, 1, "   "},
        {"1.5", 99, 2, std::string(96, ' ') + "1.5"},
        {padded_text, 7, 4, "  1.5  "},
        // does not fit: the text as it came
        {"1810", 8, 5, "1810"},
        {"  1810 ", 8, 5, "  1810 "},
        {"1234", 3, 0, "1234"},
        {"12.345", 8, 2, "12.345"},
        {"12.5", 5, 0, "12.5"},
        {"1.5", 0, 0, "1.5"},
        {"1.5", 100, 2, "1.5"},
        {"1.5", 3, 4, "1.5"},
        {"1.5", 3, -1, "1.5"},
        {long_text, 7, 4, long_text.substr(0, NUMFMT_TEXT_MAX - 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(adjust_str(c.text.c_str(), c.width, c.n), c.expected)
            << "AdjustPointStr(\"" << c.text << "\", " << c.width << ", " << c.n << ")";
}

TEST(Layout, AdjustPointStrAcceptsTheSameBuffer) {
    char buf[NUMFMT_TEXT_MAX] = "26.67";
    AdjustPointStr(buf, 7, 4, buf);
    EXPECT_STREQ(buf, " 26.67 ");
    std::strcpy(buf, "1810");
    AdjustPointStr(buf, 8, 5, buf);
    EXPECT_STREQ(buf, "1810");
}

TEST(Layout, AdjustPointNumRoundsThenLaysOut) {
    const struct {
        double value;
        int width;
        int n;
        std::string expected;
    } cases[] = {
        {98.76, 7, 2, "   98.8"},
        {318.5, 7, 2, "  318.5"},
        {6, 7, 2, "    6.0"},
        {2.675, 8, 3, "    2.68"},
        {0.05, 6, 2, "   0.1"},
        {-0.04, 6, 2, "   0.0"},
        {-2.5, 5, 0, "   -3"},
        {12.5, 5, 1, "  13 "},
        {1.23456, 9, 5, "   1.2346"},
        // does not fit or invalid field: the plain text, never a cut one
        {123456.7, 7, 2, "123456.7"},
        {98.76, 0, 2, "98.8"},
        {98.76, 100, 2, "98.8"},
        {kNaN, 7, 2, ""},
        {kInf, 7, 2, ""},
        {1e200, 7, 2, ""},
    };
    for (const auto& c : cases) {
        const std::string text = adjust_num(c.value, c.width, c.n);
        EXPECT_EQ(text, c.expected) << "AdjustPointNum(" << c.value << ", " << c.width << ", " << c.n << ")";
        if (!text.empty()) {
            const int frac = c.n > 1 ? c.n - 1 : 0;
            EXPECT_EQ(read_back(text), f8_45(c.value, std::pow(10.0, -frac))) << text;
        }
    }
}

}  // namespace
