#pragma once
// Two openings of one editor timed round by round, alternating, so that a
// machine whose speed drifts slows both alike: the measured one (a drawing
// backend) and its baseline (the scripted backend). Each is opened once
// first, uncounted (it loads what later openings find ready); then the
// medians and the ratio line (ratio_line.h).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "ratio_line.h"

namespace bench {

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One way of opening: what its row says, and an opening that answers its
// milliseconds, or nothing when it failed.
struct Opening {
  const char* what;
  std::function<std::optional<double>()> open;
};

// The rows of `title`, the medians' ratio measured / baseline against
// `bound` as `ratio_what`; the exit status: 0 when it holds, 1 when it does
// not or an opening failed (said after `tool`).
inline int CompareOpenings(const char* tool, const char* title, const Opening& measured, const Opening& baseline,
                           const char* ratio_row, int rounds, const char* ratio_what, double bound) {
  if (!measured.open() || !baseline.open()) {
    std::fprintf(stderr, "%s: an opening failed\n", tool);
    return 1;
  }
  std::vector<double> a, b, ratios;
  for (int round = 0; round < rounds; ++round) {
    const std::optional<double> x = measured.open();
    const std::optional<double> y = baseline.open();
    if (!x || !y) {
      std::fprintf(stderr, "%s: an opening failed\n", tool);
      return 1;
    }
    a.push_back(*x);
    b.push_back(*y);
    ratios.push_back(*x / *y);
  }
  const auto row = [](const char* what, const std::vector<double>& v, const char* unit) {
    std::printf("  %-30s min %7.2f  median %7.2f  max %7.2f %s\n", what, *std::min_element(v.begin(), v.end()),
                Median(v), *std::max_element(v.begin(), v.end()), unit);
  };
  std::printf("%s, %d rounds:\n", title, rounds);
  row(measured.what, a, "ms");
  row(baseline.what, b, "ms");
  row(ratio_row, ratios, "");
  return PrintRatio(ratio_what, Median(ratios), bound) ? 0 : 1;
}

}  // namespace bench
