// libhbeamtab.so through its real exports, on a copy of the sample folder.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "hbeamtab.h"
#include "sample_tables_test.h"

namespace {

// Calls the H-beam library's loaded exports on a copy of the sample files and compares values,
// entry order, state codes and message boxes. SetUp loads the library and resolves its exports. A
// test then calls OpenSamples to set the folder and pattern 0, or leaves that out to meet the
// codes -3 (no folder) and -4 (no pattern). An Answer goes before a call that is expected to show
// a box.
class HBeamLibraryTest : public SampleTablesTest {
 protected:
  HBeamLibraryTest() : SampleTablesTest("hbeamtab") {}
  void SetUp() override {
    SampleTablesTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // lookups below would run with no library loaded.
    if (HasFatalFailure()) return;
    GetKikakuData = Export<hbeamtab_GetKikakuData_fn>("GetKikakuData");
    GetExist = Export<hbeamtab_GetExist_fn>("GetExist");
    GetA = Export<hbeamtab_GetA_fn>("GetA");
    GetW = Export<hbeamtab_GetW_fn>("GetW");
    GetIxm = Export<hbeamtab_GetIxm_fn>("GetIxm");
    Getix = Export<hbeamtab_Getix_fn>("Getix");
    GetZx = Export<hbeamtab_GetZx_fn>("GetZx");
  }

  hbeamtab_GetKikakuData_fn GetKikakuData{};
  hbeamtab_GetExist_fn GetExist{};
  hbeamtab_GetA_fn GetA{};
  hbeamtab_GetW_fn GetW{};
  hbeamtab_GetIxm_fn GetIxm{};
  hbeamtab_Getix_fn Getix{};
  hbeamtab_GetZx_fn GetZx{};
};

TEST_F(HBeamLibraryTest, AnswersTheWorkedSectionFromTheSampleTable) {
  OpenSamples();
  EXPECT_EQ(GetKikakuSu(), 38);
  EXPECT_STREQ(GetPatanName(0), "JIS G 3192 H形鋼");
  EXPECT_STREQ(GetPatanName(9), "ﾊﾟﾀｰﾝJ");
  EXPECT_EQ(GetA(200, 100, 5.5, 8, 8, 0), 2667.0);
  EXPECT_EQ(GetIxm(200, 100, 5.5, 8, 8, 0), 18100000.0);
  EXPECT_EQ(GetA(200, 100, 5.5, 8, 8, 1), 1896.0);
  EXPECT_EQ(GetIxm(200, 100, 5.5, 8, 8, 1), 13300000.0);
  EXPECT_EQ(Getix(200, 100, 5.5, 8, 8, 1), 83.8);
  EXPECT_EQ(GetZx(200, 100, 5.5, 8, 8, 1), 134000.0);
  EXPECT_EQ(GetW(200, 100, 5.5, 8, 8), 20.9);
  // Taking 2.75 off both faces of the 5.5 web leaves 5.5 - 2 × 2.75 = 0, hence code -2. It is
  // expected as -200, scaled by the same 100 that turns the record's 26.67 into 2667.
  EXPECT_EQ(GetA(200, 100, 5.5, 8, 8, 2.75), -2.0 * 100);

  int no = GetExist(200, 100, 5.5, 8, 8);
  ASSERT_GT(no, 0);
  HBeamData d;
  GetKikakuData(no, &d);
  EXPECT_EQ(d.yobinaH, 200);
  EXPECT_EQ(d.yobinaB, 100);
  EXPECT_EQ(d.A, 26.67);
  EXPECT_EQ(d.Zy, 26.8);
}

TEST_F(HBeamLibraryTest, SampleEntriesAreInTheKindsOrder) {
  OpenSamples();
  // The zeroed previous lets entry 1 pass. The comparison below is strict, so two entries with the
  // same five dimensions fail too.
  HBeamData previous{}, d{};
  for (int no = 1; no <= GetKikakuSu(); ++no) {
    GetKikakuData(no, &d);
    const double a[] = {previous.H, previous.B, previous.t1, previous.t2, previous.r};
    const double b[] = {d.H, d.B, d.t1, d.t2, d.r};
    EXPECT_TRUE(std::lexicographical_compare(a, a + 5, b, b + 5)) << "entry " << no;
    // Every sample section is found again by its own dimensions.
    EXPECT_EQ(GetExist(d.H, d.B, d.t1, d.t2, d.r), no);
    previous = d;
  }
}

TEST_F(HBeamLibraryTest, StateMessagesComeFromThisLibrary) {
  Answer(IDOK);
  EXPECT_EQ(GetA(200, 100, 5.5, 8, 8, 0), -3.0);
  Answer(IDOK);
  EXPECT_EQ(SetPath((folder.path() + "none/").c_str()), 0);
  const std::string empty_folder = folder.path() + "empty/";
  std::filesystem::create_directory(empty_folder);
  Answer(IDOK);
  EXPECT_EQ(SetPath(empty_folder.c_str()), 0);
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[0].caption, "確認");
  ExpectBox(2, empty_folder + "HName.ktbが見つかりません", "hbeamtab", MB_OK);
  for (const auto& box : Boxes()) EXPECT_EQ(box.module, "hbeamtab");
  ui.ClearLog();

  ASSERT_EQ(SetPath(folder.path().c_str()), 1);
  Answer(IDOK);
  EXPECT_EQ(GetExist(200, 100, 5.5, 8, 8), -4);
  ExpectBoxTexts({"パターンがセットされていません "});
}

TEST_F(HBeamLibraryTest, UnloadAndLoadAgainStartsAfresh) {
  OpenSamples();
  // Opening a library that is already loaded only raises its reference count, so this line does
  // not unload it; the reset below drops the last reference.
  lib = std::make_unique<LoadedLibrary>("hbeamtab");  // the old one closes after the new one opens
  lib.reset();
  lib = std::make_unique<LoadedLibrary>("hbeamtab");
  // The fixture's pointers belong to the earlier load, so the export is looked up again.
  auto count = lib->Get<hbeamtab_GetKikakuSu_fn>("GetKikakuSu");
  Answer(IDOK);
  EXPECT_EQ(count(), -3);  // a new table object: no folder
}

}  // namespace
