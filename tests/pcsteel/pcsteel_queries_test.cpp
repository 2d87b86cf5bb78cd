// The PC-steel queries by entry number (0-based) and their codes.
#include "pcsteel_fixture.h"

namespace {

class PCSteelQueriesTest : public PCSteelTableTest {
 protected:
  void LoadThree() {
    Load({Entry("7本より 9.3mm", 51.6, 88800, 75500), Entry("7本より 12.7mm", 98.7, 183000, 156000),
          Entry("19本より 28.6mm", 532.4, 949000, 807000)});
  }
};

TEST_F(PCSteelQueriesTest, AnswerTheFieldsOfEntryIndex0) {
  LoadThree();
  EXPECT_EQ(table.GetA(0), 51.6);
  EXPECT_EQ(table.GetTus(1), 183000.0);
  EXPECT_EQ(table.GetTys(2), 807000.0);
  EXPECT_EQ(table.GetA(2), 532.4);
  EXPECT_STREQ(table.GetYobina(2), "19本より 28.6mm");
  EXPECT_EQ(table.GetYobina(2), table.Record(2).yobina);  // the entry itself, not a copy
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PCSteelQueriesTest, BadNumbersGiveMinusFiveAfterTheirMessage) {
  LoadThree();
  for (int index0 : {3, -1}) {
    Answer(IDOK);
    EXPECT_EQ(table.GetA(index0), -5.0) << index0;
    Answer(IDOK);
    EXPECT_EQ(table.GetTus(index0), -5.0) << index0;
    Answer(IDOK);
    EXPECT_EQ(table.GetTys(index0), -5.0) << index0;
    Answer(IDOK);
    EXPECT_STREQ(table.GetYobina(index0), "-5") << index0;
  }
  ASSERT_EQ(Boxes().size(), 8u);
  ExpectBox(0, kBadNumber, "確認", MB_OK | MB_ICONQUESTION);
}

TEST_F(PCSteelQueriesTest, EmptyTablesHaveNoGoodNumber) {
  CStrandKikaku fresh;  // freshly made: no folder, no entries
  Answer(IDOK);
  EXPECT_EQ(fresh.GetA(0), -5.0);
  Answer(IDOK);
  EXPECT_STREQ(fresh.GetYobina(0), "-5");
  ExpectBoxTexts({kBadNumber, kBadNumber});

  Load({});  // an empty pattern file
  Answer(IDOK);
  EXPECT_EQ(table.GetA(0), -5.0);
  table.SetPatan(4);  // a pattern whose file is missing
  Answer(IDOK);
  EXPECT_EQ(table.GetTys(0), -5.0);
  ExpectBoxTexts({kBadNumber, kBadNumber});
}

TEST_F(PCSteelQueriesTest, WithoutAFolderTheCodeIsMinusThree) {
  LoadThree();
  Answer(IDOK);
  EXPECT_EQ(table.SetPath((folder.path() + "gone/").c_str()), FALSE);
  ui.ClearLog();
  Answer(IDOK);
  EXPECT_EQ(table.GetTus(0), -3.0);
  Answer(IDOK);
  EXPECT_STREQ(table.GetYobina(0), "-3");
  ExpectBoxTexts({kFolderNotSet, kFolderNotSet});
}

TEST_F(PCSteelQueriesTest, ReturnedNamesFollowTheTable) {
  LoadThree();
  const char* name = table.GetYobina(1);
  folder.Write("PCKou7.ktb", Bytes(Entry("φ13", 132.7, 143316, 123411)) + Bytes(Entry("φ17", 227, 245160, 211110)));
  table.SetPatan(7);
  EXPECT_STREQ(name, "φ17");  // the same place now holds the other pattern's entry

  Answer(IDOK);
  const char* code = table.GetYobina(5);
  EXPECT_STREQ(code, "-5");
  EXPECT_STREQ(table.GetYobina(0), "φ13");
  Answer(IDOK);
  table.GetYobina(-1);
  EXPECT_STREQ(code, "-5");  // one static buffer, rewritten by every failing call
  ui.ClearLog();
}

}  // namespace
