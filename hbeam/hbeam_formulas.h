#pragma once
// Section properties of an H-section from its five standard dimensions (mm),
// optionally after a uniform surface loss x (mm): results in cm units, rounded
// to their significant digits, or -2.0 when they cannot be computed (the loss
// is not valid, or the value is outside its range or not a number).

bool IsSurfaceLossValid(double t1, double t2, double x);  // x < min(t1, t2) / 2
void ApplySurfaceLoss(double& H, double& B, double& t1, double& t2, double& r, double x);

double CalcArea(double H, double B, double t1, double t2, double r, double x);     // A, cm², 1..999.9
double CalcIx(double H, double B, double t1, double t2, double r, double x);       // cm⁴, 1..999000
double CalcIy(double H, double B, double t1, double t2, double r, double x);       // cm⁴, 1..999000
double CalcRadiusX(double H, double B, double t1, double t2, double r, double x);  // cm, 1..99.9
double CalcRadiusY(double H, double B, double t1, double t2, double r, double x);  // cm, 1..99.9
double CalcZx(double H, double B, double t1, double t2, double r, double x);       // cm³, 1..999000
double CalcZy(double H, double B, double t1, double t2, double r, double x);       // cm³, 1..999000
double CalcMass(double A);  // W in kg/m from A in cm², 1..999
