// The seven number-library operations on values a table grid shows, beside a
// bare snprintf("%7.1f") of the same values: the cost a grid cell pays.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <random>
#include <vector>

#include "numfmt.h"

namespace {

// Section properties as the tables hold them: 0.1 to 5000 with up to four
// decimals (26.6666, 118.5, 3.0, 1812.3, ...). A power of two, so that the
// loops cycle with a mask.
constexpr std::size_t kValueCount = 1024;

const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 gen(2024);
    std::uniform_int_distribution<int> magnitude(0, 4);
    std::uniform_int_distribution<int> decimals(0, 4);
    std::uniform_real_distribution<double> mantissa(0.1, 1.0);
    const double scale[] = {1, 10, 100, 1000, 5000};
    std::vector<double> v;
    for (std::size_t i = 0; i < kValueCount; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "%.*f", decimals(gen), mantissa(gen) * scale[magnitude(gen)]);
      v.push_back(std::strtod(text, nullptr));  // the double a user's typed text gives
    }
    return v;
  }();
  return values;
}

// The texts NumToStr gives at 0.01, as AdjustPointStr receives them.
const std::vector<std::vector<char>>& Texts() {
  static const std::vector<std::vector<char>> texts = [] {
    std::vector<std::vector<char>> t;
    for (double v : Values()) {
      std::vector<char> text(NUMFMT_TEXT_MAX);
      NumToStr(v, 0.01, text.data());
      t.push_back(text);
    }
    return t;
  }();
  return texts;
}

// Runs op(value) over the values, one per iteration.
template <typename Op>
void OverValues(benchmark::State& state, Op op) {
  const std::vector<double>& values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    op(values[i]);
    i = (i + 1) & (kValueCount - 1);
  }
}

void BM_BaselineSnprintf(benchmark::State& state) {
  char out[NUMFMT_TEXT_MAX];
  OverValues(state, [&](double v) {
    std::snprintf(out, sizeof out, "%7.1f", v);
    benchmark::DoNotOptimize(out);
  });
}
BENCHMARK(BM_BaselineSnprintf);

void BM_F845(benchmark::State& state) {
  OverValues(state, [](double v) { benchmark::DoNotOptimize(f8_45(v, 0.01)); });
}
BENCHMARK(BM_F845);

void BM_RoundJIS(benchmark::State& state) {
  OverValues(state, [](double v) { benchmark::DoNotOptimize(RoundJIS(v, 0.1)); });
}
BENCHMARK(BM_RoundJIS);

// A unit that is no power of ten takes the general path.
void BM_F845HalfUnit(benchmark::State& state) {
  OverValues(state, [](double v) { benchmark::DoNotOptimize(f8_45(v, 0.5)); });
}
BENCHMARK(BM_F845HalfUnit);

void BM_NumToValidNum(benchmark::State& state) {
  OverValues(state, [](double v) { benchmark::DoNotOptimize(NumToValidNum(v, 4)); });
}
BENCHMARK(BM_NumToValidNum);

void BM_NumToValidStr(benchmark::State& state) {
  char out[NUMFMT_TEXT_MAX];
  OverValues(state, [&](double v) {
    NumToValidStr(v, 4, out);
    benchmark::DoNotOptimize(out);
  });
}
BENCHMARK(BM_NumToValidStr);

void BM_NumToStr(benchmark::State& state) {
  char out[NUMFMT_TEXT_MAX];
  OverValues(state, [&](double v) {
    NumToStr(v, 0.01, out);
    benchmark::DoNotOptimize(out);
  });
}
BENCHMARK(BM_NumToStr);

void BM_AdjustPointStr(benchmark::State& state) {
  const std::vector<std::vector<char>>& texts = Texts();
  char out[NUMFMT_TEXT_MAX];
  std::size_t i = 0;
  for (auto _ : state) {
    AdjustPointStr(texts[i].data(), 9, 3, out);
    benchmark::DoNotOptimize(out);
    i = (i + 1) & (kValueCount - 1);
  }
}
BENCHMARK(BM_AdjustPointStr);

void BM_AdjustPointNum(benchmark::State& state) {
  char out[NUMFMT_TEXT_MAX];
  OverValues(state, [&](double v) {
    AdjustPointNum(v, 7, 2, out);
    benchmark::DoNotOptimize(out);
  });
}
BENCHMARK(BM_AdjustPointNum);

}  // namespace

BENCHMARK_MAIN();
