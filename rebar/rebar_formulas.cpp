// The bar formulas, rounded as the bar tables print them.
#include "rebar_formulas.h"

#include "numfmt.h"

namespace {
constexpr double kPerimeterFactor = 0.3142;  // cm per mm of diameter
constexpr double kAreaFactor = 0.7854;       // cm² per mm² of d² / 100
constexpr double kMassFactor = 0.785;        // kg/m per cm² of area
}  // namespace

double CalcBarPerimeter(double d) { return f8_45(kPerimeterFactor * d, 0.1); }

double CalcBarArea(double d) { return NumToValidNum(kAreaFactor * d * d / 100, 4); }

// The tables multiply the rounded area, so the mass is computed from it too.
double CalcBarMass(double d) { return NumToValidNum(CalcBarArea(d) * kMassFactor, 3); }
