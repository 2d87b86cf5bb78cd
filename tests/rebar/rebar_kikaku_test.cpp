// The reinforcing-bar records: the file form, the record getter, lookups,
// the duplicate test, order, rounding and storing.
#include <cmath>
#include <cstring>
#include <limits>

#include "rebar_fixture.h"

namespace {

using BarKikakuTest = BarTableTest;

// Sorting puts D10 ahead of D13, so bytes 0 to 15 hold D10 and bytes 16 to 31 hold D13, each as
// nominal size then diameter.
TEST_F(BarKikakuTest, FileRecordIsTheSixteenBytesOfTheRecord) {
  Load({Bar(13, 12.7), Bar(10, 9.53)});
  const std::string file = folder.Read("Tetu0.ktb");
  ASSERT_EQ(file.size(), 32u);
  double yobina, d;
  // Copied out with memcpy, since reading doubles through a cast pointer into a char buffer would
  // break the alignment and aliasing rules.
  std::memcpy(&yobina, file.data(), sizeof yobina);
  std::memcpy(&d, file.data() + 8, sizeof d);
  EXPECT_EQ(yobina, 10.0);  // sorted before writing
  EXPECT_EQ(d, 9.53);
  EXPECT_EQ(file.substr(16), BarFile({Bar(13, 12.7)}));

  // GetKikakuData counts from 1 while Record() counts from 0, so number 2 is the second bar of the
  // file.
  BarRecord out{};
  table.GetKikakuData(2, &out);
  EXPECT_EQ(out.yobina, 13.0);
  EXPECT_EQ(out.d, 12.7);
}

TEST_F(BarKikakuTest, LoadsAtMostAHundredWholeRecords) {
  std::string file;
  // Record i holds i and 5 + i, so a value tells which record it came from: index 61 must show
  // diameter 66.
  for (int i = 0; i < 250; ++i) file += BarFile({Bar(i, 5 + i)});
  LoadFile(file);
  EXPECT_EQ(table.GetKikakuSu(), 100);
  EXPECT_EQ(table.Record(99).yobina, 99.0);

  LoadFile(file.substr(0, 1000));  // 62 records and 8 bytes of the 63rd
  EXPECT_EQ(table.GetKikakuSu(), 62);
  EXPECT_EQ(table.Record(61).d, 66.0);

  // One byte short of a record: nothing is loaded, and the 62 records of the previous load are
  // gone too.
  LoadFile(file.substr(0, 15));
  EXPECT_EQ(table.GetKikakuSu(), 0);
}

TEST_F(BarKikakuTest, RecordGetterCodesComeAfterTheirMessage) {
  Load({Bar(10, 9.53)});
  // With one record loaded only number 1 is valid; these are its two neighbours and a negative
  // number.
  for (int no : {0, 2, -1}) {
    Answer(IDOK);
    BarRecord out{};
    table.GetKikakuData(no, &out);
    EXPECT_EQ(out.yobina, -5.0) << no;
    EXPECT_EQ(out.d, -5.0) << no;
  }
  ExpectBoxTexts({kBadNumber, kBadNumber, kBadNumber});

  // The records stay when a bad folder unsets the folder.
  Answer(IDOK);
  // One record is still counted, so number 1 passes the number test and the missing folder decides
  // the code, -3.
  ASSERT_EQ(table.SetPath(folder.File("none/").c_str()), FALSE);
  Answer(IDOK);
  BarRecord out{};
  table.GetKikakuData(1, &out);
  EXPECT_EQ(out.yobina, -3.0);
  EXPECT_EQ(out.d, -3.0);
  ExpectBoxTexts({FolderMessage(folder.File("none/")), kFolderNotSet});

  // Entries but no pattern yet.
  CBarKikaku fresh;
  ASSERT_EQ(fresh.SetPath(folder.path().c_str()), TRUE);
  // Adding works without a pattern, which makes number 1 valid and leaves the pattern as the only
  // thing missing.
  fresh.AddKikaku(Bar(10, 9.53));
  Answer(IDOK);
  fresh.GetKikakuData(1, &out);
  EXPECT_EQ(out.d, -4.0);
  ExpectBoxTexts({kPatternNotSet});

  CBarKikaku empty;  // no folder and no entries: every number is bad
  Answer(IDOK);
  // The number is tested before the folder: with both wrong the answer is -5, not -3.
  empty.GetKikakuData(1, &out);
  EXPECT_EQ(out.d, -5.0);
  ExpectBoxTexts({kBadNumber});
}

TEST_F(BarKikakuTest, DiameterFindsTheFirstNominalSizeTheLast) {
  // Left unsorted so that positions are known: indexes 0 and 1 share a diameter, indexes 0 and 2
  // share a nominal size.
  Load({Bar(10, 9.53), Bar(13, 9.53), Bar(10, 12.7)}, /*sort=*/false);
  EXPECT_EQ(table.FindByDiameter(9.53), 0);
  EXPECT_EQ(table.FindByDiameter(12.7), 2);
  EXPECT_EQ(table.FindByDiameter(9.5), -1);  // exact, no rounding
  EXPECT_EQ(table.FindByDiameter(9.5300001), -1);
  EXPECT_EQ(table.DiameterOfNominal(10), 12.7);
  EXPECT_EQ(table.DiameterOfNominal(13), 9.53);
  EXPECT_EQ(table.DiameterOfNominal(10.0001), -1.0);
  CBarKikaku empty;
  EXPECT_EQ(empty.FindByDiameter(0), -1);  // the cleared slots are not entries
  EXPECT_EQ(empty.DiameterOfNominal(0), -1.0);
}

TEST_F(BarKikakuTest, SameBarComparesTheDiameterAtAThousandth) {
  // Both diameters are rounded to three decimals before they are compared: 9.5304 becomes 9.530
  // and matches, 9.5305 becomes 9.531 and does not. NaN equals no number, so it does not match
  // either.
  const BarRecord base = Bar(10, 9.53);
  struct Case {
    BarRecord other;
    bool same;
  } cases[] = {
      {Bar(13, 9.53), true},  // the nominal size takes no part
      {Bar(10, 9.5304), true},
      {Bar(10, 9.5295), true},  // rounds up to 9.530
      {Bar(10, 9.5305), false},
      {Bar(10, 9.531), false},
      {Bar(10, std::nan("")), false},
  };
  for (const Case& c : cases) EXPECT_EQ(CBarKikaku::IsSameKikaku(base, c.other), c.same) << c.other.d;
}

TEST_F(BarKikakuTest, FindsTheFirstSameBar) {
  Load({Bar(10, 9.53), Bar(13, 12.7), Bar(16, 12.7004)}, /*sort=*/false);
  // Indexes 1 and 2 both match, as 12.7004 rounds to 12.700. The first wins and is returned as
  // number 2, counted from 1, unlike the index that FindByDiameter returns.
  EXPECT_EQ(table.FindKikaku(Bar(19, 12.7)), 2);
  EXPECT_TRUE(table.IsKikakuExist(Bar(13, 9.53)));  // D10/9.53 and D13/9.53 are one bar
  EXPECT_EQ(table.FindKikaku(Bar(10, 9.54)), -1);
  EXPECT_FALSE(CBarKikaku().IsKikakuExist(Bar(0, 0)));
}

TEST_F(BarKikakuTest, SortsByNominalSizeThenDiameter) {
  // The input is out of order in both keys; the two D10 bars can only be told apart by diameter.
  Load({Bar(13, 9.53), Bar(10, 12.7), Bar(10, 9.53), Bar(6, 6.35)});
  const BarRecord expected[] = {Bar(6, 6.35), Bar(10, 9.53), Bar(10, 12.7), Bar(13, 9.53)};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(table.Record(i).yobina, expected[i].yobina) << i;
    EXPECT_EQ(table.Record(i).d, expected[i].d) << i;
  }
}

TEST_F(BarKikakuTest, SortingSurvivesNaNFromADamagedFile) {
  const double nan = std::nan("");
  std::string file;
  // The nominal size is a number only for i = 0, 3, ... 39, fourteen values falling from 40 to 1,
  // and NaN for the other 26. Every fifth diameter is NaN as well.
  for (int i = 0; i < 40; ++i) file += BarFile({Bar(i % 3 ? nan : 40 - i, i % 5 ? 9.53 : nan)});
  LoadFile(file);
  ASSERT_EQ(table.GetCount(), 40);
  table.SortKikaku();
  // Plain comparison leaves NaN unordered against every number, which breaks the strict weak order
  // a sort relies on. The record order therefore has to give NaN a place, and the checks below
  // find it after the numbers.
  for (int i = 1; i < 40; ++i) EXPECT_FALSE(table.Record(i) < table.Record(i - 1)) << i;
  EXPECT_FALSE(std::isnan(table.Record(0).yobina));
  EXPECT_TRUE(std::isnan(table.Record(39).yobina));
}

TEST_F(BarKikakuTest, AddAndSetStayInsideTheTable) {
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  table.SetPatan(0);
  // The last five adds find the table full and are dropped without disturbing the first hundred.
  for (int i = 0; i < 105; ++i) table.AddKikaku(Bar(i, 5 + i));
  EXPECT_EQ(table.GetCount(), 100);
  EXPECT_EQ(table.Record(99).yobina, 99.0);
  // SetKikaku counts from 1, so 0 and 101 are ignored and 100 changes the last entry, index 99.
  table.SetKikaku(0, Bar(-7, -7));
  table.SetKikaku(101, Bar(-7, -7));
  table.SetKikaku(100, Bar(51, 50.8));
  EXPECT_EQ(table.Record(0).yobina, 0.0);
  EXPECT_EQ(table.Record(99).d, 50.8);
  ASSERT_TRUE(table.WritePatan());
  EXPECT_EQ(folder.Read("Tetu0.ktb").size(), 100u * 16u);
}

TEST_F(BarKikakuTest, ClearZeroesEveryEntry) {
  Load({Bar(10, 9.53)});
  table.ClearKikakuAll();
  EXPECT_EQ(table.GetCount(), 0);
  // Record() reads the slot itself, beyond the count, so this shows that the values were wiped and
  // not just the count reset.
  EXPECT_EQ(table.Record(0).yobina, 0.0);
  EXPECT_EQ(table.Record(0).d, 0.0);
  // Only counted entries are written, so a cleared table leaves a file of no bytes rather than a
  // hundred zero records.
  ASSERT_TRUE(table.WritePatan());
  EXPECT_EQ(folder.Read("Tetu0.ktb"), "");
}

TEST(BarRoundDataTest, NominalSizeToAWholeNumberDiameterToThreeDigits) {
  // The diameter keeps three significant digits, not three decimals: 9.534 gives 9.53, 12.74 gives
  // 12.7 and 100.4 gives 100.
  struct Case {
    BarRecord in, out;
  } cases[] = {
      {Bar(10.4, 9.534), Bar(10, 9.53)},
      {Bar(10.5, 9.535), Bar(11, 9.54)},  // halves away from zero
      {Bar(12.7, 12.74), Bar(13, 12.7)},
      {Bar(51, 50.85), Bar(51, 50.9)},
      {Bar(100.2, 100.4), Bar(100, 100)},
      {Bar(-0.5, 6.354), Bar(-1, 6.35)},
  };
  for (const Case& c : cases) {
    // RoundData changes its argument in place; the copy keeps the input for the failure text.
    BarRecord r = c.in;
    CBarKikaku::RoundData(r);
    EXPECT_EQ(r.yobina, c.out.yobina) << c.in.yobina;
    EXPECT_EQ(r.d, c.out.d) << c.in.d;
  }
}

}  // namespace
