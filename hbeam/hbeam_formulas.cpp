// The H-section formulas: the outer rectangle H × B, less the two rectangles
// beside the web, plus four fillets of radius r where web and flanges meet.
#include "hbeam_formulas.h"

#include <algorithm>
#include <cmath>

#include "numfmt.h"

namespace {

// Fillet constants per power of r: area of the four fillets, area of one,
// distance of its centroid from its corner's faces, its own second moment.
constexpr double kFourFilletArea = 0.858;
constexpr double kFilletArea = 0.2146;
constexpr double kFilletCentroid = 0.2234;
constexpr double kFilletMoment = 0.0075;

constexpr double kCannotCompute = -2.0;

// The frame every dimension function shares: range test, then rounding.
double Finish(bool loss_valid, double v, double low, double high, int digits) {
  if (!loss_valid) v = kCannotCompute;
  if (std::isnan(v) || v < low || v > high) return kCannotCompute;
  return NumToValidNum(v, digits);
}

struct Reduced {
  double H, B, t1, t2, r;
  double bw, hw, af;  // width and height beside the web; one fillet's area (cm²)
};

Reduced Reduce(double H, double B, double t1, double t2, double r, double x) {
  Reduced s{H, B, t1, t2, r, 0, 0, 0};
  ApplySurfaceLoss(s.H, s.B, s.t1, s.t2, s.r, x);
  s.bw = s.B - s.t1;
  s.hw = s.H - 2 * s.t2;
  s.af = kFilletArea * s.r * s.r / 100;
  return s;
}

double FilletOwnMoment(double r) { return kFilletMoment * std::pow(r / 10, 4); }

}  // namespace

bool IsSurfaceLossValid(double t1, double t2, double x) { return x < std::min(t1, t2) / 2; }

void ApplySurfaceLoss(double& H, double& B, double& t1, double& t2, double& r, double x) {
  H -= 2 * x;
  B -= 2 * x;
  t1 -= 2 * x;
  t2 -= 2 * x;
  r += x;
}

double CalcArea(double H, double B, double t1, double t2, double r, double x) {
  Reduced s = Reduce(H, B, t1, t2, r, x);
  double A = (s.H * s.B - s.bw * s.hw + kFourFilletArea * s.r * s.r) / 100;
  return Finish(IsSurfaceLossValid(t1, t2, x), A, 1, 999.9, 4);
}

double CalcIx(double H, double B, double t1, double t2, double r, double x) {
  Reduced s = Reduce(H, B, t1, t2, r, x);
  double ex = s.hw / 20 - kFilletCentroid * s.r / 10;
  double Ix = ((s.B / 10) * std::pow(s.H / 10, 3) - (s.bw / 10) * std::pow(s.hw / 10, 3)) / 12 +
              4 * (s.af * ex * ex + FilletOwnMoment(s.r));
  return Finish(IsSurfaceLossValid(t1, t2, x), Ix, 1, 999000, 3);
}

double CalcIy(double H, double B, double t1, double t2, double r, double x) {
  Reduced s = Reduce(H, B, t1, t2, r, x);
  double c = s.bw / 40 + s.t1 / 20;
  double ey = s.t1 / 20 + kFilletCentroid * s.r / 10;
  double Iy = (s.H / 10) * std::pow(s.B / 10, 3) / 12 -
              2 * ((s.hw / 10) * std::pow(s.bw / 20, 3) / 12 + (s.bw / 20) * (s.hw / 10) * c * c) +
              4 * (s.af * ey * ey + FilletOwnMoment(s.r));
  return Finish(IsSurfaceLossValid(t1, t2, x), Iy, 1, 999000, 3);
}

namespace {
double Radius(double I, double A, bool loss_valid) {
  double v = (I < 0 || A <= 0) ? kCannotCompute : std::sqrt(I / A);
  return Finish(loss_valid, v, 1, 99.9, 3);
}
}  // namespace

double CalcRadiusX(double H, double B, double t1, double t2, double r, double x) {
  return Radius(CalcIx(H, B, t1, t2, r, x), CalcArea(H, B, t1, t2, r, x), IsSurfaceLossValid(t1, t2, x));
}

double CalcRadiusY(double H, double B, double t1, double t2, double r, double x) {
  return Radius(CalcIy(H, B, t1, t2, r, x), CalcArea(H, B, t1, t2, r, x), IsSurfaceLossValid(t1, t2, x));
}

double CalcZx(double H, double B, double t1, double t2, double r, double x) {
  double Zx = CalcIx(H, B, t1, t2, r, x) / ((H - 2 * x) / 20);
  return Finish(IsSurfaceLossValid(t1, t2, x), Zx, 1, 999000, 3);
}

double CalcZy(double H, double B, double t1, double t2, double r, double x) {
  double Zy = CalcIy(H, B, t1, t2, r, x) / ((B - 2 * x) / 20);
  return Finish(IsSurfaceLossValid(t1, t2, x), Zy, 1, 999000, 3);
}

double CalcMass(double A) {
  double W = 0.785 * A;
  if (!(W >= 1 && W <= 999)) return kCannotCompute;
  return NumToValidNum(W, 3);
}
