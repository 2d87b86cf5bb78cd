// The H-section samples: HName.ktb and pattern 0 (JIS G 3192), the section
// properties computed by the library's own formulas.
#include <cstdio>
#include <sstream>
#include <string>

#include "hbeam_formulas.h"
#include "hbeam_kikaku.h"
#include "sample_maker.h"

namespace {

using samples::Fail;
using samples::SourceLines;

void MakeHBeam(const std::string& src, const std::string& out) {
  samples::WriteNameFile(src + "names.txt", out + "HName.ktb");
  CHBeamKikaku table;
  if (!table.SetPath(out.c_str())) Fail("no folder " + out);
  table.SetPatan(0);
  // The table is emptied after the pattern is chosen, so the file written below holds nothing but
  // the entries of the source list.
  table.ClearKikakuAll();
  for (const std::string& line : SourceLines(src + "jis_g3192.txt")) {
    std::istringstream fields(line);
    std::string nominal;
    HBeamData d{};
    if (!(fields >> nominal >> d.H >> d.B >> d.t1 >> d.t2 >> d.r)) Fail("bad line: " + line);
    // The two escaped bytes are the UTF-8 form of the sign ×. "200×100" gives yobinaH 200 and
    // yobinaB 100; a size written with the letter x converts one number only and ends the run.
    if (std::sscanf(nominal.c_str(), "%lf\xC3\x97%lf", &d.yobinaH, &d.yobinaB) != 2) Fail("bad size: " + line);
    d.A = CalcArea(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.W = CalcMass(d.A);
    d.Ix = CalcIx(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.Iy = CalcIy(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.ix = CalcRadiusX(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.iy = CalcRadiusY(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.Zx = CalcZx(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.Zy = CalcZy(d.H, d.B, d.t1, d.t2, d.r, 0);
    CHBeamKikaku::RoundData(&d);
    // A negative property is taken as a formula's failure, while zero passes.
    for (double v : {d.A, d.W, d.Ix, d.Iy, d.ix, d.iy, d.Zx, d.Zy})
      if (v < 0) Fail("cannot compute the properties of " + line);
    if (table.IsKikakuExist(d)) Fail("the same section twice: " + line);
    // The capacity is tested before the entry is added, so a list too long stops the run instead
    // of losing its last lines.
    if (table.GetKikakuSu() >= table.GetMaxKikakuSu()) Fail("more than the table holds");
    table.AddKikaku(d);
  }
  // The source may list the sections in any order, since they are sorted once here before writing.
  table.SortKikaku();
  if (!table.WritePatan()) Fail("cannot write the H-section pattern");
}

}  // namespace

int main(int argc, char** argv) { return samples::RunMaker(argc, argv, MakeHBeam); }
