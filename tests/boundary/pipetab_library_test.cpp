// libpipetab.so through its real exports, on a copy of the sample folder.
#include <filesystem>
#include <memory>
#include <string>

#include "pipetab.h"
#include "sample_tables_test.h"

namespace {

// Calls the pipe library's loaded exports on a copy of the sample files, and on one generated
// pattern file that is larger than the library will load. Sections are looked up by diameter and
// wall thickness, records by a number that starts at 1. Most tests go through OpenSamples first;
// the state test sets the folder late and never picks a valid pattern, so that it meets the codes
// for a missing folder, record and pattern in turn.
class PipeLibraryTest : public SampleTablesTest {
 protected:
  PipeLibraryTest() : SampleTablesTest("pipetab") {}
  void SetUp() override {
    SampleTablesTest::SetUp();
    // Without a loaded library the lookups below would only add a failure each.
    if (HasFatalFailure()) return;
    GetKikakuData = Export<pipetab_GetKikakuData_fn>("GetKikakuData");
    GetExist = Export<pipetab_GetExist_fn>("GetExist");
    GetA = Export<pipetab_GetA_fn>("GetA");
    GetW = Export<pipetab_GetW_fn>("GetW");
    GetI = Export<pipetab_GetI_fn>("GetI");
    GetZ = Export<pipetab_GetZ_fn>("GetZ");
    GetZaisithu400 = Export<pipetab_GetZaisithu400_fn>("GetZaisithu400");
    GetZaisithu490 = Export<pipetab_GetZaisithu490_fn>("GetZaisithu490");
    GetZaisithu520 = Export<pipetab_GetZaisithu520_fn>("GetZaisithu520");
    GetZaisithu570 = Export<pipetab_GetZaisithu570_fn>("GetZaisithu570");
  }

  pipetab_GetKikakuData_fn GetKikakuData{};
  pipetab_GetExist_fn GetExist{};
  pipetab_GetA_fn GetA{};
  pipetab_GetW_fn GetW{};
  pipetab_GetI_fn GetI{};
  pipetab_GetZ_fn GetZ{};
  pipetab_GetZaisithu400_fn GetZaisithu400{};
  pipetab_GetZaisithu490_fn GetZaisithu490{};
  pipetab_GetZaisithu520_fn GetZaisithu520{};
  pipetab_GetZaisithu570_fn GetZaisithu570{};
};

TEST_F(PipeLibraryTest, AnswersFromTheSampleTable) {
  OpenSamples();
  EXPECT_EQ(GetKikakuSu(), 192);
  EXPECT_STREQ(GetPatanName(0), "鋼管杭 (JIS A 5525)");
  // Default names use the letters A to Z for patterns 0 to 25 and then numbers from 1, so pattern
  // 30 gets 30 - 25 = 5.
  EXPECT_STREQ(GetPatanName(30), "ﾊﾟﾀｰﾝ5");
  // 1200 x 22: 814.2 cm², 639 kg/m, 1412765 cm⁴ (GetI: ten times), 23546 cm³.
  EXPECT_EQ(GetA(1200, 22, 0, 0), 81420);
  EXPECT_EQ(GetW(1200, 22, 0, 0), 639);
  EXPECT_EQ(GetI(1200, 22, 0, 0), 14127650);
  EXPECT_EQ(GetZ(1200, 22, 0, 0), 23546000);
  // With allowances: 1198 x 20 gives 740.16 cm², 740.2 rounded.
  EXPECT_EQ(GetA(1200, 22, 1, 1), 74020);
  // Allowances of 11 on both faces use up the 22 wall: 22 - 11 - 11 = 0, so no section is left and
  // the answer is -2.
  EXPECT_EQ(GetA(1200, 22, 11, 11), -2.0);
  // Thickness 21 is not in the table, and the lookup does not fall back to a neighbour such as 22.
  EXPECT_EQ(GetA(1200, 21, 0, 0), -1.0);
  EXPECT_EQ(GetExist(1200, 21), -1);
  EXPECT_EQ(GetExist(318.5, 6), 1);
  EXPECT_EQ(GetExist(1200, 22), 192);

  PipeRecord r{};
  GetKikakuData(192, &r);
  EXPECT_EQ(r.D, 1200);
  EXPECT_EQ(r.t, 22);
  EXPECT_EQ(r.zaisithu570, 1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PipeLibraryTest, SampleEntriesAreOrderedAndGradedByDiameter) {
  OpenSamples();
  PipeRecord previous{}, r{};
  for (int no = 1; no <= GetKikakuSu(); ++no) {
    GetKikakuData(no, &r);
    // Order is by diameter, then by thickness, both strict, so a repeated size fails; the zeroed
    // previous lets entry 1 pass.
    EXPECT_TRUE(previous.D < r.D || (previous.D == r.D && previous.t < r.t)) << "entry " << no;
    EXPECT_LT(r.t, r.D / 20) << "entry " << no;
    EXPECT_EQ(GetExist(r.D, r.t), no);
    EXPECT_EQ(GetZaisithu400(r.D, r.t), 1) << r.D;
    EXPECT_EQ(GetZaisithu490(r.D, r.t), 1) << r.D;
    EXPECT_EQ(GetZaisithu520(r.D, r.t), r.D >= 600 ? 1 : 0) << r.D;
    EXPECT_EQ(GetZaisithu570(r.D, r.t), r.D >= 600 ? 1 : 0) << r.D;
    // Failure codes are negative, so a value above 0 also shows that the lookup succeeded.
    for (double v : {GetA(r.D, r.t, 0, 0), GetW(r.D, r.t, 0, 0), GetI(r.D, r.t, 0, 0), GetZ(r.D, r.t, 0, 0)})
      EXPECT_GT(v, 0) << r.D << " x " << r.t;
    previous = r;
  }
}

TEST_F(PipeLibraryTest, StateMessagesComeFromThisLibrary) {
  Answer(IDOK);
  EXPECT_EQ(GetA(1200, 22, 0, 0), -3.0);
  // A 0 here equals the answer for a grade that a small pipe lacks, so a caller cannot tell the
  // two apart by the value.
  EXPECT_EQ(GetZaisithu400(1200, 22), 0);  // silent
  Answer(IDOK);
  PipeRecord r{};
  // With no entries loaded, record 1 is out of range, so the answer is the bad-number code -5 and
  // not the missing-folder code -3.
  GetKikakuData(1, &r);
  EXPECT_EQ(r.D, -5.0);
  const std::string empty_folder = folder.path() + "empty/";
  std::filesystem::create_directory(empty_folder);
  Answer(IDOK);
  EXPECT_EQ(SetPath(empty_folder.c_str()), 0);
  ASSERT_EQ(Boxes().size(), 3u);
  ExpectBox(1, "レコード番号が不正です", "確認", MB_OK | MB_ICONQUESTION);
  ExpectBox(2, empty_folder + "KouName.ktbが見つかりません", "pipetab", MB_OK);
  for (const auto& box : Boxes()) EXPECT_EQ(box.module, "pipetab");
  ui.ClearLog();

  ASSERT_EQ(SetPath(folder.path().c_str()), 1);
  Answer(IDOK);
  EXPECT_EQ(GetExist(1200, 22), -4);
  Answer(IDOK);
  // Pattern 49 is accepted in the next test; 50 is the first number past the range.
  SetPatan(50);
  ExpectBoxTexts({"パターンがセットされていません ", "レコード番号が不正です"});
}

TEST_F(PipeLibraryTest, AFullPatternLoadsItsTenThousandRecords) {
  std::string bytes;
  // Record i + 1 has diameter 100 + i: the 10000th has 10099 and the 10001st has 10100, which lets
  // the lookups below show exactly where loading stops.
  for (int i = 0; i < 10001; ++i) {
    PipeRecord r{100.0 + i, 5, 1, 0, 0, 0};
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  // The seven extra bytes are less than one 32-byte record, so the file length is no whole number
  // of records.
  folder.Write("Koukan49.ktb", bytes + "partial");
  ASSERT_EQ(SetPath(folder.path().c_str()), 1);
  SetPatan(49);
  EXPECT_EQ(GetKikakuSu(), 10000);
  EXPECT_EQ(GetExist(100, 5), 1);
  EXPECT_EQ(GetExist(10099, 5), 10000);
  EXPECT_EQ(GetExist(10100, 5), -1);  // the 10001st is not read
}

TEST_F(PipeLibraryTest, UnloadAndLoadAgainStartsAfresh) {
  OpenSamples();
  // The new handle is opened before the old one closes, so the library stays loaded until the
  // reset below; only the load after that begins with fresh state.
  lib = std::make_unique<LoadedLibrary>("pipetab");  // the old one closes after the new one opens
  lib.reset();
  lib = std::make_unique<LoadedLibrary>("pipetab");
  auto count = lib->Get<pipetab_GetKikakuSu_fn>("GetKikakuSu");
  Answer(IDOK);
  EXPECT_EQ(count(), -3);  // a new table object: no folder
}

}  // namespace
