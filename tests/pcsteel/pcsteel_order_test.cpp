// The entry order: digit runs of the names read side by side, then A, Tus, Tys.
#include "pcsteel_fixture.h"

namespace {

enum Expect { kBefore, kAfter, kEqual };

struct OrderCase {
  PCSteelRecord a, b;
  Expect expect;  // a before b, a after b, neither
};

void ExpectOrder(const OrderCase& c) {
  const bool ab = c.a < c.b, ba = c.b < c.a;
  EXPECT_EQ(ab, c.expect == kBefore) << Readable(c.a.yobina) << " < " << Readable(c.b.yobina);
  EXPECT_EQ(ba, c.expect == kAfter) << Readable(c.b.yobina) << " < " << Readable(c.a.yobina);
}

PCSteelRecord Named(const std::string& name, double A = 1, double Tus = 100, double Tys = 100) {
  return Entry(name, A, Tus, Tys);
}

TEST(PCSteelOrderTest, DigitRunsDecideFirst) {
  const OrderCase cases[] = {
      {Named("9.5"), Named("12.7"), kBefore},             // 9 < 12
      {Named("12.7"), Named("12.70"), kBefore},           // 12, 2, then 7 < 70
      {Named("12"), Named("012"), kBefore},               // 12 = 12, then 2 < 12
      {Named("A1B2"), Named("A1B3"), kBefore},
      {Named("7本より 9.3mm"), Named("7本より 10.8mm"), kBefore},
      {Named("7本より 15.2mm"), Named("19本より 17.8mm"), kBefore},
      {Named("7S15.2"), Named("12S12.7"), kBefore},
      {Named("P1", 9), Named("Q", 1), kAfter},           // the end of 「Q」 reads 0 < 1
      {Named("１２", 2), Named("３", 1), kAfter},        // full-width digits are not digits
      {Named("B12.7 A", 1), Named("A12.7 B", 2), kBefore},  // letters never decide
  };
  for (const OrderCase& c : cases) ExpectOrder(c);
}

TEST(PCSteelOrderTest, EqualNamesLeaveItToTheNumbers) {
  const OrderCase cases[] = {
      {Named("ABC", 2), Named("XYZ", 1), kAfter},  // no digits: A decides
      {Named("ABC", 1, 200), Named("XYZ", 1, 100), kAfter},
      {Named("ABC", 1, 100, 5), Named("XYZ", 1, 100, 6), kBefore},
      {Named("15"), Named("15.0"), kEqual},               // 15, 5, then 「15」 ends
      {Named("S 12", 2), Named("S 12 A 3", 1), kAfter},   // 12, 2, the first name ends: A decides
      {Named("P0", 1), Named("Q", 2), kBefore},           // 0 = 0 at the end of 「Q」: A decides
      {Named("", 1), Named("", 1), kEqual},
      {Named("12.7", 98.7), Named("12.7", 98.7), kEqual},
  };
  for (const OrderCase& c : cases) ExpectOrder(c);
}

// Runs beyond the 32-bit range compare by their exact values: no overflow,
// no wrap (4294967297 would wrap to 1 in 32 bits).
TEST(PCSteelOrderTest, LongDigitRunsCompareByValue) {
  const OrderCase cases[] = {
      {Named("2"), Named("4294967297"), kBefore},
      {Named("2147483648"), Named("2147483647"), kAfter},
      {Named("99999999999999999998"), Named("99999999999999999999"), kBefore},
      {Named("000000000000000000007"), Named("8"), kBefore},  // leading zeros count for nothing
      {Named("X" + std::string(200, '9')), Named("X" + std::string(199, '9') + "8"), kAfter},
  };
  for (const OrderCase& c : cases) ExpectOrder(c);
}

}  // namespace
