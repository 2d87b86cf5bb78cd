// The table object: folder, patterns, pattern files, checks and result codes.
#include <filesystem>

#include "scripted_ui.h"
#include "temp_folder.h"
#include "test_kikaku.h"
#include "uikit/file_store.h"

namespace {

const std::string kFolderNotSet =
    "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : 未設定";
const std::string kBadNumber = "レコード番号が不正です";
const std::string kPatternNotSet = "パターンがセットされていません ";

class KikakuBaseTest : public ScriptedUiTest {
 protected:
  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.Write("TName.ktb", "first\r\nsecond\r\n");
  }
  // SetPath and SetPatan that must pass without a box.
  void Open(int pattern) {
    ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
    table.SetPatan(pattern);
    ASSERT_TRUE(Boxes().empty());
  }
  TempFolder folder;
  TestKikaku table;
};

TEST_F(KikakuBaseTest, CountCodesFollowTheState) {
  Answer(IDOK);
  EXPECT_EQ(table.GetKikakuSu(), -3);
  ExpectBox(0, kFolderNotSet, "確認", MB_OK | MB_ICONQUESTION);
  ExpectBoxTexts({kFolderNotSet});

  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  Answer(IDOK);
  EXPECT_EQ(table.GetKikakuSu(), -4);
  ExpectBoxTexts({kPatternNotSet});

  table.SetPatan(1);  // no file yet, and none ever opened
  EXPECT_EQ(table.GetKikakuSu(), -1);
  folder.Write("TData0.ktb", TestRecords(2));
  table.SetPatan(0);
  EXPECT_EQ(table.GetKikakuSu(), 2);
  table.SetPatan(1);  // once a file has opened, a missing one is an empty table
  EXPECT_EQ(table.GetKikakuSu(), 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(KikakuBaseTest, ReadsWholeRecordsUpToTheCapacity) {
  struct Case {
    std::string bytes;
    int loaded;
  } cases[] = {
      {"", 0},
      {"x", 0},
      {TestRecords(3), 3},
      {TestRecords(3) + "partial", 3},  // a trailing partial record is not counted
      {TestRecords(12), TestKikaku::kCapacity},
  };
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  for (const Case& c : cases) {
    folder.Write("TData2.ktb", c.bytes);
    table.SetPatan(2);
    EXPECT_EQ(table.GetKikakuSu(), c.loaded) << c.bytes.size() << " bytes";
  }
  EXPECT_EQ(table.At(4).a, 5.0);
}

TEST_F(KikakuBaseTest, SetPathRefusesBadFolders) {
  const std::string missing_name = folder.path() + "sub/";
  std::filesystem::create_directory(missing_name);
  const std::string no_separator = folder.path().substr(0, folder.path().size() - 1);

  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  // Only the name file is missing: the folder of before stays.
  Answer(IDOK);
  EXPECT_EQ(table.SetPath(missing_name.c_str()), FALSE);
  ExpectBox(0, missing_name + "TName.ktbが見つかりません", "", MB_OK);
  ui.ClearLog();
  EXPECT_EQ(table.GetFolder(), folder.path().c_str());
  // Without the trailing separator the name file is looked for beside the folder.
  Answer(IDOK);
  EXPECT_EQ(table.SetPath(no_separator.c_str()), FALSE);
  ExpectBoxTexts({no_separator + "TName.ktbが見つかりません"});
  EXPECT_EQ(table.GetFolder(), folder.path().c_str());

  // A folder that does not exist unsets the folder.
  for (const char* bad : {static_cast<const char*>(nullptr), "", "/no/such/folder/"}) {
    Answer(IDOK);
    EXPECT_EQ(table.SetPath(bad), FALSE);
    EXPECT_TRUE(table.GetFolder().IsEmpty());
    ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  }
  ExpectBoxTexts({kFolderNotSet, kFolderNotSet,
                  "指定されたフォルダは見つかりませんでした。正しいフォルダをセットして下さい。\n指定されたフォルダ : /no/such/folder/"});
}

TEST_F(KikakuBaseTest, FolderWhoseFileNamesDoNotFitIsRefused) {
  // A real folder nested deep enough that folder + "TData2.ktb" passes 519 bytes.
  std::string deep = folder.path();
  while (deep.size() < kPathBufferSize - 12) {
    deep += std::string(40, 'd') + "/";
    ASSERT_TRUE(std::filesystem::create_directory(deep)) << deep;
  }
  WriteFileBytes(deep + "TName.ktb", "x\n");
  Answer(IDOK);
  EXPECT_EQ(table.SetPath(deep.c_str()), FALSE);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text.find("指定されたフォルダは見つかりませんでした。"), 0u);
  EXPECT_TRUE(table.GetFolder().IsEmpty());
}

TEST_F(KikakuBaseTest, PatternNumberIsCheckedBeforeTheFolder) {
  Answer(IDOK);
  table.SetPatan(3);  // bad number, no folder: only the number is reported
  ExpectBoxTexts({kBadNumber});
  Answer(IDOK);
  table.SetPatan(0);  // good number, no folder
  ExpectBoxTexts({kFolderNotSet});
  EXPECT_EQ(table.GetPatan(), -1);

  struct Case {
    int n;
    const char* name;
    std::vector<std::string> boxes;
  } cases[] = {
      {-1, "-5", {kBadNumber}},
      {3, "-5", {kBadNumber}},
      {0, "-3", {kFolderNotSet}},
  };
  for (const Case& c : cases) {
    Answer(IDOK);
    EXPECT_STREQ(table.GetPatanName(c.n), c.name);
    ExpectBoxTexts(c.boxes);
  }
  Open(0);
  EXPECT_STREQ(table.GetPatanName(1), "second");
  EXPECT_STREQ(table.GetPatanName(2), "ﾊﾟﾀｰﾝC");
}

TEST_F(KikakuBaseTest, RecordChecksGiveTheirCodes) {
  double out = 0;
  Answer(IDOK);
  EXPECT_FALSE(table.CheckKikakuNo(&out, 0, table.GetFolder(), 0));  // empty table: every number is bad
  EXPECT_EQ(out, -5.0);
  ExpectBoxTexts({kBadNumber});
  folder.Write("TData0.ktb", TestRecords(2));
  Open(0);
  struct Case {
    int i;
    CString folder;
    int n;
    bool ok;
    const char* text;
    std::vector<std::string> boxes;
  } cases[] = {
      {0, folder.path().c_str(), 0, true, "-1", {}},
      {1, folder.path().c_str(), 0, true, "-1", {}},
      {2, folder.path().c_str(), 0, false, "-5", {kBadNumber}},
      {-1, folder.path().c_str(), 0, false, "-5", {kBadNumber}},
      {0, folder.path().c_str(), 3, false, "-4", {kPatternNotSet}},
  };
  for (const Case& c : cases) {
    for (std::size_t k = 0; k < c.boxes.size(); ++k) Answer(IDOK);
    char* text = nullptr;
    EXPECT_EQ(table.CheckKikakuNoStr(&text, c.i, c.folder, c.n), c.ok) << c.i;
    EXPECT_STREQ(text, c.text);
    ExpectBoxTexts(c.boxes);
  }
}

TEST_F(KikakuBaseTest, CheckPathPatanReportsTheTableFolderNotTheArgument) {
  Open(0);
  double out = 0;
  Answer(IDOK);
  EXPECT_FALSE(table.CheckPathPatan(&out, "", 0));  // the table has a folder: pattern message
  EXPECT_EQ(out, -4.0);
  ExpectBoxTexts({kPatternNotSet});
  EXPECT_TRUE(table.CheckPathPatan(&out, "x", 2));
  EXPECT_EQ(out, -1.0);
}

TEST_F(KikakuBaseTest, DeleteClosesTheGap) {
  folder.Write("TData0.ktb", TestRecords(3));
  Open(0);
  table.DeleteKikaku(0);
  ASSERT_EQ(table.GetKikakuSu(), 2);
  EXPECT_EQ(table.At(0).a, 2.0);
  EXPECT_EQ(table.At(1).a, 3.0);
  table.DeleteKikaku(1);  // the last one: only the count changes
  EXPECT_EQ(table.GetKikakuSu(), 1);
  EXPECT_EQ(table.At(1).a, 3.0);
  table.DeleteKikaku(5);  // outside: nothing
  EXPECT_EQ(table.GetKikakuSu(), 1);
}

TEST_F(KikakuBaseTest, WritePatanRoundTripsAndAnEmptyTableLeavesAnEmptyFile) {
  folder.Write("TData1.ktb", TestRecords(4));
  Open(1);
  table.DeleteKikaku(0);
  ASSERT_TRUE(table.WritePatan());
  EXPECT_EQ(folder.Read("TData1.ktb"), TestRecords(4).substr(sizeof(TestRecord)));
  table.ClearKikakuAll();
  ASSERT_TRUE(table.WritePatan());
  EXPECT_TRUE(folder.Exists("TData1.ktb"));
  EXPECT_EQ(folder.Read("TData1.ktb"), "");
  table.SetPatan(1);
  EXPECT_EQ(table.GetKikakuSu(), 0);
}

TEST_F(KikakuBaseTest, FailedWriteKeepsTheOldFileAndIsReported) {
  folder.Write("TData0.ktb", TestRecords(3));
  Open(0);
  table.DeleteKikaku(0);
  for (int n = 1;; ++n) {
    Answer(IDOK);
    uikit::file_faults::FailOperation(n);
    bool failed = !table.WritePatan();
    int count = uikit::file_faults::OperationCount();
    uikit::file_faults::Clear();
    if (!failed) {
      ui.Reset();  // the answer for a box that success does not show
      break;
    }
    ASSERT_EQ(Boxes().size(), 1u) << "fault at operation " << n;
    EXPECT_EQ(Readable(Boxes()[0].text),
              Readable(folder.File("TData0.ktb") + "を保存できませんでした。\n入出力エラーが発生しました"));
    ui.ClearLog();
    const std::string now = folder.Read("TData0.ktb");
    // Before the rename the old table is whole; after it (folder sync) the new one is.
    EXPECT_TRUE(now == TestRecords(3) || now == TestRecords(3).substr(sizeof(TestRecord))) << n;
    EXPECT_EQ(table.GetKikakuSu(), 2) << "the records in memory stay";
    ASSERT_LT(n, 20) << "operations: " << count;
  }
  EXPECT_EQ(folder.Read("TData0.ktb"), TestRecords(3).substr(sizeof(TestRecord)));
}

TEST_F(KikakuBaseTest, WritePatanWithoutPatternWritesNothing) {
  ASSERT_EQ(table.SetPath(folder.path().c_str()), TRUE);
  EXPECT_FALSE(table.WritePatan());
  EXPECT_FALSE(folder.Exists("TData0.ktb"));
}

}  // namespace
