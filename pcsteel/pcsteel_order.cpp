// The entry order of the PC-steel tables: the decimal digit runs of the two
// names, read side by side, then A, Tus and Tys.
//
// Names are walked byte by byte; a digit is an ASCII '0'..'9' (no byte of a
// double-byte character of code page 932 is one). Each round skips the
// non-digits of both names, compares the values of the digit runs found
// there (0 at the end of a name), and ends the names when either is at its
// end; otherwise both move on by exactly one byte, so that after equal runs
// the next round reads the rest of the same runs ("123": 123, then 23, 3).
// Letters never decide: names with the same digits in the same places are
// equal names, and the numbers decide.
#include <cstddef>
#include <string_view>

#include "pcsteel_kikaku.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of the run that starts at `at` (none at the end of the name).
std::string_view DigitRun(std::string_view name, std::size_t at) {
  std::size_t end = at;
  while (end < name.size() && IsDigit(name[end])) ++end;
  return name.substr(at, end - at);
}

// Compares two runs by their exact values, however long: without leading
// zeros, the longer run is the greater; runs of one length compare digit by
// digit. Within the int range this is the comparison of the values as ints;
// longer runs, which a file may hold, neither overflow nor wrap.
int CompareRuns(std::string_view x, std::string_view y) {
  auto significant = [](std::string_view run) {
    std::size_t first = run.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : run.substr(first);
  };
  x = significant(x);
  y = significant(y);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  int c = x.compare(y);
  return (c > 0) - (c < 0);
}

int CompareNames(std::string_view a, std::string_view b) {
  std::size_t p = 0, q = 0;
  while (p < a.size() && q < b.size()) {
    while (p < a.size() && !IsDigit(a[p])) ++p;
    while (q < b.size() && !IsDigit(b[q])) ++q;
    if (int c = CompareRuns(DigitRun(a, p), DigitRun(b, q))) return c;
    if (p == a.size() || q == b.size()) break;
    ++p;
    ++q;
  }
  return 0;
}

}  // namespace

bool operator<(const PCSteelRecord& a, const PCSteelRecord& b) {
  if (int c = CompareNames(NameOf(a), NameOf(b))) return c < 0;
  if (a.A < b.A) return true;
  if (b.A < a.A) return false;
  if (a.Tus < b.Tus) return true;
  if (b.Tus < a.Tus) return false;
  return a.Tys < b.Tys;
}
