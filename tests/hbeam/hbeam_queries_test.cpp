// The H-section property queries: the lookup, the surface-loss path, the codes.
#include "hbeam_fixture.h"

namespace {

const std::string kFolderNotSet =
    "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : 未設定";
const std::string kPatternNotSet = "パターンがセットされていません ";

class HBeamQueriesTest : public HBeamTableTest {
 protected:
  void LoadSamples() {
    Load({Section(100, 50, 5, 7, 8), Section(198, 99, 4.5, 7, 8, 200, 100), Section(200, 100, 5.5, 8, 8),
          Section(300, 300, 10, 15, 13)});
  }
};

// In the host's units exactly: 26.67 cm² is 2667 mm², without the noise of the
// binary product (2667.0000000000005).
TEST_F(HBeamQueriesTest, StoredValuesTimesTheirScale) {
  LoadSamples();
  struct Case {
    const char* what;
    double got, expected;
  } cases[] = {
      {"GetA", table.GetA(200, 100, 5.5, 8, 8, 0), 2667.0},
      {"GetIxm", table.GetIxm(200, 100, 5.5, 8, 8, 0), 18100000.0},
      {"GetIym", table.GetIym(200, 100, 5.5, 8, 8, 0), 1340000.0},
      {"Getix", table.Getix(200, 100, 5.5, 8, 8, 0), 82.4},
      {"Getiy", table.Getiy(200, 100, 5.5, 8, 8, 0), 22.4},
      {"GetZx", table.GetZx(200, 100, 5.5, 8, 8, 0), 181000.0},
      {"GetZy", table.GetZy(200, 100, 5.5, 8, 8, 0), 26800.0},
      {"GetW", table.GetW(200, 100, 5.5, 8, 8), 20.9},
      {"GetExist", double(table.GetExist(200, 100, 5.5, 8, 8)), 3},
      {"GetExist 198", double(table.GetExist(198, 99, 4.5, 7, 8)), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(HBeamQueriesTest, SurfaceLossComputesFromTheQueryNotTheTable) {
  HBeamData odd = Section(200, 100, 5.5, 8, 8);
  odd.A = 99;  // the stored values play no part with a loss
  odd.Ix = 99;
  Load({odd});
  EXPECT_EQ(table.GetA(200, 100, 5.5, 8, 8, 1), 1896.0);
  EXPECT_EQ(table.GetIxm(200, 100, 5.5, 8, 8, 1), 13300000.0);
  EXPECT_EQ(table.Getix(200, 100, 5.5, 8, 8, 1), 83.8);
  EXPECT_EQ(table.GetZx(200, 100, 5.5, 8, 8, 1), 134000.0);
  EXPECT_EQ(table.GetA(200, 100, 5.5, 8, 8, 0), 9900.0);
  // A loss of half the web cannot be computed: -2 times the scale.
  EXPECT_EQ(table.GetA(200, 100, 5.5, 8, 8, 2.75), -2.0 * 100);
  EXPECT_EQ(table.GetIxm(200, 100, 5.5, 8, 8, 2.75), -2.0 * 10000);
}

TEST_F(HBeamQueriesTest, NotFoundIsScaledOnlyWithoutLoss) {
  LoadSamples();
  struct Case {
    const char* what;
    double got, expected;
  } cases[] = {
      {"GetA x=0", table.GetA(200, 100, 5.50001, 8, 8, 0), -100},  // exact match, no rounding
      {"GetIxm x=0", table.GetIxm(250, 125, 6, 9, 8, 0), -10000},
      {"Getix x=0", table.Getix(250, 125, 6, 9, 8, 0), -10},
      {"GetZy x=0", table.GetZy(250, 125, 6, 9, 8, 0), -1000},
      {"GetA x=1", table.GetA(250, 125, 6, 9, 8, 1), -1},
      {"GetZx x=1", table.GetZx(250, 125, 6, 9, 8, 1), -1},
      {"GetW", table.GetW(250, 125, 6, 9, 8), -1},
      {"GetExist", double(table.GetExist(200, 100, 5.50001, 8, 8)), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(HBeamQueriesTest, MatchNeedsTheSameHeight) {
  // B, t1, t2 and r equal to an entry with a smaller H: not that section.
  Load({Section(150, 100, 6, 9, 8), Section(250, 100, 6, 9, 8)});
  EXPECT_EQ(table.GetExist(200, 100, 6, 9, 8), -1);
  EXPECT_EQ(table.GetA(200, 100, 6, 9, 8, 0), -100);
  EXPECT_EQ(table.GetA(200, 100, 6, 9, 8, 1), -1);
  EXPECT_EQ(table.GetExist(250, 100, 6, 9, 8), 2);
}

TEST_F(HBeamQueriesTest, LastMatchBeforeTheStopWins) {
  HBeamData first = Section(200, 100, 5.5, 8, 8);
  HBeamData second = first;
  second.W = 33;
  second.yobinaH = 201;  // different nominal size, same dimensions
  Load({first, second}, /*sort=*/false);
  EXPECT_EQ(table.GetExist(200, 100, 5.5, 8, 8), 2);
  EXPECT_EQ(table.GetW(200, 100, 5.5, 8, 8), 33);
}

TEST_F(HBeamQueriesTest, ScanStopsAtALargerHeight) {
  // Written out of order: the entry behind the larger H is never reached.
  Load({Section(300, 300, 10, 15, 13), Section(200, 100, 5.5, 8, 8)}, /*sort=*/false);
  EXPECT_EQ(table.GetExist(200, 100, 5.5, 8, 8), -1);
  EXPECT_EQ(table.GetExist(300, 300, 10, 15, 13), 1);
}

TEST_F(HBeamQueriesTest, StateCodesComeAfterTheirMessage) {
  CHBeamKikaku& t = table;
  auto all = [&t]() {
    return std::vector<double>{double(t.GetExist(200, 100, 5.5, 8, 8)), t.GetW(200, 100, 5.5, 8, 8),
                               t.GetA(200, 100, 5.5, 8, 8, 0), t.GetIxm(200, 100, 5.5, 8, 8, 1),
                               t.GetIym(200, 100, 5.5, 8, 8, 0), t.Getix(200, 100, 5.5, 8, 8, 0),
                               t.Getiy(200, 100, 5.5, 8, 8, 1), t.GetZx(200, 100, 5.5, 8, 8, 0),
                               t.GetZy(200, 100, 5.5, 8, 8, 0)};
  };
  for (int i = 0; i < 9; ++i) Answer(IDOK);
  EXPECT_EQ(all(), std::vector<double>(9, -3.0));
  ExpectBoxTexts(std::vector<std::string>(9, kFolderNotSet));

  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  for (int i = 0; i < 9; ++i) Answer(IDOK);
  EXPECT_EQ(all(), std::vector<double>(9, -4.0));
  ExpectBoxTexts(std::vector<std::string>(9, kPatternNotSet));

  table.SetPatan(0);  // no file: an empty table, no message
  EXPECT_EQ(all(), std::vector<double>(9, -1.0));
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
