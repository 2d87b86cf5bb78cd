// The pipe records: the file form, the bulk reader, lookup, duplicate test,
// order and storing.
#include <cmath>
#include <cstring>

#include "pipe_fixture.h"

namespace {

using PipeKikakuTest = PipeTableTest;

TEST_F(PipeKikakuTest, RecordIsThirtyTwoBytesInMemoryAndOnFile) {
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  // Koukan3.ktb does not exist yet, so the one record added here becomes the whole file.
  table.SetPatan(3);
  table.AddKikaku(Pipe(165.2, 4.5, 1, 0, 7, -1));
  ASSERT_TRUE(table.WritePatan());
  const std::string file = folder.Read("Koukan3.ktb");
  ASSERT_EQ(file.size(), 32u);
  double D, t;
  std::int32_t flags[4];
  // The file is taken apart at fixed offsets, not through PipeRecord: D at 0, t at 8, the four
  // flags from 16. A changed member order, width or padding then fails here even if writer and
  // reader still agree with each other.
  std::memcpy(&D, file.data(), 8);
  std::memcpy(&t, file.data() + 8, 8);
  std::memcpy(flags, file.data() + 16, 16);
  EXPECT_EQ(D, 165.2);
  EXPECT_EQ(t, 4.5);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 0);
  EXPECT_EQ(flags[2], 7);  // flags are stored as they come
  EXPECT_EQ(flags[3], -1);

  table.SetPatan(3);  // and read back the same
  PipeRecord out{};
  table.GetKikakuData(1, &out);
  // Two doubles and four 32-bit flags fill the 32 bytes without padding, so a byte compare is
  // exact.
  EXPECT_EQ(std::memcmp(&out, file.data(), sizeof out), 0);
}

TEST_F(PipeKikakuTest, ReadsWholeRecordsUpToTheCapacity) {
  std::string many;
  // D carries the index: record i has D = 100 + i, so a value read back tells which record it was.
  for (int i = 0; i < CPipeKikaku::kMaxKikaku + 5; ++i) many += PipeBytes({Pipe(100 + i, 5)});
  struct Case {
    const char* what;
    std::string bytes;
    int count;
  } cases[] = {
      {"320000 bytes", many.substr(0, 320000), 10000},
      {"more than the capacity", many, 10000},
      {"70 bytes: 2 records and 6 bytes", many.substr(0, 70), 2},
      {"31 bytes", many.substr(0, 31), 0},
      {"empty", "", 0},
  };
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  // All cases go through one table, the two full ones first. The short files then follow 10000
  // loaded records, and anything left of those would show in the zero checks.
  for (const Case& c : cases) {
    folder.Write("Koukan49.ktb", c.bytes);
    // Selecting 49 again reads the file anew although the number is unchanged.
    table.SetPatan(49);
    EXPECT_EQ(table.GetKikakuSu(), c.count) << c.what;
    if (c.count > 0) {
      EXPECT_EQ(table.Record(c.count - 1).D, 100 + c.count - 1) << c.what;
    }
    // Nothing of a partial record or an earlier pattern stays behind the entries.
    if (c.count < CPipeKikaku::kMaxKikaku) {
      // For 31 bytes the whole D of record 0, 100, is in the file and still must not appear in
      // slot 0. For 70 bytes the 6 bytes left over belong to D of the third record, slot 2.
      EXPECT_EQ(table.Record(c.count).D, 0.0) << c.what;
      EXPECT_EQ(table.Record(CPipeKikaku::kMaxKikaku - 1).D, 0.0) << c.what;
    }
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PipeKikakuTest, FailedOpenEmptiesTheTableAndCountsAsReadOnlyAfterAnOpen) {
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  table.SetPatan(1);  // no file yet, none opened before
  EXPECT_EQ(table.GetKikakuSu(), -1);
  Load({Pipe(165.2, 4.5), Pipe(216.3, 5.8)});
  table.SetPatan(1);  // missing again, now after an open
  // The same missing file gave -1 above and gives 0 here. The difference is the pattern 0 file
  // that Load opened in between on the same object, so the order of the steps matters.
  EXPECT_EQ(table.GetKikakuSu(), 0);
  EXPECT_EQ(table.Record(0).D, 0.0);
  // The number is taken over even though its file could not be opened.
  EXPECT_EQ(table.GetPatan(), 1);
}

TEST_F(PipeKikakuTest, RecordsAreTakenAsTheyStand) {
  // No rounding, sorting or duplicate test on loading.
  Load({Pipe(216.3, 5.8), Pipe(165.24, 4.5), Pipe(216.3, 5.8)});
  EXPECT_EQ(table.Record(0).D, 216.3);
  EXPECT_EQ(table.Record(1).D, 165.24);
  EXPECT_EQ(table.GetCount(), 3);
}

TEST_F(PipeKikakuTest, FindSizeTakesTheLastExactMatchFindKikakuTheFirstSame) {
  Load({Pipe(165.2, 4.5, 1, 0), Pipe(216.3, 5.8), Pipe(165.2, 4.5, 0, 1), Pipe(165.204, 4.5)});
  // FindSize gives an index from 0, FindKikaku a number from 1, and both give -1 for no match.
  // 165.2 x 4.5 stands at index 0 and 2, so this gives 2 and FindKikaku gives 1.
  EXPECT_EQ(table.FindSize(165.2, 4.5), 2);
  EXPECT_EQ(table.FindSize(165.204, 4.5), 3);
  EXPECT_EQ(table.FindSize(165.2, 4.50001), -1);  // exact, no rounding
  EXPECT_EQ(table.FindKikaku(Pipe(165.2, 4.5)), 1);
  // 165.204 has an exact entry at index 3, but at a hundredth it equals 165.2, and the search from
  // the front stops at number 1.
  EXPECT_EQ(table.FindKikaku(Pipe(165.204, 4.5)), 1);
  EXPECT_EQ(table.FindKikaku(Pipe(216.3, 5.8)), 2);
  EXPECT_EQ(table.FindKikaku(Pipe(318.5, 6)), -1);
  EXPECT_TRUE(table.IsKikakuExist(Pipe(216.3, 5.8)));
  EXPECT_FALSE(table.IsKikakuExist(Pipe(216.3, 6.0)));
  auto empty = std::make_unique<CPipeKikaku>();
  EXPECT_EQ(empty->FindSize(0, 0), -1);  // the cleared slots are no entries
}

TEST(PipeSameKikakuTest, ComparesDAndTAtAHundredthAndNotTheFlags) {
  const PipeRecord base = Pipe(165.2, 4.5, 1, 1, 0, 0);
  struct Case {
    PipeRecord other;
    bool same;
  } cases[] = {
      {Pipe(165.204, 4.5), true},
      {Pipe(165.2, 4.504), true},
      {Pipe(165.2, 4.5, 0, 0, 1, 1), true},  // other grades: still the same size
      {Pipe(165.21, 4.5), false},
      {Pipe(165.2, 4.51), false},
      {Pipe(165.195, 4.5), true},  // rounds to 165.20
      {Pipe(std::nan(""), 4.5), false},
  };
  // A NaN diameter makes the pair differ, so a damaged record is not taken for a duplicate of
  // base.
  for (const Case& c : cases)
    EXPECT_EQ(CPipeKikaku::IsSameKikaku(base, c.other), c.same) << c.other.D << " " << c.other.t;
}

TEST_F(PipeKikakuTest, SortsByDThenT) {
  Load({Pipe(318.5, 6), Pipe(165.2, 5.0), Pipe(216.3, 5.8), Pipe(165.2, 4.5)});
  // The free slots have D = 0. Sorted along with the entries they would move to the front and push
  // 165.2 away from index 0.
  table.SortKikaku();
  const double expected[][2] = {{165.2, 4.5}, {165.2, 5.0}, {216.3, 5.8}, {318.5, 6}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(table.Record(i).D, expected[i][0]) << i;
    EXPECT_EQ(table.Record(i).t, expected[i][1]) << i;
  }
  EXPECT_EQ(table.Record(4).D, 0.0);  // only the entries are sorted
}

TEST_F(PipeKikakuTest, SortingSurvivesNaNFromADamagedFile) {
  // A plain < is false both ways against NaN, which breaks the strict weak order that std::sort
  // needs and makes its behaviour undefined. The order therefore has to give NaN a fixed place,
  // here behind the numbers.
  const double nan = std::nan("");
  std::initializer_list<PipeRecord> damaged = {Pipe(nan, 1), Pipe(300, nan), Pipe(300, 6), Pipe(nan, nan),
                                               Pipe(100, 5), Pipe(-nan, 2), Pipe(200, 5)};
  Load(damaged);
  table.SortKikaku();
  EXPECT_EQ(table.Record(0).D, 100);
  EXPECT_EQ(table.Record(1).D, 200);
  // Among the two records with D = 300 the NaN wall goes last too. The three NaN diameters fill 4
  // to 6, and their order among themselves is not checked.
  EXPECT_EQ(table.Record(2).t, 6);
  EXPECT_TRUE(std::isnan(table.Record(3).t));
  for (int i = 4; i < 7; ++i) EXPECT_TRUE(std::isnan(table.Record(i).D)) << i;
}

TEST_F(PipeKikakuTest, AddStopsAtTheCapacityAndSetCopiesTheWholeRecord) {
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  table.SetPatan(0);
  // The last three calls find the table full and change nothing: entry 10000 keeps D = 10099.
  for (int i = 0; i < CPipeKikaku::kMaxKikaku + 3; ++i) table.AddKikaku(Pipe(100 + i, 5));
  EXPECT_EQ(table.GetCount(), CPipeKikaku::kMaxKikaku);
  EXPECT_EQ(table.Record(CPipeKikaku::kMaxKikaku - 1).D, 100 + CPipeKikaku::kMaxKikaku - 1);
  ASSERT_TRUE(table.WritePatan());
  EXPECT_EQ(folder.Read("Koukan0.ktb").size(), 320000u);

  // SetKikaku counts from 1, Record from 0: number 2 is Record(1).
  table.SetKikaku(2, Pipe(1, 2, 3, 4, 5, 6));
  const PipeRecord& r = table.Record(1);
  EXPECT_EQ(r.D, 1);
  EXPECT_EQ(r.t, 2);
  EXPECT_EQ(r.zaisithu400 + r.zaisithu490 + r.zaisithu520 + r.zaisithu570, 3 + 4 + 5 + 6);
  table.SetKikaku(0, Pipe(9, 9));  // outside the storage: nothing
  table.SetKikaku(CPipeKikaku::kMaxKikaku + 1, Pipe(9, 9));
  EXPECT_EQ(table.Record(0).D, 100);
}

TEST(PipeRoundDataTest, RoundsDAndTToATenthAndKeepsTheFlags) {
  // As a double 4.55 lies slightly below the half, yet it must round up to 4.6. Tenths are coarser
  // than the hundredths IsSameKikaku compares, so 165.2 and 165.249 differ before RoundData and
  // are equal after it.
  PipeRecord r = Pipe(165.249, 4.55, 2, 0, -3, 1);
  CPipeKikaku::RoundData(r);
  EXPECT_EQ(r.D, 165.2);
  EXPECT_EQ(r.t, 4.6);  // halves away from zero
  EXPECT_EQ(r.zaisithu400, 2);
  EXPECT_EQ(r.zaisithu520, -3);
  EXPECT_EQ(r.zaisithu570, 1);
}

TEST_F(PipeKikakuTest, GetKikakuDataCodesComeAfterTheirMessage) {
  Load({Pipe(165.2, 4.5)});
  PipeRecord out = Pipe(7, 7, 7, 7, 7, 7);
  // With one entry loaded just number 1 is valid; 0, 2 and -1 are the neighbours and a negative.
  for (int no : {0, 2, -1}) {
    Answer(IDOK);
    table.GetKikakuData(no, &out);
    EXPECT_EQ(out.D, -5.0) << no;
    EXPECT_EQ(out.t, -5.0) << no;
    // The OR of the four flags is 0 only if all of them are.
    EXPECT_EQ(out.zaisithu400 | out.zaisithu490 | out.zaisithu520 | out.zaisithu570, 0) << no;
  }
  ExpectBoxTexts({kBadNumber, kBadNumber, kBadNumber});

  auto fresh = std::make_unique<CPipeKikaku>();
  Answer(IDOK);
  fresh->GetKikakuData(1, &out);  // no folder, empty table: the number is bad first
  EXPECT_EQ(out.D, -5.0);
  ExpectBoxTexts({kBadNumber});

  // A good number without a folder, then without a pattern.
  fresh->AddKikaku(Pipe(165.2, 4.5));
  Answer(IDOK);
  fresh->GetKikakuData(1, &out);
  EXPECT_EQ(out.D, -3.0);
  EXPECT_EQ(out.t, -3.0);
  // SetPath keeps the record added before: the next call passes the number test and reports the
  // missing pattern, -4, not -5.
  ASSERT_EQ(fresh->SetPath(folder.path().c_str()), TRUE);
  Answer(IDOK);
  fresh->GetKikakuData(1, &out);
  EXPECT_EQ(out.D, -4.0);
  EXPECT_EQ(out.zaisithu400, 0);
  ExpectBoxTexts({kFolderNotSet, kPatternNotSet});
}

TEST_F(PipeKikakuTest, ClearZeroesEveryEntry) {
  Load({Pipe(165.2, 4.5, 1, 1, 1, 1)});
  table.ClearKikakuAll();
  EXPECT_EQ(table.GetCount(), 0);
  const PipeRecord zero{};
  EXPECT_EQ(std::memcmp(&table.Record(0), &zero, sizeof zero), 0);
}

TEST_F(PipeKikakuTest, TheFrameworkReaderIsNotUsed) {
  FILE* f = std::tmpfile();
  std::fwrite(PipeBytes({Pipe(1, 1)}).data(), 32, 1, f);
  // The write left the position at 32. From 0, a read of the record would move it, so ftell still
  // giving 0 shows that nothing was consumed.
  std::rewind(f);
  EXPECT_FALSE(table.ReadKikaku(0, f));
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);
}

}  // namespace
