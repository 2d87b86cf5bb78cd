// libconcallowtab.so and libsteelallowtab.so through their real exports, on a
// copy of the sample folder; and tablehost listing their rows.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "concallowtab.h"
#include "loaded_library.h"
#include "scripted_ui.h"
#include "steelallowtab.h"
#include "temp_folder.h"

namespace {

// Loads the two shared libraries, binds their exports by name to typed function pointers and
// compares their answers with the sample values. Each library keeps its own folder and pattern, so
// SetPath and then SetPatan must be called on each one before its rows can be read. The last test
// runs the tablehost program instead and compares the text it prints; that program is looked for
// under TABLELIB_BUILD_DIR, or under the current folder when the variable is not set.
std::string BuildDir() {
  const char* build = std::getenv("TABLELIB_BUILD_DIR");
  return build ? build : ".";
}

class AllowableLibraryTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.CopySamples();
    conc = std::make_unique<LoadedLibrary>("concallowtab");
    steel = std::make_unique<LoadedLibrary>("steelallowtab");
    // A fatal failure in SetUp keeps the test body from running, so no test calls a pointer from a
    // library that did not load.
    ASSERT_TRUE(conc->loaded() && steel->loaded());
    ConcSetPath = conc->Get<concallowtab_SetPath_fn>("SetPath");
    ConcSetPatan = conc->Get<concallowtab_SetPatan_fn>("SetPatan");
    ConcGetPatanName = conc->Get<concallowtab_GetPatanName_fn>("GetPatanName");
    ConcGetKyoyou = conc->Get<concallowtab_GetKyoyou_fn>("GetKyoyou");
    SteelSetPath = steel->Get<steelallowtab_SetPath_fn>("SetPath");
    SteelSetPatan = steel->Get<steelallowtab_SetPatan_fn>("SetPatan");
    SteelGetPatanName = steel->Get<steelallowtab_GetPatanName_fn>("GetPatanName");
    SteelGetKyoyou = steel->Get<steelallowtab_GetKyoyou_fn>("GetKyoyou");
  }
  // Both libraries are released before the scripted UI that takes their message boxes is torn
  // down.
  void TearDown() override {
    conc.reset();
    steel.reset();
    ScriptedUiTest::TearDown();
  }

  TempFolder folder;
  std::unique_ptr<LoadedLibrary> conc, steel;
  // The pointers are null until SetUp binds them and must not be used once the libraries are
  // released.
  concallowtab_SetPath_fn ConcSetPath{};
  concallowtab_SetPatan_fn ConcSetPatan{};
  concallowtab_GetPatanName_fn ConcGetPatanName{};
  concallowtab_GetKyoyou_fn ConcGetKyoyou{};
  steelallowtab_SetPath_fn SteelSetPath{};
  steelallowtab_SetPatan_fn SteelSetPatan{};
  steelallowtab_GetPatanName_fn SteelGetPatanName{};
  steelallowtab_GetKyoyou_fn SteelGetKyoyou{};
};

// Flattening a record into a vector lets one comparison check every field and print them all when
// it fails.
std::vector<double> Fields(const ConcAllowRecord& r) {
  return {r.sigmaCk, r.sigmaCa, r.tauCa, r.tauOa, r.sigmaSa, r.youngEc};
}
std::vector<int> Fields(const SteelAllowRecord& r) {
  return {r.shortTauSa, r.shortSigmaSa, r.longTauSa, r.longSigmaSa};
}

TEST_F(AllowableLibraryTest, ConcreteSamplesAnswerByRow) {
  ASSERT_EQ(ConcSetPath(folder.path().c_str()), 1);
  ConcSetPatan(0);
  EXPECT_STREQ(ConcGetPatanName(0), "長期許容応力度 普通コンクリート");
  // The fallback name for a pattern that has no name of its own.
  EXPECT_STREQ(ConcGetPatanName(9), "ﾊﾟﾀｰﾝJ");
  // The doubles are compared exactly, so the file must hold the very value each literal gives;
  // 0.730 and 0.73 are the same double.
  const std::vector<double> rows[CONCALLOWTAB_ROWS] = {
      {15, 5.0, 0.500, 1.500, 195, 2.11}, {18, 6.0, 0.600, 1.800, 195, 2.24}, {21, 7.0, 0.700, 2.100, 195, 2.36},
      {24, 8.0, 0.730, 2.310, 195, 2.47}, {27, 9.0, 0.760, 2.430, 195, 2.57}, {30, 10.0, 0.790, 2.550, 195, 2.66},
      {40, 13.3, 0.890, 2.950, 195, 2.93}, {50, 16.7, 0.990, 3.350, 195, 3.15}, {60, 0, 0, 0, 0, 0},
      {70, 0, 0, 0, 0, 0},                 {80, 0, 0, 0, 0, 0}};
  for (int i = 0; i < CONCALLOWTAB_ROWS; ++i) {
    ConcAllowRecord out{};
    ConcGetKyoyou(i, &out);
    EXPECT_EQ(Fields(out), rows[i]) << "row " << i;
  }
  EXPECT_TRUE(Boxes().empty());
  // 11 rows of six 8-byte doubles: 11 * 48 = 528, the rows of zeros included.
  EXPECT_EQ(ReadFileBytes(folder.File("Kyoyou_C0.ktb")).size(), 528u);
}

TEST_F(AllowableLibraryTest, SteelPipeSamplesAnswerByRow) {
  ASSERT_EQ(SteelSetPath(folder.path().c_str()), 1);
  SteelSetPatan(0);
  EXPECT_STREQ(SteelGetPatanName(0), "鋼管杭 許容応力度 (短期・長期)");
  // One row per grade, in field order: short-term shear and normal stress, then the long-term
  // pair.
  const std::vector<int> rows[STEELALLOWTAB_ROWS] = {
      {135, 235, 90, 156}, {181, 315, 121, 210}, {205, 355, 136, 236}, {254, 440, 169, 293}};
  for (int i = 0; i < STEELALLOWTAB_ROWS; ++i) {
    SteelAllowRecord out{};
    SteelGetKyoyou(i, &out);
    EXPECT_EQ(Fields(out), rows[i]) << "row " << i;
  }
  EXPECT_TRUE(Boxes().empty());
  // 4 rows of four 4-byte integers: 4 * 16 = 64.
  EXPECT_EQ(ReadFileBytes(folder.File("Kyoyou_K0.ktb")).size(), 64u);
}

TEST_F(AllowableLibraryTest, NeitherExportsTheCountNorTheEntryGetter) {
  for (const char* name : {"concallowtab", "steelallowtab"}) {
    const LoadedLibrary library(name);
    ASSERT_TRUE(library.loaded()) << name;
    EXPECT_EQ(library.Find<void*>("GetKikakuSu"), nullptr) << name;
    EXPECT_EQ(library.Find<void*>("GetKikakuData"), nullptr) << name;
    // Finding GetKyoyou shows that the lookup works, so the two null results above mean the names
    // are really absent.
    EXPECT_NE(library.Find<void*>("GetKyoyou"), nullptr) << name;
  }
}

TEST_F(AllowableLibraryTest, EachLibraryAnswersFromItsOwnStateWithItsOwnMessages) {
  // Only the steel library gets a folder. If the two shared their state, the concrete call below
  // would answer -4 instead of -3.
  ASSERT_EQ(SteelSetPath(folder.path().c_str()), 1);
  ConcAllowRecord c{};
  SteelAllowRecord s{};
  Answer(IDOK);
  ConcGetKyoyou(0, &c);  // the concrete library has no folder
  EXPECT_EQ(Fields(c), std::vector<double>(6, -3.0));
  Answer(IDOK);
  // Index 11 is one past the last row; the index is judged before the missing folder, hence -5 and
  // not -3.
  ConcGetKyoyou(CONCALLOWTAB_ROWS, &c);
  EXPECT_EQ(Fields(c), std::vector<double>(6, -5.0));
  Answer(IDOK);
  SteelGetKyoyou(0, &s);  // a folder, no pattern
  EXPECT_EQ(Fields(s), std::vector<int>(4, -4));
  Answer(IDOK);
  // The same order holds with a folder but no pattern: a bad index gives -5 where a good one gave
  // -4.
  SteelGetKyoyou(-1, &s);
  EXPECT_EQ(Fields(s), std::vector<int>(4, -5));
  ASSERT_EQ(Boxes().size(), 4u);
  // In call order, two boxes from each library; the module recorded with a box tells which one
  // raised it.
  const char* modules[] = {"concallowtab", "concallowtab", "steelallowtab", "steelallowtab"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Boxes()[i].module, modules[i]) << i;
    EXPECT_EQ(Boxes()[i].caption, "確認") << i;
  }
  const std::string folder_not_set =
      "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : 未設定";
  ExpectBoxTexts({folder_not_set, "レコード番号が不正です", "パターンがセットされていません ", "レコード番号が不正です"});
}

// tablehost's output for args, and whether it succeeded with nothing on
// standard error.
std::string Host(const std::string& args, const TempFolder& scratch, bool* clean) {
  // Standard error goes to a file because popen hands back standard output only.
  const std::string err = scratch.File("stderr");
  const std::string command = BuildDir() + "/bin/tablehost " + args + " 2>" + err;
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  if (!pipe) return out;
  char buffer[256];
  // Reads pieces of up to 256 bytes until fread returns 0, so output of any length is collected
  // whole.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  *clean = pclose(pipe) == 0 && ReadFileBytes(err).empty();
  return out;
}

TEST_F(AllowableLibraryTest, TablehostListsEveryRowAndPrintsOneRecord) {
  // A folder apart from the samples keeps the captured error text out of the folder that tablehost
  // reads.
  TempFolder scratch;
  bool clean = false;
  std::string list = Host("concallowtab " + folder.path() + " list", scratch, &clean);
  EXPECT_TRUE(clean);
  // Cutting at the first "21" followed by a tab leaves the heading and the rows for 15 and 18.
  EXPECT_EQ(list.substr(0, list.find("21\t")),
            "sigmaCk\tsigmaCa\ttauCa\ttauOa\tsigmaSa\tyoungEc\n"
            "15\t5\t0.5\t1.5\t195\t2.11\n"
            "18\t6\t0.6\t1.8\t195\t2.24\n");
  // The newline in front ties the match to the start of a row, and the run of four rows checks
  // their order too.
  EXPECT_NE(list.find("\n50\t16.7\t0.99\t3.35\t195\t3.15\n60\t0\t0\t0\t0\t0\n70\t0\t0\t0\t0\t0\n80\t0\t0\t0\t0\t0\n"),
            std::string::npos)
      << list;
  // One heading line and 11 rows make 12 line ends.
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 1 + CONCALLOWTAB_ROWS);

  // The grade column is added by the host; the record itself has only the four stresses.
  EXPECT_EQ(Host("steelallowtab " + folder.path() + " list", scratch, &clean),
            "grade\tshortTauSa\tshortSigmaSa\tlongTauSa\tlongSigmaSa\n"
            "400\t135\t235\t90\t156\n490\t181\t315\t121\t210\n520\t205\t355\t136\t236\n570\t254\t440\t169\t293\n");
  EXPECT_TRUE(clean);
  // The argument is the index from 0, so 3 gives the fourth row, design strength 24, printed one
  // field to a line.
  EXPECT_EQ(Host("concallowtab " + folder.path() + " call GetKyoyou 3", scratch, &clean),
            "sigmaCk\t24\nsigmaCa\t8\ntauCa\t0.73\ntauOa\t2.31\nsigmaSa\t195\nyoungEc\t2.47\n");
  EXPECT_TRUE(clean);
  EXPECT_EQ(Host("steelallowtab " + folder.path() + " call GetKyoyou 1", scratch, &clean),
            "shortTauSa\t181\nshortSigmaSa\t315\nlongTauSa\t121\nlongSigmaSa\t210\n");
  EXPECT_TRUE(clean);

  // A pattern that does not exist: the library's message, then the host's.
  std::string none = Host("steelallowtab " + folder.path() + " --pattern 10 list", scratch, &clean);
  // Nothing may reach standard output, not even the heading, when there is no table.
  EXPECT_EQ(none, "");
  EXPECT_FALSE(clean);
  // Searched for as a part of the text, because the library's own message is written there as
  // well.
  EXPECT_NE(ReadFileBytes(scratch.File("stderr")).find("no table to list (no pattern 10)"), std::string::npos);
}

}  // namespace
