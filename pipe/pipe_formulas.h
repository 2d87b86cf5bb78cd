#pragma once
// Section properties of a steel pipe from its outer diameter D and wall
// thickness t (mm), after the allowances a (taken off the outer surface) and
// b (off the inner surface), in cm units. A section with no wall left
// (t - a - b <= 0) gives -1.0.

// D loses 2a, t loses a + b.
void ReducePipeSection(double* D, double* t, double a, double b);

double CalcPipeArea(double D, double t, double a, double b);  // cm², to 0.1 (JIS rounding)
double CalcPipeMass(double D, double t, double a, double b);  // kg/m, not rounded
double CalcPipeI(double D, double t, double a, double b);     // cm⁴, to 1 (JIS rounding)
double CalcPipeZ(double D, double t, double a, double b);     // cm³, to 1 (JIS rounding)
