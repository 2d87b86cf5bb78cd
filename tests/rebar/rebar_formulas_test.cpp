// The bar formulas against the bars of JIS G 3112 and against the constants
// they are written with.
#include <gtest/gtest.h>

#include "rebar_formulas.h"

namespace {

TEST(BarFormulasTest, BarsOfTheStandard) {
  struct Case {
    double d, perimeter, area, mass;
  } cases[] = {
      {6.35, 2.0, 0.3167, 0.249}, {9.53, 3.0, 0.7133, 0.560}, {12.7, 4.0, 1.267, 0.995},
      {15.9, 5.0, 1.986, 1.56},   {19.1, 6.0, 2.865, 2.25},   {22.2, 7.0, 3.871, 3.04},
      {25.4, 8.0, 5.067, 3.98},   {28.6, 9.0, 6.424, 5.04},   {31.8, 10.0, 7.942, 6.23},
      {34.9, 11.0, 9.566, 7.51},  {38.1, 12.0, 11.40, 8.95},  {41.3, 13.0, 13.40, 10.5},
      {50.8, 16.0, 20.27, 15.9},
  };
  for (const Case& c : cases) {
    // The roundings return the double nearest the decimal result: exact equality.
    EXPECT_EQ(CalcBarPerimeter(c.d), c.perimeter) << c.d;
    EXPECT_EQ(CalcBarArea(c.d), c.area) << c.d;
    EXPECT_EQ(CalcBarMass(c.d), c.mass) << c.d;
  }
}

TEST(BarFormulasTest, ConstantsAreTheTablesNotPi) {
  // 0.3142 * 5.57 = 1.7501 but pi/10 * 5.57 = 1.7499.
  EXPECT_EQ(CalcBarPerimeter(5.57), 1.8);
  // 0.7854 * 10.24² / 100 = 0.82355 but with pi/4 0.82354.
  EXPECT_EQ(CalcBarArea(10.24), 0.8236);
}

TEST(BarFormulasTest, MassIsTheRoundedAreaTimes0785) {
  // From the unrounded area these would be 0.646 and 0.174.
  EXPECT_EQ(CalcBarMass(10.24), 0.647);
  EXPECT_EQ(CalcBarMass(5.32), 0.175);
}

}  // namespace
