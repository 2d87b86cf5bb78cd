// The H-section records: the file form, the exchange form, order and storing.
#include <cmath>
#include <cstring>

#include "hbeam_fixture.h"

namespace {

using HBeamKikakuTest = HBeamTableTest;

// A record takes 116 bytes: a 12-byte name field, which is a length byte and up to 11 characters,
// then 13 doubles of 8 bytes. The nominal H and B are stored just as that text.
TEST_F(HBeamKikakuTest, FileRecordIsLengthPrefixedAndRoundTrips) {
  Load({Section(200, 100, 5.5, 8, 8)});
  const std::string file = folder.Read("Hkou0.ktb");
  ASSERT_EQ(file.size(), 116u);
  EXPECT_EQ(file[0], 8);  // "200", 0x81 0x7E, "100"
  EXPECT_EQ(file.substr(1, 8), "200\x81\x7E" "100");
  // H starts at offset 12, which is not a multiple of 8, so its bytes are copied out rather than
  // read through a double pointer.
  double H;
  std::memcpy(&H, file.data() + 12, sizeof H);
  EXPECT_EQ(H, 200.0);
  EXPECT_STREQ(table.Record(0).yobina, "200×100");

  // GetKikakuData counts entries from 1, Record from 0. The nominal 200 and 100 are parsed back
  // from the name text.
  HBeamData out;
  table.GetKikakuData(1, &out);
  EXPECT_EQ(out.yobinaH, 200);
  EXPECT_EQ(out.yobinaB, 100);
  EXPECT_EQ(out.t1, 5.5);
  EXPECT_EQ(out.A, 26.67);
  EXPECT_EQ(out.Zy, 26.8);
}

// A record as a damaged or foreign file may hold it.
std::string RawRecord(const std::string& name_field, double H) {
  // Bytes not given stay zero, so the remaining twelve doubles read as 0. A name longer than 12
  // bytes is cut to keep it out of H.
  std::string r(116, '\0');
  std::memcpy(r.data(), name_field.data(), std::min<std::size_t>(12, name_field.size()));
  std::memcpy(r.data() + 12, &H, sizeof H);
  return r;
}

TEST_F(HBeamKikakuTest, NominalTextsFromFiles) {
  // Without a × the nominal H is 0 and B is read from the second byte on: "125" gives 25, and "0"
  // has nothing left and gives 0. A length byte of 0xFF is held to the 11 characters the field
  // has. With a ×, the number after it ends at the first character that is not a digit, so
  // "999xxx" gives 999.
  struct Case {
    std::string field;
    const char* text;
    double yobinaH, yobinaB;
  } cases[] = {
      {std::string("\x01" "0", 2), "0", 0, 0},                  // no ×: nothing before, from the 2nd byte on
      {std::string("\x03" "125", 4), "125", 0, 25},
      {std::string("\xFF" "123456789012", 12), "12345678901", 0, 2345678901.0},  // length cut to the field
      {std::string("\x0B" "999\x81\x7E" "999xxx", 12), "999×999xxx", 999, 999},
  };
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  for (const Case& c : cases) {
    folder.Write("Hkou1.ktb", RawRecord(c.field, 100));
    // Selecting the pattern that is already selected reads its file again, which lets one file
    // name serve every case.
    table.SetPatan(1);
    ASSERT_EQ(table.GetKikakuSu(), 1);
    EXPECT_STREQ(table.Record(0).yobina, c.text);
    HBeamData out;
    table.GetKikakuData(1, &out);
    EXPECT_EQ(out.yobinaH, c.yobinaH) << c.text;
    EXPECT_EQ(out.yobinaB, c.yobinaB) << c.text;
  }
}

TEST_F(HBeamKikakuTest, BadNumbersFillEveryFieldAfterTheirMessage) {
  Load({Section(200, 100, 5.5, 8, 8)});
  // With one entry loaded, 0 and 2 lie just outside the valid range of 1 to 1.
  for (int no : {0, 2, -1}) {
    Answer(IDOK);
    HBeamData out;
    table.GetKikakuData(no, &out);
    for (double v : {out.yobinaH, out.H, out.A, out.Zy}) EXPECT_EQ(v, -5.0) << no;
  }
  ExpectBoxTexts({"レコード番号が不正です", "レコード番号が不正です", "レコード番号が不正です"});

  CHBeamKikaku fresh;  // no folder, empty table: every number is bad
  Answer(IDOK);
  HBeamData out;
  fresh.GetKikakuData(1, &out);
  EXPECT_EQ(out.Zy, -5.0);
  ExpectBoxTexts({"レコード番号が不正です"});
}

// A size counts as the same by H, r, t1 and t2. For the thicknesses, 6.5004 rounds to 6.500 and
// matches 6.5, while 6.501 stays different. The CSV import skips a line by the same rule.
TEST_F(HBeamKikakuTest, SameSectionComparesHAndRExactlyAndThicknessesRounded) {
  const HBeamData base = Section(200, 100, 6.5, 8, 8);
  struct Case {
    HBeamData other;
    bool same;
  } cases[] = {
      {Section(200, 150, 6.5, 8, 8), true},           // B takes no part
      {Section(200, 100, 6.5, 8, 8, 250, 125), true},  // nor the nominal size
      {Section(200, 100, 6.5004, 8, 8), true},        // t1 at 0.001
      {Section(200, 100, 6.5, 8.0004, 8), true},
      {Section(200, 100, 6.501, 8, 8), false},
      {Section(200.0001, 100, 6.5, 8, 8), false},     // H exactly
      {Section(200, 100, 6.5, 8, 9), false},
  };
  for (const Case& c : cases) EXPECT_EQ(CHBeamKikaku::IsSameKikaku(base, c.other), c.same) << c.other.H << " " << c.other.t1;
}

TEST_F(HBeamKikakuTest, SortsByHThenBAndFindsTheSameSection) {
  Load({Section(300, 150, 6.5, 9, 13), Section(200, 200, 8, 12, 13), Section(200, 100, 5.5, 8, 8)});
  EXPECT_STREQ(table.Record(0).yobina, "200×100");
  EXPECT_STREQ(table.Record(1).yobina, "200×200");
  EXPECT_STREQ(table.Record(2).yobina, "300×150");
  // The result counts from 1, so 2 is Record(1); -1 means not found. The searched B of 999 matches
  // the entry with B = 200 because B is not compared.
  EXPECT_EQ(table.FindKikaku(Section(200, 999, 8, 12, 13)), 2);
  EXPECT_TRUE(table.IsKikakuExist(Section(300, 150, 6.5, 9, 13)));
  EXPECT_EQ(table.FindKikaku(Section(400, 200, 8, 13, 13)), -1);
  CHBeamKikaku empty;
  EXPECT_EQ(empty.FindKikaku(Section(200, 100, 5.5, 8, 8)), -1);
}

// Record fields are packed: the tests read them as values (+), never bind a reference.
TEST_F(HBeamKikakuTest, SortingSurvivesNaNFromADamagedFile) {
  // Every comparison with NaN is false, so a plain "less than" on H would break the ordering a
  // sort relies on. The order has to place NaN explicitly: 100, 200 and 300 come first, the two
  // NaN records last.
  std::string file;
  for (double H : {std::nan(""), 300.0, std::nan(""), 100.0, 200.0}) file += RawRecord("\x01" "0", H);
  folder.Write("Hkou0.ktb", file);
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  table.SetPatan(0);
  table.SortKikaku();
  EXPECT_EQ(+table.Record(0).H, 100.0);
  EXPECT_EQ(+table.Record(2).H, 300.0);
  EXPECT_TRUE(std::isnan(+table.Record(4).H));
}

TEST_F(HBeamKikakuTest, SetKikakuTruncatesTheNominalParts) {
  HBeamData d = Section(250, 125, 6, 9, 8, 250.9, 125);
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  table.SetPatan(0);
  table.AddKikaku(d);
  EXPECT_STREQ(table.Record(0).yobina, "250×125");
  // 1e300 is outside the range of int, where a plain conversion is undefined. The name has to stay
  // within 11 characters to leave room for its terminator.
  d.yobinaH = 1e300;  // saturates; the text still fits the field
  table.SetKikaku(1, d);
  EXPECT_LT(std::strlen(table.Record(0).yobina), 12u);
}

TEST_F(HBeamKikakuTest, AddStopsAtTheCapacity) {
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  table.SetPatan(0);
  // The last five additions find the table full and are dropped; the file then holds the 100
  // entries that fit.
  for (int i = 0; i < 105; ++i) table.AddKikaku(Section(100 + i, 100, 6, 8, 8));
  EXPECT_EQ(table.GetCount(), 100);
  ASSERT_TRUE(table.WritePatan());
  EXPECT_EQ(folder.Read("Hkou0.ktb").size(), 100u * 116u);
}

TEST_F(HBeamKikakuTest, LoadsAtMostAHundredRecords) {
  std::string file;
  for (int i = 0; i < 250; ++i) file += RawRecord("\x01" "0", 100 + i);
  folder.Write("Hkou0.ktb", file);
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  table.SetPatan(0);
  EXPECT_EQ(table.GetKikakuSu(), 100);
  // 8 × 116 = 928 bytes make whole records; the 72 bytes after them are too few for a ninth and
  // are ignored.
  folder.Write("Hkou0.ktb", file.substr(0, 1000));  // 8 records and 72 bytes
  table.SetPatan(0);
  EXPECT_EQ(table.GetKikakuSu(), 8);
}

// Clearing covers all 100 slots, not just the loaded one, so the last slot is checked too. The
// cleared name is the text "0", not an empty one.
TEST_F(HBeamKikakuTest, ClearResetsEveryEntry) {
  Load({Section(200, 100, 5.5, 8, 8)});
  table.ClearKikakuAll();
  EXPECT_STREQ(table.Record(0).yobina, "0");
  EXPECT_EQ(+table.Record(0).A, 0.0);
  EXPECT_EQ(+table.Record(99).H, 0.0);
}

// H, B and r go to whole numbers, the thicknesses to 0.1 and A to 0.01; the other values here keep
// three significant digits, so 1812.3 becomes 1810. Halves go up by their decimal value: 5.55 is
// held in binary slightly below that, yet has to give 5.6.
TEST(HBeamRoundDataTest, RoundsEachFieldToItsDigits) {
  HBeamData d{};
  d.yobinaH = 200.4, d.yobinaB = 99.6;
  d.H = 199.5, d.B = 99.4, d.r = 7.5, d.t1 = 5.55, d.t2 = 8.04;
  d.A = 26.6666, d.W = 20.94, d.Ix = 1812.3, d.Iy = 134.46, d.ix = 8.245, d.iy = 2.2449, d.Zx = 181.5, d.Zy = 26.84;
  CHBeamKikaku::RoundData(&d);
  EXPECT_EQ(d.yobinaH, 200.4);  // the nominal parts are the import's business
  EXPECT_EQ(d.yobinaB, 99.6);
  EXPECT_EQ(d.H, 200);
  EXPECT_EQ(d.B, 99);
  EXPECT_EQ(d.r, 8);
  EXPECT_EQ(d.t1, 5.6);
  EXPECT_EQ(d.t2, 8.0);
  EXPECT_EQ(d.A, 26.67);
  EXPECT_EQ(d.W, 20.9);
  EXPECT_EQ(d.Ix, 1810);
  EXPECT_EQ(d.Iy, 134);
  EXPECT_EQ(d.ix, 8.25);
  EXPECT_EQ(d.iy, 2.24);
  EXPECT_EQ(d.Zx, 182);
  EXPECT_EQ(d.Zy, 26.8);
}

}  // namespace
