// The pipe property and grade queries: units and scales, ranges, lookup and
// the codes with their messages.
#include <cmath>
#include <vector>

#include "numfmt.h"
#include "pipe_fixture.h"

namespace {

class PipeQueriesTest : public PipeTableTest {
 protected:
  void LoadSamples() {
    Load({Pipe(165.2, 4.5, 1, 1, 0, 0), Pipe(1200, 22, 1, 1, 1, 1), Pipe(3000, 50, 0, 1, 0, 1),
          Pipe(10, 0.1), Pipe(10000, 1000), Pipe(20, 1), Pipe(5.0532, 1),
          Pipe(355.6, 6), Pipe(355.6, 14)});
  }
};

TEST_F(PipeQueriesTest, WorkedValuesInTheirUnits) {
  LoadSamples();
  struct Case {
    const char* what;
    double got, expected;
  } cases[] = {
      // 165.2 x 4.5: A 22.718 cm² -> 22.7; W 17.8329 kg/m; I 733.94 cm⁴ -> 734; Z 88.85 cm³ -> 89.
      {"GetA", table.GetA(165.2, 4.5, 0, 0), 2270},
      {"GetW", table.GetW(165.2, 4.5, 0, 0), NumToValidNum(17.832879, 3)},
      {"GetW value", table.GetW(165.2, 4.5, 0, 0), 17.8},
      {"GetI: ten times the cm4 value", table.GetI(165.2, 4.5, 0, 0), 7340},
      {"GetZ", table.GetZ(165.2, 4.5, 0, 0), 89000},
      // With allowances the section is reduced: 164.2 x 3.5.
      {"GetA a b", table.GetA(165.2, 4.5, 0.5, 0.5), 1770},
      {"GetW a b", table.GetW(165.2, 4.5, 0.5, 0.5), 13.9},
      {"GetI a b", table.GetI(165.2, 4.5, 0.5, 0.5), 5710},
      {"GetZ a b", table.GetZ(165.2, 4.5, 0.5, 0.5), 70000},
      {"GetA a", table.GetA(165.2, 4.5, 1, 0), 1760},
      {"GetA b", table.GetA(165.2, 4.5, 0, 1), 1780},
      // 1200 x 22: 814.2 cm², 639.09 kg/m, 1412765 cm⁴, 23546 cm³.
      {"GetA 1200", table.GetA(1200, 22, 0, 0), 81420},
      {"GetW 1200", table.GetW(1200, 22, 0, 0), 639},
      {"GetI 1200", table.GetI(1200, 22, 0, 0), 14127650},
      {"GetZ 1200", table.GetZ(1200, 22, 0, 0), 23546000},
      // From 1000 kg/m on, four digits: 3637.35 -> 3637.
      {"GetW 3000", table.GetW(3000, 50, 0, 0), 3637},
      // Whole numbers exactly, where the plain product is off in the last bit
      // (65.9 * 100, 21.952 * 10000).
      {"GetA 355.6", table.GetA(355.6, 6, 0, 0), 6590},
      {"GetI 355.6", table.GetI(355.6, 14, 0, 0), 219520},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(PipeQueriesTest, ValuesOutsideTheirRangeGiveMinusTwo) {
  LoadSamples();
  struct Case {
    const char* what;
    double got;
  } cases[] = {
      // 10 x 0.1: 0.003 cm² rounds to 0 (below 10 mm²), 0.002 kg/m, I 0 cm⁴, Z 0 mm³.
      {"GetA small", table.GetA(10, 0.1, 0, 0)},
      {"GetW small", table.GetW(10, 0.1, 0, 0)},
      {"GetI small", table.GetI(10, 0.1, 0, 0)},
      {"GetZ small", table.GetZ(10, 0.1, 0, 0)},
      // 10000 x 1000: 28274334 mm², 221940 kg/m, 2.9e10 cm⁴, 5.8e10 mm³.
      {"GetA large", table.GetA(10000, 1000, 0, 0)},
      {"GetW large", table.GetW(10000, 1000, 0, 0)},
      {"GetI large", table.GetI(10000, 1000, 0, 0)},
      {"GetZ large", table.GetZ(10000, 1000, 0, 0)},
      // No wall left: a + b = t and beyond.
      {"GetA a+b=t", table.GetA(165.2, 4.5, 2, 2.5)},
      {"GetW a+b=t", table.GetW(165.2, 4.5, 4.5, 0)},
      {"GetI a+b>t", table.GetI(165.2, 4.5, 0, 5)},
      {"GetZ a+b>t", table.GetZ(165.2, 4.5, 3, 3)},
      // Allowances that leave no diameter: Z would divide by zero.
      {"GetZ D'=0", table.GetZ(20, 1, 10, -10)},
      {"GetA D'<t'", table.GetA(20, 1, 10, -10)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, -2.0) << c.what;
  // The range is tested before the rounding: 0.099952 kg/m would round to 0.1.
  EXPECT_EQ(table.GetW(5.0532, 1, 0, 0), -2.0);
}

TEST_F(PipeQueriesTest, TheSizeMustBeListedExactly) {
  LoadSamples();
  for (double got : {table.GetA(165.2, 4.50001, 0, 0), table.GetW(165.3, 4.5, 0, 0), table.GetI(318.5, 6, 0, 0),
                     table.GetZ(318.5, 6, 1, 1)})
    EXPECT_EQ(got, -1.0);
  EXPECT_EQ(table.GetExist(318.5, 6), -1);
  EXPECT_EQ(table.GetZaisithu400(318.5, 6), 0);
  EXPECT_EQ(table.GetZaisithu490(165.2, 4.50001), 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PipeQueriesTest, GradeFlagsAndNumbersOfTheLastEqualEntry) {
  Load({Pipe(165.2, 4.5, 1, 0, 0, 0), Pipe(216.3, 5.8, 1, 1, 1, 1), Pipe(165.2, 4.5, 0, 1, 5, -7)});
  EXPECT_EQ(table.GetExist(165.2, 4.5), 3);
  EXPECT_EQ(table.GetExist(216.3, 5.8), 2);
  EXPECT_EQ(table.GetZaisithu400(165.2, 4.5), 0);
  EXPECT_EQ(table.GetZaisithu490(165.2, 4.5), 1);
  EXPECT_EQ(table.GetZaisithu520(165.2, 4.5), 5);  // as stored
  EXPECT_EQ(table.GetZaisithu570(165.2, 4.5), -7);
  EXPECT_EQ(table.GetZaisithu570(216.3, 5.8), 1);
}

TEST_F(PipeQueriesTest, StateCodesComeAfterTheirMessageButGradesAreSilent) {
  CPipeKikaku& t = table;
  auto properties = [&t]() {
    return std::vector<double>{t.GetA(165.2, 4.5, 0, 0), t.GetW(165.2, 4.5, 0, 0), t.GetI(165.2, 4.5, 0, 0),
                               t.GetZ(165.2, 4.5, 1, 0), double(t.GetExist(165.2, 4.5))};
  };
  auto grades = [&t]() {
    return std::vector<int>{t.GetZaisithu400(165.2, 4.5), t.GetZaisithu490(165.2, 4.5),
                            t.GetZaisithu520(165.2, 4.5), t.GetZaisithu570(165.2, 4.5)};
  };
  const std::vector<int> no_grades(4, 0);

  for (int i = 0; i < 5; ++i) Answer(IDOK);
  EXPECT_EQ(properties(), std::vector<double>(5, -3.0));
  ExpectBoxTexts(std::vector<std::string>(5, kFolderNotSet));
  EXPECT_EQ(grades(), no_grades);
  EXPECT_TRUE(Boxes().empty());

  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  for (int i = 0; i < 5; ++i) Answer(IDOK);
  EXPECT_EQ(properties(), std::vector<double>(5, -4.0));
  ExpectBoxTexts(std::vector<std::string>(5, kPatternNotSet));
  EXPECT_EQ(grades(), no_grades);
  EXPECT_TRUE(Boxes().empty());

  table.SetPatan(0);  // no file: an empty table, no message
  EXPECT_EQ(properties(), std::vector<double>(5, -1.0));
  EXPECT_EQ(grades(), no_grades);
  EXPECT_TRUE(Boxes().empty());

  // Records in memory but no valid pattern: the grades still say 0.
  auto loose = std::make_unique<CPipeKikaku>();
  loose->AddKikaku(Pipe(165.2, 4.5, 1, 1, 1, 1));
  EXPECT_EQ(loose->GetZaisithu400(165.2, 4.5), 0);
  ASSERT_EQ(loose->SetPath(folder.path().c_str()), TRUE);
  EXPECT_EQ(loose->GetZaisithu570(165.2, 4.5), 0);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
