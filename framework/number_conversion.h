#pragma once
// Doubles read from files can be anything; every double that becomes an int
// goes through here, because a plain cast of an out-of-range value is undefined.
#include <climits>
#include <cmath>

// Truncates toward zero like a cast, saturates to the int range, 0 for NaN.
inline int SaturatingToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}
