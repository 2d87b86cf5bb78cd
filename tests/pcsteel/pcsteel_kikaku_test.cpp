// The PC-steel records: the file form, reading, clearing, the record getter,
// the duplicate test, find, add, store and sort.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "numfmt.h"
#include "pcsteel_fixture.h"

namespace {

using PCSteelKikakuTest = PCSteelTableTest;

double DoubleAt(const std::string& bytes, std::size_t offset) {
  double v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

TEST_F(PCSteelKikakuTest, FileHoldsTheRecordsBackToBack) {
  Load({});
  table.AddKikaku(Ptr(Entry("7本より 12.7mm", 98.7, 183000, 156000)));
  table.AddKikaku(Ptr(Entry("φ13", 132.7, 143316, 123411)));
  ASSERT_TRUE(table.WritePatan());
  const std::string file = folder.Read("PCKou0.ktb");
  ASSERT_EQ(file.size(), 2u * 284u);
  EXPECT_EQ(std::string(file.c_str()), "7本より 12.7mm");
  EXPECT_EQ(DoubleAt(file, 260), 98.7);
  EXPECT_EQ(DoubleAt(file, 268), 183000.0);
  EXPECT_EQ(DoubleAt(file, 276), 156000.0);
  EXPECT_EQ(std::string(file.c_str() + 284), "φ13");
  EXPECT_EQ(DoubleAt(file, 284 + 276), 123411.0);

  table.SetPatan(0);
  ASSERT_EQ(table.GetKikakuSu(), 2);
  EXPECT_STREQ(table.Record(1).yobina, "φ13");
  EXPECT_EQ(double(table.Record(1).Tus), 143316.0);
}

TEST_F(PCSteelKikakuTest, LoadsWholeRecordsUpToTheCapacity) {
  const std::string record = Bytes(Entry("12.7", 98.7, 183000, 156000));
  std::string many;
  for (int i = 0; i < 114; ++i) many += record;
  struct Case {
    std::string bytes;
    int loaded;
  } cases[] = {
      {"", 0},
      {many.substr(0, 600), 2},  // the last 32 bytes are a partial record
      {many, 100},
  };
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  for (const Case& c : cases) {
    folder.Write("PCKou1.ktb", c.bytes);
    table.SetPatan(1);
    EXPECT_EQ(table.GetKikakuSu(), c.loaded) << c.bytes.size() << " bytes";
  }
}

TEST_F(PCSteelKikakuTest, ReadRoundsAndWritingKeepsTheRoundedValues) {
  Load({Entry("12.7", 98.76, 1234.5, 1234.4)});
  EXPECT_EQ(double(table.Record(0).A), 98.8);
  EXPECT_EQ(double(table.Record(0).Tus), f8_45(1234.5, 1.0));
  EXPECT_EQ(double(table.Record(0).Tys), 1234.0);
  ASSERT_TRUE(table.WritePatan());
  const std::string file = folder.Read("PCKou0.ktb");
  EXPECT_EQ(DoubleAt(file, 260), 98.8);
  EXPECT_EQ(DoubleAt(file, 276), 1234.0);

  // Only a read rounds: what the editor stores stays as it was given.
  table.SetKikaku(0, Ptr(Entry("12.7", 98.76, 1234.5, 1234.4)));
  EXPECT_EQ(double(table.Record(0).A), 98.76);
}

// A name field that holds no NUL (a damaged or foreign file) ends at byte 259:
// nothing that reads the name goes into the numbers behind it.
// The rounding of a record read from a file skips f8_45's decimal work for
// values already at their unit; it must give f8_45's bytes for every value:
// at the unit, one ulp beside it, halves, zeros of both signs, huge and
// non-finite values.
TEST(PCSteelRoundTest, EveryValueRoundsAsF845Does) {
  std::vector<double> values = {0.0,   -0.0,       0.05,  -0.05,        0.15,     2.5,       -2.5,    1e14,
                                -1e14, 1e15 + 0.5, 1e300, std::nan(""), INFINITY, -INFINITY, 4.9e-324};
  for (long long k : {1LL, 7LL, 987LL, 1327LL, 183000LL, 99999999LL, 123456789012345LL, 999999999999999LL})
    for (double scale : {1.0, 10.0, 100.0})
      for (double sign : {1.0, -1.0}) {
        const double v = sign * double(k) / scale;
        values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)});
      }
  for (double v : values) {
    PCSteelRecord rec{};
    rec.A = rec.Tus = rec.Tys = v;
    CPCSteelKikaku::RoundKikaku(&rec);
    const double a = f8_45(v, 0.1), whole = f8_45(v, 1.0);
    EXPECT_EQ(std::memcmp(&rec.A, &a, sizeof a), 0) << v;
    EXPECT_EQ(std::memcmp(&rec.Tus, &whole, sizeof whole), 0) << v;
    EXPECT_EQ(std::memcmp(&rec.Tys, &whole, sizeof whole), 0) << v;
  }
}

TEST_F(PCSteelKikakuTest, NameFieldWithoutNulEndsAtByte259) {
  PCSteelRecord raw = Entry("", 10, 100, 100);
  std::memset(raw.yobina, '9', sizeof raw.yobina);
  Load({raw});
  const std::string name(259, '9');
  EXPECT_EQ(std::string(table.Record(0).yobina), name);
  EXPECT_EQ(std::string(table.GetYobina(0)), name);

  PCSteelRecord out;
  std::memset(&out, '#', sizeof out);
  table.GetAncData(0, &out);
  EXPECT_EQ(std::string(out.yobina), name);
  EXPECT_EQ(double(out.A), 10.0);

  // The same name as one of 259 bytes; the digit run ends there too, so the
  // numbers decide the order.
  PCSteelRecord shorter = Entry(name, 20, 100, 100);
  EXPECT_TRUE(table.Record(0) < shorter);
  EXPECT_FALSE(shorter < table.Record(0));
  shorter.A = 10;
  EXPECT_TRUE(CPCSteelKikaku::IsSameKikaku(&table.Record(0), &shorter));
  EXPECT_EQ(table.FindKikaku(&shorter), 1);

  // A record handed to the store is read the same way.
  table.SetKikaku(1, &raw);
  EXPECT_EQ(std::string(table.Record(1).yobina), name);
}

TEST_F(PCSteelKikakuTest, ShorterNameOverALongerOneHidesTheOldBytes) {
  Load({Entry("19本より 28.6mm", 532.4, 949000, 807000)});
  table.SetKikaku(0, Ptr(Entry("φ13", 132.7, 143316, 123411)));
  const PCSteelRecord& stored = table.Record(0);
  EXPECT_STREQ(stored.yobina, "φ13");
  EXPECT_NE(stored.yobina[std::strlen(stored.yobina) + 1], '\0');  // leftovers of the old name stay in memory

  PCSteelRecord out;
  std::memset(&out, '#', sizeof out);
  table.GetAncData(0, &out);
  const std::size_t length = std::strlen("φ13");
  EXPECT_EQ(std::string(out.yobina, length + 2), std::string("φ13") + '\0' + '#');  // out's own bytes stay

  ASSERT_TRUE(table.WritePatan());  // the file gets zeros after the NUL
  const std::string file = folder.Read("PCKou0.ktb");
  EXPECT_EQ(file.substr(length, 260 - length), std::string(260 - length, '\0'));
}

TEST_F(PCSteelKikakuTest, ClearEmptiesEveryEntry) {
  Load({Entry("12.7", 98.7, 183000, 156000)});
  table.ClearKikakuAll();
  EXPECT_EQ(table.GetCount(), 0);
  for (int i : {0, 99}) {
    EXPECT_STREQ(table.Record(i).yobina, "");
    EXPECT_EQ(double(table.Record(i).A), 0.0);
    EXPECT_EQ(double(table.Record(i).Tys), 0.0);
  }
}

TEST(PCSteelFillErrorTest, WritesTheCodeIntoEveryField) {
  PCSteelRecord out = Entry("12.7", 98.7, 183000, 156000);
  CPCSteelKikaku::FillError(&out, -4);
  EXPECT_STREQ(out.yobina, "-4");
  EXPECT_EQ(double(out.A), -4.0);
  EXPECT_EQ(double(out.Tus), -4.0);
  EXPECT_EQ(double(out.Tys), -4.0);
}

TEST_F(PCSteelKikakuTest, RecordGetterCodesFollowTheirMessages) {
  CStrandKikaku fresh;  // no folder, no entries: the number is checked first
  PCSteelRecord out{};
  Answer(IDOK);
  fresh.GetAncData(0, &out);
  EXPECT_STREQ(out.yobina, "-5");
  EXPECT_EQ(double(out.Tys), -5.0);
  ExpectBoxTexts({kBadNumber});

  Load({Entry("9.3", 51.6, 88800, 75500), Entry("12.7", 98.7, 183000, 156000)});
  for (int index0 : {2, -1}) {
    Answer(IDOK);
    table.GetAncData(index0, &out);
    EXPECT_EQ(double(out.A), -5.0) << index0;
  }
  ExpectBoxTexts({kBadNumber, kBadNumber});

  Answer(IDOK);  // a folder that is gone empties the folder; the entries stay
  EXPECT_EQ(table.SetPath((folder.path() + "gone/").c_str()), FALSE);
  ui.ClearLog();
  Answer(IDOK);
  table.GetAncData(1, &out);
  EXPECT_STREQ(out.yobina, "-3");
  EXPECT_EQ(double(out.A), -3.0);
  ExpectBoxTexts({kFolderNotSet});
}

TEST(PCSteelSameEntryTest, TrimmedNamesRoundedAreasAndWholeLoads) {
  const PCSteelRecord base = Entry(" 12.7", 98.74, 100.0, 200.0);
  struct Case {
    PCSteelRecord other;
    bool same;
  } cases[] = {
      {Entry("12.7 ", 98.736, 100.9, 200.5), true},  // blanks, A at 0.01, loads as int
      {Entry("\t12.7\r\n", 98.744, 100, 200), true},
      {Entry("12.70", 98.74, 100, 200), false},
      {Entry("12.7", 98.75, 100, 200), false},
      {Entry("12.7", 98.74, 101, 200), false},
      {Entry("12.7", 98.74, 100, 199.9), false},
      {Entry("12 .7", 98.74, 100, 200), false},  // blanks inside count
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CPCSteelKikaku::IsSameKikaku(&base, &c.other), c.same) << c.other.yobina << " " << double(c.other.A);
    EXPECT_EQ(CPCSteelKikaku::IsSameKikaku(&c.other, &base), c.same) << c.other.yobina;
  }
  // Loads beyond the int range saturate instead of overflowing.
  const PCSteelRecord huge = Entry("12.7", 98.74, 1e300, -1e300);
  EXPECT_TRUE(CPCSteelKikaku::IsSameKikaku(&huge, &huge));
  EXPECT_FALSE(CPCSteelKikaku::IsSameKikaku(&huge, &base));
}

TEST_F(PCSteelKikakuTest, FindAnswersTheFirstSameEntryCountedFromOne) {
  CStrandKikaku empty;
  EXPECT_EQ(empty.FindKikaku(Ptr(Entry("12.7", 98.7, 183000, 156000))), -1);
  Load({Entry("12.7", 98.7, 183000, 156000), Entry("15.2", 138.7, 261000, 222000),
        Entry("15.2 ", 138.7, 261000, 222000)});  // files are taken as they are, twins too
  EXPECT_EQ(table.FindKikaku(Ptr(Entry("12.7", 98.7, 183000, 156000))), 1);
  EXPECT_EQ(table.FindKikaku(Ptr(Entry("15.2", 138.7, 261000, 222000))), 2);
  EXPECT_TRUE(table.IsKikakuExist(Ptr(Entry(" 15.2", 138.704, 261000.5, 222000))));
  EXPECT_FALSE(table.IsKikakuExist(Ptr(Entry("15.2", 138.7, 261000, 222001))));
}

TEST_F(PCSteelKikakuTest, AddStopsAtTheCapacity) {
  Load({});
  for (int i = 0; i < 100; ++i) table.AddKikaku(Ptr(Entry(std::to_string(i), 1, 100, 100)));
  ASSERT_EQ(table.GetCount(), 100);
  table.AddKikaku(Ptr(Entry("full", 1, 100, 100)));
  EXPECT_EQ(table.GetCount(), 100);
  EXPECT_STREQ(table.Record(99).yobina, "99");
  EXPECT_EQ(table.FindKikaku(Ptr(Entry("full", 1, 100, 100))), -1);
}

TEST_F(PCSteelKikakuTest, SortPutsTheEntriesInTheEntryOrder) {
  Load({Entry("19本より 17.8mm", 208.4, 387000, 330000), Entry("7本より 12.7mm", 98.7, 183000, 156000),
        Entry("7本より 9.3mm", 51.6, 88800, 75500), Entry("7本より 15.2mm", 138.7, 261000, 222000)});
  table.SortKikaku();
  const char* expected[] = {"7本より 9.3mm", "7本より 12.7mm", "7本より 15.2mm", "19本より 17.8mm"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(table.Record(i).yobina, expected[i]) << i;
  EXPECT_EQ(double(table.Record(0).Tus), 88800.0);  // whole records move

  Load({Entry("12.7", 98.7, 183000, 156000)});
  table.SortKikaku();
  EXPECT_STREQ(table.Record(0).yobina, "12.7");
}

// A name that ends after a digit run ties with the longer ones that go on
// from it, which need not tie with each other: with the areas 2, 1, 3,
// 「P1 5」 < 「P1」 < 「P1 3」 < 「P1 5」. A sort on such an order must still keep
// every entry exactly once and stay inside the table.
TEST_F(PCSteelKikakuTest, SortKeepsEveryEntryWhateverTheNames) {
  Load({});
  std::vector<std::string> names;
  for (int i = 0; i < 100; ++i) {
    std::string name = "P" + std::to_string(i % 7);
    if (i % 3) name += " " + std::to_string((i * 37) % 11);
    names.push_back(name);
    table.AddKikaku(Ptr(Entry(name, (i * 53) % 17, i % 5 ? 100 : std::nan(""), i)));
  }
  table.SortKikaku();
  std::vector<double> tys;
  for (int i = 0; i < 100; ++i) tys.push_back(double(table.Record(i).Tys));  // a copy: the field is packed
  std::sort(tys.begin(), tys.end());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(tys[std::size_t(i)], double(i));
}

}  // namespace
