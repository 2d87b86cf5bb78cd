#pragma once
// One line per checked ratio, the same in every benchmark program, so that
// scripts/bench can gather them into one table:
//   ratio: <what> | <ratio> | <bound> | ok
// ("over" in place of "ok" when the ratio is above its bound).
#include <cstdio>

namespace bench {

// Prints the line; true when the ratio is within its bound.
inline bool PrintRatio(const char* what, double ratio, double bound) {
  const bool held = ratio <= bound;
  std::printf("ratio: %s | %.2f | %.1f | %s\n", what, ratio, bound, held ? "ok" : "over");
  std::fflush(stdout);
  return held;
}

}  // namespace bench
