// The pipe formulas. The constants are the stored values the tables were
// computed with: pi to fifteen digits, and that pi over 64 and over 32.
#include "pipe_formulas.h"

#include <cmath>

#include "numfmt.h"

namespace {
constexpr double kPi = 3.14159265358979;
constexpr double kPiOver64 = kPi / 64;  // 0.04908738521234047
constexpr double kPiOver32 = kPi / 32;  // 0.09817477042468094
constexpr double kMassFactor = 0.02466;  // pi times 0.00785 kg/m, the mass of 1 mm² of steel
constexpr double kNoWall = -1.0;

// D'^4 - (D' - 2t')^4, the common factor of I and Z.
double FourthPowerDifference(double D, double t) { return std::pow(D, 4) - std::pow(D - 2 * t, 4); }
}  // namespace

void ReducePipeSection(double* D, double* t, double a, double b) {
  *D = *D - 2 * a;
  *t = *t - (a + b);
}

double CalcPipeArea(double D, double t, double a, double b) {
  ReducePipeSection(&D, &t, a, b);
  double value = t > 0 ? kPi * t * (D - t) / 100 : kNoWall;
  return RoundJIS(value, 0.1);
}

double CalcPipeMass(double D, double t, double a, double b) {
  ReducePipeSection(&D, &t, a, b);
  return t > 0 ? kMassFactor * t * (D - t) : kNoWall;
}

double CalcPipeI(double D, double t, double a, double b) {
  ReducePipeSection(&D, &t, a, b);
  double value = t > 0 ? FourthPowerDifference(D, t) * kPiOver64 / 10000 : kNoWall;
  return RoundJIS(value, 1.0);
}

double CalcPipeZ(double D, double t, double a, double b) {
  ReducePipeSection(&D, &t, a, b);
  double value = t > 0 ? FourthPowerDifference(D, t) * kPiOver32 / D / 1000 : kNoWall;
  return RoundJIS(value, 1.0);
}
