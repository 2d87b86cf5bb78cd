// Makes the sample table folder from the readable sources in samples/: the
// name files in code page 932 and the pattern files, written by the kinds'
// own table classes so that they hold exactly what the libraries store.
//   make_samples SOURCE_FOLDER OUTPUT_FOLDER
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hbeam_formulas.h"
#include "hbeam_kikaku.h"
#include "uikit/cp932.h"
#include "uikit/file_store.h"

namespace {

// Callers rely on this never returning: they carry on after a failed test without an else. The
// process ends at once, so a bad section line leaves the pattern unwritten, while the name file,
// made earlier, stays.
[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "make_samples: %s\n", what.c_str());
  std::exit(1);
}

// The lines of a UTF-8 source, without comments and blank lines.
std::vector<std::string> SourceLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot read " + path);
  std::vector<std::string> lines;
  // Only a # in the very first column marks a comment; behind a blank it counts as data.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

void WriteNameFile(const std::string& source, const std::string& target) {
  std::string text;
  // Every name ends in CR LF, the last one included: two source lines A and B become "A\r\nB\r\n".
  for (const std::string& line : SourceLines(source)) text += uikit::Utf8ToCp932(line) + "\r\n";
  if (!uikit::ReplaceFileContents(target.c_str(), text.data(), text.size())) Fail("cannot write " + target);
}

void MakeHBeam(const std::string& src, const std::string& out) {
  WriteNameFile(src + "hbeam/names.txt", out + "HName.ktb");
  CHBeamKikaku table;
  if (!table.SetPath(out.c_str())) Fail("no folder " + out);
  table.SetPatan(0);
  table.ClearKikakuAll();
  for (const std::string& line : SourceLines(src + "hbeam/jis_g3192.txt")) {
    std::istringstream fields(line);
    std::string nominal;
    HBeamData d{};
    // Fields are split at blanks, so the nominal size must be written without any. The line
    // "200×100 200 100 5.5 8 8" gives H 200, B 100, t1 5.5, t2 8 and r 8; a line with fewer
    // numbers is refused.
    if (!(fields >> nominal >> d.H >> d.B >> d.t1 >> d.t2 >> d.r)) Fail("bad line: " + line);
    if (std::sscanf(nominal.c_str(), "%lf\xC3\x97%lf", &d.yobinaH, &d.yobinaB) != 2) Fail("bad size: " + line);
    d.A = CalcArea(d.H, d.B, d.t1, d.t2, d.r, 0);
    // The mass takes the area before RoundData has rounded it, so moving the rounding up could
    // change W.
    d.W = CalcMass(d.A);
    d.Ix = CalcIx(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.Iy = CalcIy(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.ix = CalcRadiusX(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.iy = CalcRadiusY(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.Zx = CalcZx(d.H, d.B, d.t1, d.t2, d.r, 0);
    d.Zy = CalcZy(d.H, d.B, d.t1, d.t2, d.r, 0);
    CHBeamKikaku::RoundData(&d);
    for (double v : {d.A, d.W, d.Ix, d.Iy, d.ix, d.iy, d.Zx, d.Zy})
      if (v < 0) Fail("cannot compute the properties of " + line);
    // The test runs on the rounded record, the same form in which the earlier entries were added.
    if (table.IsKikakuExist(d)) Fail("the same section twice: " + line);
    if (table.GetKikakuSu() >= table.GetMaxKikakuSu()) Fail("more than the table holds");
    table.AddKikaku(d);
  }
  table.SortKikaku();
  if (!table.WritePatan()) Fail("cannot write the H-section pattern");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Fail("usage: make_samples SOURCE_FOLDER OUTPUT_FOLDER");
  // File names are appended directly to both folders, hence the slash: "samples" leads to
  // "samples/hbeam/names.txt". A slash already given is merely doubled.
  std::string src = std::string(argv[1]) + "/";
  std::string out = std::string(argv[2]) + "/";
  MakeHBeam(src, out);
  return 0;
}
