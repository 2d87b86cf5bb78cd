// The PC-steel samples: the name file and pattern 0 of each of the three
// libraries, written by the build's own table class, in the kind's order.
#include <cstring>
#include <sstream>
#include <string>

#include "pcsteel_builds.h"
#include "sample_maker.h"
#include "uikit/cp932.h"

namespace {

using samples::Fail;

// What the entry dialog takes for a name, in code page 932 bytes.
constexpr std::size_t kMaxEnteredName = 15;

// A source line: the name is everything before the last three columns (it
// may hold blanks), then A, Tus and Tys.
PCSteelRecord ReadEntry(const std::string& line) {
  std::size_t end = line.find_last_not_of(" \t\r");
  std::size_t numbers = end + 1;
  for (int column = 0; column < 3; ++column) {
    std::size_t blank = line.find_last_of(" \t", numbers - 1);
    if (blank == std::string::npos) Fail("bad line: " + line);
    numbers = line.find_last_not_of(" \t", blank);
    if (numbers == std::string::npos) Fail("no name: " + line);
    numbers += 1;
  }
  const std::string name = uikit::Utf8ToCp932(line.substr(0, numbers));
  if (name.size() > kMaxEnteredName) Fail("name longer than " + std::to_string(kMaxEnteredName) + " bytes: " + line);
  PCSteelRecord rec{};
  std::memcpy(rec.yobina, name.data(), name.size());
  std::istringstream fields(line.substr(numbers));
  double A = 0, Tus = 0, Tys = 0;
  if (!(fields >> A >> Tus >> Tys) || !(fields >> std::ws).eof()) Fail("bad numbers: " + line);
  rec.A = A;
  rec.Tus = Tus;
  rec.Tys = Tys;
  return rec;
}

// The name file from names, pattern 0 from entries, both in out.
void MakeTable(CPCSteelKikaku& table, const std::string& src, const std::string& out, const char* names,
               const char* entries) {
  samples::WriteNameFile(src + names, out + table.GetNameFileName() + table.GetExtension());
  if (!table.SetPath(out.c_str())) Fail("no folder " + out);
  table.SetPatan(0);
  table.ClearKikakuAll();
  for (const std::string& line : samples::SourceLines(src + entries)) {
    PCSteelRecord rec = ReadEntry(line);
    CPCSteelKikaku::RoundKikaku(&rec);  // what the library holds after a read
    if (table.IsKikakuExist(&rec)) Fail("the same entry twice: " + line);
    if (table.GetCount() >= table.GetMaxKikakuSu()) Fail("more than the table holds");
    table.AddKikaku(&rec);
  }
  table.SortKikaku();
  if (!table.WritePatan()) Fail(std::string("cannot write pattern 0 of ") + table.GetDataName());
}

void MakePCSteel(const std::string& src, const std::string& out) {
  CStrandKikaku strands;
  MakeTable(strands, src, out, "strand_names.txt", "jis_g3536.txt");
  CMultiStrandKikaku multistrands;
  MakeTable(multistrands, src, out, "multistrand_names.txt", "multistrands.txt");
  CPCBarKikaku bars;
  MakeTable(bars, src, out, "pcbar_names.txt", "pcbars.txt");
}

}  // namespace

int main(int argc, char** argv) { return samples::RunMaker(argc, argv, MakePCSteel); }
