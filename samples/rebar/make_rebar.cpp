// The reinforcing-bar samples: TetuName.ktb and pattern 0 (JIS G 3112), each
// bar rounded, checked and stored as the library's own table class does.
#include <sstream>
#include <string>

#include "rebar_kikaku.h"
#include "sample_maker.h"

namespace {

using samples::Fail;
using samples::SourceLines;

void MakeRebar(const std::string& src, const std::string& out) {
  samples::WriteNameFile(src + "names.txt", out + "TetuName.ktb");
  CBarKikaku table;
  if (!table.SetPath(out.c_str())) Fail("no folder " + out);
  table.SetPatan(0);
  table.ClearKikakuAll();
  for (const std::string& line : SourceLines(src + "jis_g3112.txt")) {
    std::istringstream fields(line);
    char designation = 0;
    BarRecord bar{};
    // "D10 9.53": the nominal size is kept as its number.
    if (!(fields >> designation >> bar.yobina >> bar.d) || designation != 'D') Fail("bad line: " + line);
    const BarRecord typed = bar;
    CBarKikaku::RoundData(bar);
    if (bar.yobina != typed.yobina || bar.d != typed.d) Fail("more digits than the table keeps: " + line);
    if (table.IsKikakuExist(bar)) Fail("the same diameter twice: " + line);
    if (table.GetCount() >= table.GetMaxKikakuSu()) Fail("more than the table holds");
    table.AddKikaku(bar);
  }
  table.SortKikaku();
  if (!table.WritePatan()) Fail("cannot write the reinforcing-bar pattern");
}

}  // namespace

int main(int argc, char** argv) { return samples::RunMaker(argc, argv, MakeRebar); }
