#pragma once
// Nominal perimeter, area and unit mass of a reinforcing bar from its nominal
// diameter d (mm). The constants are those of the bar tables (0.3142, 0.7854,
// 0.785), not π/10, π/4 or a density: the results must agree with the tables.

double CalcBarPerimeter(double d);  // cm, to 0.1 cm
double CalcBarArea(double d);       // cm², 4 significant digits
double CalcBarMass(double d);       // kg/m, 3 significant digits, from the rounded area
