// The section-property formulas against worked sections.
#include <gtest/gtest.h>

#include "hbeam_formulas.h"

namespace {

struct Dimensions {
  double H, B, t1, t2, r, x;
};
struct Properties {
  double A, W, Ix, Iy, ix, iy, Zx, Zy;
};

Properties Calculate(const Dimensions& d) {
  Properties p;
  p.A = CalcArea(d.H, d.B, d.t1, d.t2, d.r, d.x);
  p.W = CalcMass(p.A);
  p.Ix = CalcIx(d.H, d.B, d.t1, d.t2, d.r, d.x);
  p.Iy = CalcIy(d.H, d.B, d.t1, d.t2, d.r, d.x);
  p.ix = CalcRadiusX(d.H, d.B, d.t1, d.t2, d.r, d.x);
  p.iy = CalcRadiusY(d.H, d.B, d.t1, d.t2, d.r, d.x);
  p.Zx = CalcZx(d.H, d.B, d.t1, d.t2, d.r, d.x);
  p.Zy = CalcZy(d.H, d.B, d.t1, d.t2, d.r, d.x);
  return p;
}

TEST(HBeamFormulasTest, WorkedSections) {
  struct Case {
    Dimensions d;
    Properties p;
  } cases[] = {
      {{200, 100, 5.5, 8, 8, 0}, {26.67, 20.9, 1810, 134, 8.24, 2.24, 181, 26.8}},
      {{200, 100, 5.5, 8, 8, 1}, {18.96, 14.9, 1330, 94.3, 8.38, 2.23, 134, 19.2}},
      {{300, 300, 10, 15, 13, 0}, {118.5, 93.0, 20200, 6750, 13.1, 7.55, 1350, 450}},
  };
  for (const Case& c : cases) {
    Properties p = Calculate(c.d);
    SCOPED_TRACE(testing::Message() << c.d.H << "x" << c.d.B << " x=" << c.d.x);
    // The roundings return the double nearest the decimal result: exact equality.
    EXPECT_EQ(p.A, c.p.A);
    EXPECT_EQ(p.W, c.p.W);
    EXPECT_EQ(p.Ix, c.p.Ix);
    EXPECT_EQ(p.Iy, c.p.Iy);
    EXPECT_EQ(p.ix, c.p.ix);
    EXPECT_EQ(p.iy, c.p.iy);
    EXPECT_EQ(p.Zx, c.p.Zx);
    EXPECT_EQ(p.Zy, c.p.Zy);
  }
}

TEST(HBeamFormulasTest, NegativeLossGrowsTheSection) { EXPECT_EQ(CalcArea(200, 100, 5.5, 8, 8, -1), 34.47); }

TEST(HBeamFormulasTest, EveryFunctionFailsWithMinusTwo) {
  const Dimensions cases[] = {
      {200, 100, 5.5, 8, 8, 2.75},  // loss of half the web: not valid
      {200, 100, 5.5, 8, 8, 3},
      {200, 100, 0, 8, 8, 0},  // no web: even no loss is not valid
      {200, 100, 5.5, -1, 8, 0},
      {999, 999, 99, 99, 99, 0},  // area above 999.9
  };
  for (const Dimensions& d : cases) {
    Properties p = Calculate(d);
    SCOPED_TRACE(testing::Message() << d.H << " " << d.B << " " << d.t1 << " " << d.t2 << " x=" << d.x);
    for (double v : {p.A, p.Ix, p.Iy, p.ix, p.iy, p.Zx, p.Zy}) EXPECT_EQ(v, -2.0);
  }
  // H below both thicknesses lets x = H/2 pass the loss test; Zx then divides by zero.
  EXPECT_EQ(CalcZx(1, 1, 4, 4, 1, 0.5), -2.0);
}

TEST(HBeamFormulasTest, LossRuleAndMassRange) {
  EXPECT_TRUE(IsSurfaceLossValid(5.5, 8, 2.7499));
  EXPECT_FALSE(IsSurfaceLossValid(5.5, 8, 2.75));  // strict
  EXPECT_TRUE(IsSurfaceLossValid(5.5, 8, -10));
  EXPECT_EQ(CalcMass(1.27), -2.0);  // W below 1
  EXPECT_EQ(CalcMass(1.28), 1.0);
  EXPECT_EQ(CalcMass(-2.0), -2.0);
  EXPECT_EQ(CalcMass(1300), -2.0);  // W above 999
}

}  // namespace
