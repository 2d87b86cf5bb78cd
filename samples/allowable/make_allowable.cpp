// The allowable-stress samples: K_CName.ktb and pattern 0 of the concrete
// table (Kyoyou_C0.ktb), K_KName.ktb and pattern 0 of the steel-pipe table
// (Kyoyou_K0.ktb), written by the kinds' own table classes.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "conc_allow_kikaku.h"
#include "sample_maker.h"
#include "steel_allow_kikaku.h"

namespace {

using samples::Fail;
using samples::SourceLines;

// A "-" is a value not entered: 0, as the editors store an empty input.
constexpr char kNotEntered[] = "-";
// Columns of a line: the row's key (σck or grade), then its values.
constexpr std::size_t kConcreteColumns = 6;
constexpr std::size_t kSteelColumns = 5;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

double Number(const std::string& word, const std::string& line) {
  if (word == kNotEntered) return 0.0;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(word.c_str(), &end);
  if (word.empty() || *end != '\0' || errno == ERANGE) Fail("not a number: '" + word + "' in: " + line);
  return value;
}

int Integer(const std::string& word, const std::string& line) {
  if (word == kNotEntered) return 0;
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
    Fail("not a whole number: '" + word + "' in: " + line);
  return int(value);
}

// Opens pattern 0 of the table in the output folder, every row cleared (a
// file from an earlier build plays no part).
template <class Kind>
void OpenPatternZero(Kind& table, const std::string& out) {
  if (!table.SetPath(out.c_str())) Fail("no folder " + out);
  table.SetPatan(0);
  table.ClearKikaku();
}

void MakeConcrete(const std::string& src, const std::string& out) {
  samples::WriteNameFile(src + "conc_names.txt", out + "K_CName.ktb");
  CConcAllowKikaku table;
  OpenPatternZero(table, out);
  bool seen[CConcAllowKikaku::kRows] = {};
  for (const std::string& line : SourceLines(src + "concrete.txt")) {
    std::vector<std::string> w = Words(line);
    if (w.size() != kConcreteColumns) Fail("six columns expected: " + line);
    const double sigmaCk = Number(w[0], line);
    const double* strengths = CConcAllowKikaku::kDesignStrengths;
    int row = 0;
    while (row < CConcAllowKikaku::kRows && strengths[row] != sigmaCk) ++row;
    if (row == CConcAllowKikaku::kRows) Fail("no row has the design strength " + w[0]);
    if (seen[row]) Fail("the design strength " + w[0] + " twice");
    seen[row] = true;
    ConcAllowRecord record{sigmaCk,          Number(w[1], line), Number(w[2], line),
                           Number(w[3], line), double(Integer(w[4], line)), Number(w[5], line)};
    table.SetKikaku(row, &record);
  }
  if (!table.WritePatan()) Fail("cannot write the concrete pattern");
}

void MakeSteelPipe(const std::string& src, const std::string& out) {
  samples::WriteNameFile(src + "steel_names.txt", out + "K_KName.ktb");
  CSteelAllowKikaku table;
  OpenPatternZero(table, out);
  // The grades of the rows, in row order.
  constexpr int kGrades[CSteelAllowKikaku::kRows] = {400, 490, 520, 570};
  bool seen[CSteelAllowKikaku::kRows] = {};
  for (const std::string& line : SourceLines(src + "steel_pipe.txt")) {
    std::vector<std::string> w = Words(line);
    if (w.size() != kSteelColumns) Fail("five columns expected: " + line);
    const int grade = Integer(w[0], line);
    int row = 0;
    while (row < CSteelAllowKikaku::kRows && kGrades[row] != grade) ++row;
    if (row == CSteelAllowKikaku::kRows) Fail("no row has the grade " + w[0]);
    if (seen[row]) Fail("the grade " + w[0] + " twice");
    seen[row] = true;
    SteelAllowRecord record{Integer(w[1], line), Integer(w[2], line), Integer(w[3], line), Integer(w[4], line)};
    table.SetKikaku(row, &record);
  }
  if (!table.WritePatan()) Fail("cannot write the steel-pipe pattern");
}

void MakeAllowable(const std::string& src, const std::string& out) {
  MakeConcrete(src, out);
  MakeSteelPipe(src, out);
}

}  // namespace

int main(int argc, char** argv) { return samples::RunMaker(argc, argv, MakeAllowable); }
