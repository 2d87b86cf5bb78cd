#pragma once
// The benchmarks' verdict: each program runs its measurement beside a bare
// baseline, and main checks the ratio of their medians against a bound.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ratio_line.h"

namespace bench {

bool StdoutIsTerminal();  // out of line: <unistd.h> declares pipe()

// The console output, keeping each benchmark's median by name: the
// function, then "/" and its arguments when it has any ("BM_Import/10000").
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only for a terminal: scripts/bench keeps the output in a log.
  MedianReporter() : ConsoleReporter(StdoutIsTerminal() ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      if (run.error_occurred) m_failed.insert(name);
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      m_medians[name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // 0 when the benchmark was filtered out.
  double Median(const std::string& name) const {
    const auto found = m_medians.find(name);
    return found == m_medians.end() ? 0 : found->second;
  }
  // Whether the benchmark stopped with an error (SkipWithError).
  bool Failed(const std::string& name) const { return m_failed.count(name) != 0; }

 private:
  std::map<std::string, double> m_medians;
  std::set<std::string> m_failed;
};

struct RatioBound {
  const char* what;      // "filter pass / strtod loop"
  const char* measured;  // names as MedianReporter keeps them
  const char* baseline;
  double bound;
};

// Runs the benchmarks the command line selects and prints each ratio with
// its bound (a ratio whose sides were filtered out is passed over). Returns
// false when one is over its bound or one of its sides failed. The repetitions of all benchmarks run
// interleaved in random order, so that a machine whose speed drifts (others
// building beside it) slows a measurement and its baseline alike; a flag on
// the command line can turn that off.
inline bool RunAndCheckRatios(int argc, char** argv, std::initializer_list<RatioBound> bounds,
                              MedianReporter* reporter_out = nullptr) {
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
  args.push_back(nullptr);
  int count = int(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  MedianReporter own;
  MedianReporter& reporter = reporter_out ? *reporter_out : own;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bool held = true;
  for (const RatioBound& b : bounds) {
    if (reporter.Failed(b.measured) || reporter.Failed(b.baseline)) {
      std::printf("ratio: %s | failed | %.1f | over\n", b.what, b.bound);
      held = false;
      continue;
    }
    const double measured = reporter.Median(b.measured), baseline = reporter.Median(b.baseline);
    if (measured <= 0 || baseline <= 0) continue;
    held = PrintRatio(b.what, measured / baseline, b.bound) && held;
  }
  return held;
}

}  // namespace bench
