#pragma once
// The benchmarks' verdict: each program runs its measurement beside a bare
// baseline, and main checks the ratio of their medians against a bound.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The console output, keeping each benchmark's median by name: the
// function, then "/" and its arguments when it has any ("BM_Import/10000").
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      m_medians[name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // 0 when the benchmark was filtered out.
  double Median(const std::string& name) const {
    const auto found = m_medians.find(name);
    return found == m_medians.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> m_medians;
};

struct RatioBound {
  const char* what;      // "filter pass / strtod loop"
  const char* measured;  // names as MedianReporter keeps them
  const char* baseline;
  double bound;
};

// Runs the benchmarks the command line selects and prints each ratio with
// its bound (a ratio whose sides were filtered out is passed over). Returns
// false when one is over its bound.
inline bool RunAndCheckRatios(int argc, char** argv, std::initializer_list<RatioBound> bounds,
                              MedianReporter* reporter_out = nullptr) {
  benchmark::Initialize(&argc, argv);
  MedianReporter own;
  MedianReporter& reporter = reporter_out ? *reporter_out : own;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bool held = true;
  for (const RatioBound& b : bounds) {
    const double measured = reporter.Median(b.measured), baseline = reporter.Median(b.baseline);
    if (measured <= 0 || baseline <= 0) continue;
    const double ratio = measured / baseline;
    std::printf("%s, median ratio: %.2f (bound %.1f)\n", b.what, ratio, b.bound);
    held = held && ratio <= b.bound;
  }
  return held;
}

}  // namespace bench
