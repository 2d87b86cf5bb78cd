// The reinforcing-bar queries: exact lookup by diameter or nominal size, the
// properties in mm units, the ranges and the state codes.
#include <climits>
#include <limits>
#include <vector>

#include "rebar_fixture.h"

namespace {

class BarQueriesTest : public BarTableTest {
 protected:
  // Already in sorted order, so the numbers are fixed: D6 is 1, D10 is 2, D13 is 3 and D51 is 4.
  void LoadSamples() { Load({Bar(6, 6.35), Bar(10, 9.53), Bar(13, 12.7), Bar(51, 50.8)}); }
};

TEST_F(BarQueriesTest, PropertiesOfAListedBarInMmUnits) {
  LoadSamples();
  // The formulas work in cm and the queries answer in mm: an area is multiplied by 100 (20.27 to
  // 2027) and a perimeter by 10 (16.0 to 160). Mass per metre stays as it is.
  struct Case {
    const char* what;
    double got, expected;
  } cases[] = {
      {"GetA 9.53", table.GetA(9.53), 71.33},  // 0.7133 cm²
      {"GetW 9.53", table.GetW(9.53), 0.56},
      {"Getl 9.53", table.Getl(9.53), 30},  // 3.0 cm
      {"GetExist 9.53", double(table.GetExist(9.53)), 2},
      {"GetTyokukei 10", table.GetTyokukei(10), 9.53},
      {"GetYobina 2", table.GetYobina(2), 10},
      {"GetA 12.7", table.GetA(12.7), 126.7},
      {"GetW 12.7", table.GetW(12.7), 0.995},
      {"Getl 12.7", table.Getl(12.7), 40},
      {"GetA 50.8", table.GetA(50.8), 2027.0},
      {"GetW 50.8", table.GetW(50.8), 15.9},
      {"Getl 50.8", table.Getl(50.8), 160},
      {"GetExist 50.8", double(table.GetExist(50.8)), 4},
      {"GetYobina 4", table.GetYobina(4), 51},
  };
  // The comparison is exact, so the unit conversion may not leave a stray last digit such as
  // 71.33000000000001.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BarQueriesTest, OnlyTheStoredValuesMatch) {
  LoadSamples();
  // 10.0 is a listed nominal size but no diameter, 0.0 would match an unused slot if the search
  // passed the count, and NaN equals nothing.
  for (double d : {9.5, 9.530001, 9.0, 0.0, 10.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(table.GetA(d), -1.0) << d;
    EXPECT_EQ(table.GetW(d), -1.0) << d;
    EXPECT_EQ(table.Getl(d), -1.0) << d;
    EXPECT_EQ(table.GetExist(d), -1) << d;
  }
  EXPECT_EQ(table.GetTyokukei(10.4), -1.0);
  EXPECT_EQ(table.GetTyokukei(9.53), -1.0);  // a diameter is not a nominal size
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BarQueriesTest, DiameterFindsTheFirstNominalSizeTheLast) {
  // GetExist answers with a number counted from 1, so the first 9.53 is 1. For nominal size 10 the
  // third bar overrides the first.
  Load({Bar(10, 9.53), Bar(13, 9.53), Bar(10, 10.0)}, /*sort=*/false);
  EXPECT_EQ(table.GetExist(9.53), 1);
  EXPECT_EQ(table.GetTyokukei(10), 10.0);
  EXPECT_EQ(table.GetTyokukei(13), 9.53);
}

TEST_F(BarQueriesTest, NumbersOutsideTheTableGiveMinusOneWithoutAMessage) {
  LoadSamples();
  // 5 is one past the four samples. INT_MIN has no predecessor, so the range has to be tested
  // before 1 is subtracted to get an index.
  for (int no : {0, 5, -1, INT_MIN, INT_MAX}) EXPECT_EQ(table.GetYobina(no), -1.0) << no;
  EXPECT_EQ(table.GetYobina(1), 6);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BarQueriesTest, ValuesOutsideTheirRangeGiveMinusTwo) {
  const double inf = std::numeric_limits<double>::infinity();
  // Sorting goes by nominal size, which puts the infinite bar, nominal 99, third between 3 and
  // 500.
  Load({Bar(1, 0.1), Bar(3, 3), Bar(500, 500), Bar(20000, 20000), Bar(1000000, 1e6), Bar(99, inf)});
  // Here -2 means that the bar is listed but its value does not fit, whereas -1 means no such bar.
  // For diameter 0.1 the perimeter 0.03142 cm rounds to 0.0 and is refused; for 3 it is 0.9426 cm,
  // rounded to 0.9, and 9 mm passes.
  struct Case {
    const char* what;
    double got, expected;
  } cases[] = {
      {"GetA 3: 7.069 mm2", table.GetA(3), -2},
      {"GetW 3: 0.0555 kg/m", table.GetW(3), -2},
      {"Getl 3: 9 mm", table.Getl(3), 9},
      {"Getl 0.1: 0 mm", table.Getl(0.1), -2},
      {"GetA 500", table.GetA(500), 196400.0},
      {"GetW 500: 1540 kg/m", table.GetW(500), -2},
      {"Getl 500", table.Getl(500), 1571},
      {"GetA 20000: 314200000 mm2", table.GetA(20000), -2},
      {"Getl 1e6: 3142000 mm", table.Getl(1e6), -2},
      // An infinite diameter from a file computes to no number at all.
      {"GetA inf", table.GetA(inf), -2},
      {"GetW inf", table.GetW(inf), -2},
      {"Getl inf", table.Getl(inf), -2},
      {"GetExist inf", double(table.GetExist(inf)), 3},  // sorted after D3
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(BarQueriesTest, StateCodesComeAfterTheirMessage) {
  CBarKikaku& t = table;
  // Holds the table by reference, so each call sees its current state. Braced initialisers run
  // left to right, which fixes the order of the boxes.
  auto all = [&t]() {
    return std::vector<double>{t.GetA(9.53),           t.GetW(9.53),      t.Getl(9.53),
                               double(t.GetExist(9.53)), t.GetTyokukei(10), t.GetYobina(1)};
  };
  // Each of the six queries shows its own box, so each needs an answer queued beforehand.
  for (int i = 0; i < 6; ++i) Answer(IDOK);
  // The folder is tested before the number here: GetYobina(1) on an empty table gives -3, where
  // GetKikakuData would give -5.
  EXPECT_EQ(all(), std::vector<double>(6, -3.0));
  ExpectBoxTexts(std::vector<std::string>(6, kFolderNotSet));

  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  for (int i = 0; i < 6; ++i) Answer(IDOK);
  EXPECT_EQ(all(), std::vector<double>(6, -4.0));
  ExpectBoxTexts(std::vector<std::string>(6, kPatternNotSet));

  table.SetPatan(0);  // no file: an empty table, no message
  // SetUp wrote only TetuName.ktb, so pattern 0 has no entries and every lookup ends as not found.
  // No answers are queued because no box may appear.
  EXPECT_EQ(all(), std::vector<double>(6, -1.0));
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
