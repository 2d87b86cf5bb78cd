// The steel-pipe samples: KouName.ktb and pattern 0 (steel pipe for piles),
// one entry per diameter and wall of pile_pipes.txt, in the kind's order.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "pipe_formulas.h"
#include "pipe_kikaku.h"
#include "sample_maker.h"

namespace {

using samples::Fail;

std::vector<double> Numbers(const std::string& text, const std::string& line) {
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double v; in >> v;) numbers.push_back(v);
  // The loop stops at the end of the text or at the first word that is no number, and only the
  // former sets eof. So "9 12" gives two numbers, while "9 x" fails instead of passing as a lone
  // 9.
  if (!in.eof() || numbers.empty()) Fail("bad numbers in: " + line);
  return numbers;
}

// "D | grades | walls" into its three fields.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  // Blanks around the bars stay in the fields and are skipped later by Numbers. A line that ends
  // right after its second bar yields two fields and is refused.
  for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
  if (fields.size() != 3) Fail("not 'D | grades | walls': " + line);
  return fields;
}

void SetGrades(PipeRecord& r, const std::vector<double>& grades, const std::string& line) {
  // Grades add up: "400 490" sets two flags, and those not named keep the 0 from the record's
  // initialisation.
  for (double g : grades) {
    if (g == 400) r.zaisithu400 = 1;
    else if (g == 490) r.zaisithu490 = 1;
    else if (g == 520) r.zaisithu520 = 1;
    else if (g == 570) r.zaisithu570 = 1;
    else Fail("no such grade in: " + line);
  }
}

void MakePipe(const std::string& src, const std::string& out) {
  samples::WriteNameFile(src + "names.txt", out + "KouName.ktb");
  auto table = std::make_unique<CPipeKikaku>();
  if (!table->SetPath(out.c_str())) Fail("no folder " + out);
  table->SetPatan(0);
  table->ClearKikakuAll();
  for (const std::string& line : samples::SourceLines(src + "pile_pipes.txt")) {
    std::vector<std::string> fields = Fields(line);
    std::vector<double> D = Numbers(fields[0], line);
    if (D.size() != 1) Fail("one diameter per line: " + line);
    // One record serves the whole line: the diameter and grades are set once, and the loop changes
    // only the wall.
    PipeRecord r{};
    r.D = D[0];
    SetGrades(r, Numbers(fields[1], line), line);
    for (double t : Numbers(fields[2], line)) {
      r.t = t;
      // The limit itself is refused: for a diameter of 500 the wall must be under 25.
      if (!(t < r.D / 20)) Fail("a wall of D/20 or more in: " + line);
      PipeRecord rounded = r;
      CPipeKikaku::RoundData(rounded);
      if (rounded.D != r.D || rounded.t != r.t) Fail("not to 0.1 mm as the editor stores it: " + line);
      // The results are only tested here and not kept. The negated comparison also catches a value
      // that is not a number.
      for (double v : {CalcPipeArea(r.D, t, 0, 0), CalcPipeMass(r.D, t, 0, 0), CalcPipeI(r.D, t, 0, 0),
                       CalcPipeZ(r.D, t, 0, 0)})
        if (!(v > 0)) Fail("cannot compute the properties of a wall in: " + line);
      // Earlier walls of this line are already in the table, so a repeat within one line is caught
      // as well as one across lines.
      if (table->IsKikakuExist(r)) Fail("the same size twice: " + line);
      if (table->GetCount() >= table->GetMaxKikakuSu()) Fail("more than the table holds");
      table->AddKikaku(r);
    }
  }
  table->SortKikaku();
  if (!table->WritePatan()) Fail("cannot write the steel-pipe pattern");
}

}  // namespace

int main(int argc, char** argv) { return samples::RunMaker(argc, argv, MakePipe); }
