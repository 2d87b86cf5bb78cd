#pragma once
// The order of the numbers of a record. Doubles from files can be NaN; a NaN
// compared with < would break the strict weak order that std::sort needs (and
// a sort without one may run outside its array), so NaN goes after every
// number and equals every other NaN.
#include <cmath>

// -1, 0 or 1 as a comes before, with or after b.
inline int CompareNumbers(double a, double b) {
  bool na = std::isnan(a), nb = std::isnan(b);
  if (na || nb) return int(na) - int(nb);
  return a < b ? -1 : (b < a ? 1 : 0);
}
