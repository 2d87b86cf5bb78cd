// librebartab.so through its real exports, on a copy of the sample folder.
#include <filesystem>
#include <memory>

#include "rebartab.h"
#include "sample_tables_test.h"

namespace {

// Calls the reinforcing-bar library's loaded exports on a copy of the sample files. A bar can be
// reached in three ways: by diameter (GetA, GetW, Getl, GetExist), by nominal size (GetTyokukei)
// or by entry number (GetYobina, GetKikakuData), and the tests check that these lead to the same
// entry. The state test starts without OpenSamples to meet the codes for a missing folder and
// pattern.
class RebarLibraryTest : public SampleTablesTest {
 protected:
  RebarLibraryTest() : SampleTablesTest("rebartab") {}
  void SetUp() override {
    SampleTablesTest::SetUp();
    if (HasFatalFailure()) return;
    GetKikakuData = Export<rebartab_GetKikakuData_fn>("GetKikakuData");
    GetExist = Export<rebartab_GetExist_fn>("GetExist");
    GetA = Export<rebartab_GetA_fn>("GetA");
    GetW = Export<rebartab_GetW_fn>("GetW");
    Getl = Export<rebartab_Getl_fn>("Getl");
    GetTyokukei = Export<rebartab_GetTyokukei_fn>("GetTyokukei");
    GetYobina = Export<rebartab_GetYobina_fn>("GetYobina");
  }

  // These pointers are valid only while lib keeps the library loaded, and stay null if SetUp stops
  // early.
  rebartab_GetKikakuData_fn GetKikakuData{};
  rebartab_GetExist_fn GetExist{};
  rebartab_GetA_fn GetA{};
  rebartab_GetW_fn GetW{};
  rebartab_Getl_fn Getl{};
  rebartab_GetTyokukei_fn GetTyokukei{};
  rebartab_GetYobina_fn GetYobina{};
};

TEST_F(RebarLibraryTest, AnswersTheWorkedBarFromTheSampleTable) {
  OpenSamples();
  EXPECT_EQ(GetKikakuSu(), 13);
  EXPECT_STREQ(GetPatanName(0), "JIS G 3112 異形棒鋼");
  EXPECT_STREQ(GetPatanName(9), "ﾊﾟﾀｰﾝJ");
  EXPECT_EQ(GetA(9.53), 71.33);
  EXPECT_EQ(GetW(9.53), 0.56);
  EXPECT_EQ(Getl(9.53), 30);
  EXPECT_EQ(GetTyokukei(10), 9.53);
  // The diameter must match the table's 9.53; the nearby 9.5 finds nothing.
  EXPECT_EQ(GetA(9.5), -1.0);
  EXPECT_EQ(GetTyokukei(9), -1.0);

  int no = GetExist(9.53);
  ASSERT_EQ(no, 2);  // after D6
  EXPECT_EQ(GetYobina(no), 10);
  BarRecord bar{};
  GetKikakuData(no, &bar);
  EXPECT_EQ(bar.yobina, 10);
  EXPECT_EQ(bar.d, 9.53);
  // Entry 14 is one past the 13 bars. GetYobina answers -1 and shows no box, while GetKikakuData
  // reports a bad number with -5 and a message.
  EXPECT_EQ(GetYobina(14), -1.0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RebarLibraryTest, SampleBarsAreInTheKindsOrder) {
  OpenSamples();
  BarRecord previous{}, bar{};
  for (int no = 1; no <= GetKikakuSu(); ++no) {
    GetKikakuData(no, &bar);
    // Diameter and nominal size must both rise strictly, so either one identifies a single bar in
    // the lookups below.
    EXPECT_LT(previous.yobina, bar.yobina) << "entry " << no;
    EXPECT_LT(previous.d, bar.d) << "entry " << no;
    // Every sample bar is found again by its diameter and its nominal size.
    EXPECT_EQ(GetExist(bar.d), no);
    EXPECT_EQ(GetTyokukei(bar.yobina), bar.d);
    EXPECT_GT(GetA(bar.d), 0);
    previous = bar;
  }
  // After the loop bar still holds the last entry read, the largest bar.
  EXPECT_EQ(bar.yobina, 51);
  EXPECT_EQ(bar.d, 50.8);
}

TEST_F(RebarLibraryTest, StateMessagesComeFromThisLibrary) {
  Answer(IDOK);
  EXPECT_EQ(GetA(9.53), -3.0);
  Answer(IDOK);
  EXPECT_EQ(SetPath((folder.path() + "none/").c_str()), 0);
  const std::string empty_folder = folder.path() + "empty/";
  std::filesystem::create_directory(empty_folder);
  Answer(IDOK);
  EXPECT_EQ(SetPath(empty_folder.c_str()), 0);
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[0].caption, "確認");
  ExpectBox(2, empty_folder + "TetuName.ktbが見つかりません", "rebartab", MB_OK);
  for (const auto& box : Boxes()) EXPECT_EQ(box.module, "rebartab");
  // The log is emptied so that the final check sees only the two boxes that follow.
  ui.ClearLog();

  ASSERT_EQ(SetPath(folder.path().c_str()), 1);
  Answer(IDOK);
  EXPECT_EQ(GetExist(9.53), -4);
  Answer(IDOK);
  BarRecord bar{};
  GetKikakuData(1, &bar);  // no pattern loaded: no entries, a bad number
  EXPECT_EQ(bar.d, -5.0);
  ExpectBoxTexts({"パターンがセットされていません ", "レコード番号が不正です"});
}

TEST_F(RebarLibraryTest, UnloadAndLoadAgainStartsAfresh) {
  OpenSamples();
  // Two handles exist for a moment here, so the library stays loaded until the reset below
  // releases the second.
  lib = std::make_unique<LoadedLibrary>("rebartab");  // the old one closes after the new one opens
  lib.reset();
  lib = std::make_unique<LoadedLibrary>("rebartab");
  // GetKikakuSu in the fixture was resolved before the unload and must not be called any more.
  auto count = lib->Get<rebartab_GetKikakuSu_fn>("GetKikakuSu");
  Answer(IDOK);
  EXPECT_EQ(count(), -3);  // a new table object: no folder
}

}  // namespace
