// What the two allowable-stress tables share: every row always there, whole
// records read up to the row count, GetKyoyou's codes, saving every row.
#include <climits>
#include <string>
#include <vector>

#include "allow_fixture.h"

namespace {

// Typed tests that run one set of checks on both the concrete and the steel table, with AllowKind
// supplying sample rows, cleared rows and the fields as doubles. A test usually writes pattern
// files to a temporary folder, opens it with SetPath, chooses a pattern with SetPatan and compares
// the rows read or the bytes written. That order matters, because GetKyoyou gives a different code
// at each stage. A test that provokes a message box queues its answer first.
const std::string kFolderNotSet =
    "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : 未設定";
const std::string kPatternNotSet = "パターンがセットされていません ";
const std::string kBadNumber = "レコード番号が不正です";

using Kinds = ::testing::Types<CConcAllowKikaku, CSteelAllowKikaku>;
TYPED_TEST_SUITE(AllowTableTest, Kinds);

// Neither SetPath nor SetPatan has run here. A cleared concrete row is not all zeros: it keeps its
// design strength, so row 0 reads 15 and then five zeros.
TYPED_TEST(AllowTableTest, AFreshTableHoldsEveryRowCleared) {
  using K = typename TestFixture::K;
  EXPECT_EQ(this->table.GetCount(), this->kRows);
  for (int i = 0; i < this->kRows; ++i) EXPECT_EQ(this->RowFields(i), K::Fields(K::Cleared(i))) << i;
  EXPECT_TRUE(this->Boxes().empty());
}

TYPED_TEST(AllowTableTest, ReadsWholeRecordsUpToTheRowCountAndCountsEveryRow) {
  using K = typename TestFixture::K;
  const int rows = this->kRows;
  const int record = int(sizeof(typename TestFixture::Record));
  struct Case {
    const char* what;
    int records;      // whole records in the file
    // With 48-byte concrete records, "two rows and a cut record" makes a file of 2 * 48 + 47 = 143
    // bytes, and the 47 bytes must not show in row 2.
    int tail_bytes;   // bytes of the next sample record behind them
    int from_file;    // rows expected from the file
  } cases[] = {
      {"empty file", 0, 0, 0},
      {"two rows", 2, 0, 2},
      {"two rows and a cut record", 2, record - 1, 2},
      {"a cut first record", 0, record / 2, 0},
      {"every row", rows, 0, rows},
      {"more records than rows", rows + 3, 5, rows},
  };
  this->Open(this->table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A full pattern first, so that rows left from it would show.
    this->WriteSamples(0, 50, rows);
    this->table.SetPatan(0);
    // The tail is the start of the record that would come next, so a cut record taken over in part
    // would put nonzero values in a row expected to be cleared.
    const std::string next = Bytes(std::vector<typename K::Record>{K::Sample(c.records)});
    this->WriteSamples(1, 0, c.records, next.substr(0, std::size_t(c.tail_bytes)));
    this->table.SetPatan(1);
    EXPECT_EQ(this->table.GetCount(), rows);
    EXPECT_EQ(this->table.GetKikakuSu(), rows);
    // The count stays at the full row number whatever the file held, so only the contents tell
    // file rows from cleared ones.
    for (int i = 0; i < rows; ++i) {
      const auto expected = i < c.from_file ? K::Sample(i) : K::Cleared(i);
      EXPECT_EQ(this->RowFields(i), K::Fields(expected)) << "row " << i;
    }
  }
  EXPECT_TRUE(this->Boxes().empty());
}

TYPED_TEST(AllowTableTest, AMissingPatternFileGivesClearedRowsWithoutAMessage) {
  using K = typename TestFixture::K;
  this->Open(this->table);
  this->WriteSamples(0, 0, this->kRows);
  this->table.SetPatan(0);
  // Pattern 0 filled every row just before, so a switch that kept the old rows when the file is
  // missing would fail below.
  this->table.SetPatan(2);  // no file
  typename K::Record out;
  for (int i = 0; i < this->kRows; ++i) {
    this->table.GetKyoyou(i, &out);
    EXPECT_EQ(K::Fields(out), K::Fields(K::Cleared(i))) << i;
  }
  EXPECT_TRUE(this->Boxes().empty());
}

TYPED_TEST(AllowTableTest, GetKyoyouWritesItsCodeIntoEveryFieldAfterItsMessage) {
  using K = typename TestFixture::K;
  using Kind = TypeParam;
  // The states build on each other: nothing set, SetPath only, SetPath and SetPatan.
  enum State { kFresh, kFolderOnly, kPattern };
  const int rows = this->kRows;
  struct Case {
    State state;
    int index0;
    int code;
    std::string box;
  } cases[] = {
      {kFresh, 0, -3, kFolderNotSet},
      {kFresh, rows, -5, kBadNumber},  // the index first, also without a folder
      {kFresh, -1, -5, kBadNumber},
      {kFolderOnly, 0, -4, kPatternNotSet},
      {kFolderOnly, rows - 1, -4, kPatternNotSet},
      {kFolderOnly, rows, -5, kBadNumber},
      {kPattern, -1, -5, kBadNumber},
      {kPattern, rows, -5, kBadNumber},
      {kPattern, INT_MIN, -5, kBadNumber},
      {kPattern, INT_MAX, -5, kBadNumber},
  };
  this->WriteSamples(0, 0, rows);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "state " << c.state << ", row " << c.index0);
    // Each case takes a new table, since a folder or pattern set by an earlier case would change
    // the code expected.
    Kind t;
    if (c.state != kFresh) this->Open(t);
    if (c.state == kPattern) t.SetPatan(0);
    this->Answer(IDOK);
    // Sample values go in first, so a field that GetKyoyou leaves alone differs from the code.
    typename K::Record out = K::Sample(7);
    t.GetKyoyou(c.index0, &out);
    // A concrete record on a fresh table comes back as six times -3, a steel one as four times -3.
    EXPECT_EQ(K::Fields(out), std::vector<double>(K::Fields(out).size(), double(c.code)));
    this->ExpectBox(0, c.box, "確認", MB_OK | MB_ICONQUESTION);
    this->ExpectBoxTexts({c.box});
  }
}

TYPED_TEST(AllowTableTest, SavingWritesEveryRowByteForByte) {
  using K = typename TestFixture::K;
  using Record = typename TestFixture::Record;
  const int rows = this->kRows;
  this->Open(this->table);
  // The file starts with two records only; saving must lengthen it to the full row count, 11 for
  // concrete and 4 for steel.
  this->WriteSamples(0, 0, 2);
  this->table.SetPatan(0);
  ASSERT_TRUE(this->table.WritePatan());
  std::vector<Record> expected{K::Sample(0), K::Sample(1)};
  for (int i = 2; i < rows; ++i) expected.push_back(K::Cleared(i));
  EXPECT_EQ(this->folder.Read(this->DataFile(0)), Bytes(expected));

  // A pattern with nothing entered still writes every row.
  this->table.SetPatan(3);
  // Pattern 3 has no file yet, so this save has to create it from cleared rows.
  ASSERT_TRUE(this->table.WritePatan());
  std::vector<Record> cleared;
  for (int i = 0; i < rows; ++i) cleared.push_back(K::Cleared(i));
  EXPECT_EQ(this->folder.Read(this->DataFile(3)).size(), std::size_t(rows) * sizeof(Record));
  EXPECT_EQ(this->folder.Read(this->DataFile(3)), Bytes(cleared));
}

TYPED_TEST(AllowTableTest, SetKikakuStoresARowInPlaceAndNothingOutsideTheRows) {
  using K = typename TestFixture::K;
  const int rows = this->kRows;
  this->Open(this->table);
  this->table.SetPatan(0);
  const auto row1 = K::Sample(1);
  this->table.SetKikaku(1, &row1);
  const auto stray = K::Sample(5);
  // The indexes just before and just after the rows are tried along with a huge one; the loop
  // below finds any row the stray values reached.
  for (int i : {-1, rows, INT_MAX}) this->table.SetKikaku(i, &stray);
  typename K::Record out;
  this->table.GetKyoyou(1, &out);
  EXPECT_EQ(K::Fields(out), K::Fields(row1));
  for (int i = 0; i < rows; ++i) {
    if (i == 1) continue;
    EXPECT_EQ(this->RowFields(i), K::Fields(K::Cleared(i))) << i;
  }
  EXPECT_EQ(this->table.GetCount(), rows);
}

TYPED_TEST(AllowTableTest, NamesItsFilesAsItsKindSays) {
  using K = typename TestFixture::K;
  TempFolder bare;  // no name file
  TypeParam t;
  this->Answer(IDOK);
  // A folder without the name file is refused, and the same object must still open a good folder
  // afterwards.
  EXPECT_EQ(t.SetPath(bare.path().c_str()), FALSE);
  this->ExpectBoxTexts({bare.path() + K::kNameFile + "が見つかりません"});

  this->Open(t);
  EXPECT_STREQ(t.GetPatanName(0), "first");
  // The name file has one line, so pattern 9 falls back to a built-in name ending in the tenth
  // letter.
  EXPECT_STREQ(t.GetPatanName(9), "ﾊﾟﾀｰﾝJ");
  this->Answer(IDOK);
  // Index 10 is past the last pattern: the code comes back as text, along with the message for a
  // bad number.
  EXPECT_STREQ(t.GetPatanName(10), "-5");
  this->ExpectBoxTexts({kBadNumber});
  char name[kPathBufferSize];
  ASSERT_TRUE(t.MakePatanPath(name, 9));
  EXPECT_EQ(name, this->folder.path() + this->DataFile(9));
}

}  // namespace
