// The pipe formulas: the worked values, the allowances and the impossible
// section.
#include <gtest/gtest.h>

#include "pipe_formulas.h"

namespace {

TEST(PipeFormulasTest, WorkedValues) {
  // Expected values from the formulas evaluated by hand, then rounded:
  // A = pi t'(D' - t') / 100, W = 0.02466 t'(D' - t'),
  // I = (D'^4 - (D' - 2t')^4) pi / 64 / 10^4, Z = the same pi / 32 / D' / 10^3.
  struct Case {
    double D, t, a, b;
    double A, W, I, Z;
  } cases[] = {
      {165.2, 4.5, 0, 0, 22.7, 17.832879, 734, 89},  // A 22.718.., I 733.94.., Z 88.85..
      {165.2, 4.5, 0.5, 0.5, 17.7, 13.870017, 571, 70},
      {165.2, 4.5, 1, 0, 17.6, 13.783707, 560, 69},  // the outer allowance also shrinks D
      {165.2, 4.5, 0, 1, 17.8, 13.956327, 581, 70},  // the inner one only the wall
      {1200, 22, 0, 0, 814.2, 639.08856, 1412765, 23546},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalcPipeArea(c.D, c.t, c.a, c.b), c.A) << c.D << " " << c.t << " " << c.a << " " << c.b;
    EXPECT_NEAR(CalcPipeMass(c.D, c.t, c.a, c.b), c.W, 1e-9) << c.D << " " << c.t;
    EXPECT_EQ(CalcPipeI(c.D, c.t, c.a, c.b), c.I) << c.D << " " << c.t;
    EXPECT_EQ(CalcPipeZ(c.D, c.t, c.a, c.b), c.Z) << c.D << " " << c.t;
  }
}

TEST(PipeFormulasTest, MassIsNotRounded) {
  EXPECT_DOUBLE_EQ(CalcPipeMass(165.2, 4.5, 0, 0), 0.02466 * 4.5 * 160.7);
}

TEST(PipeFormulasTest, ReduceTakesTwiceTheOuterAllowanceOffTheDiameter) {
  double D = 165.2, t = 4.5;
  ReducePipeSection(&D, &t, 0.5, 1.0);
  EXPECT_DOUBLE_EQ(D, 164.2);
  EXPECT_DOUBLE_EQ(t, 3.0);
}

TEST(PipeFormulasTest, NoWallLeftGivesMinusOne) {
  for (double ab : {4.5, 5.0}) {  // a + b = t and beyond
    EXPECT_EQ(CalcPipeArea(165.2, 4.5, ab / 2, ab / 2), -1.0) << ab;
    EXPECT_EQ(CalcPipeMass(165.2, 4.5, ab / 2, ab / 2), -1.0) << ab;
    EXPECT_EQ(CalcPipeI(165.2, 4.5, 0, ab), -1.0) << ab;
    EXPECT_EQ(CalcPipeZ(165.2, 4.5, ab, 0), -1.0) << ab;
  }
}

}  // namespace
