// The pattern names: defaults, the name file as text-mode readers see it, saving.
#include <sys/stat.h>

#include "pattran_list.h"
#include "scripted_ui.h"
#include "temp_folder.h"
#include "uikit/file_store.h"

namespace {

// Keeps one folder per test; each load writes N.ktb anew and reads it with a list of its own.
class PattranListTest : public ScriptedUiTest {
 protected:
  // Returns exactly `count` names, with defaults where the file has no line. The list is new on
  // each call, so nothing carries over from an earlier file.
  std::vector<std::string> LoadNames(const std::string& file, int count = 10) {
    folder.Write("N.ktb", file);
    CPattranList list(count, nullptr);
    list.Load(folder.path().c_str(), "N.ktb");
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(list.GetName(i).GetString());
    return names;
  }
  TempFolder folder;
};

// Indexes 0 to 25 give A to Z; from 26 on the number is the index minus 25, so 49 gives 24.
TEST(DefaultPatternNameTest, LettersThenNumbers) {
  struct Case {
    int i;
    const char* name;
  } cases[] = {{0, "ﾊﾟﾀｰﾝA"}, {3, "ﾊﾟﾀｰﾝD"}, {25, "ﾊﾟﾀｰﾝZ"}, {26, "ﾊﾟﾀｰﾝ1"}, {30, "ﾊﾟﾀｰﾝ5"}, {49, "ﾊﾟﾀｰﾝ24"}};
  for (const Case& c : cases) EXPECT_EQ(DefaultPatternName(c.i), c.name) << c.i;
}

TEST_F(PattranListTest, MissingLinesKeepTheirDefaults) {
  auto names = LoadNames("JIS G 3192 H形鋼\nsecond\nthird\n");
  EXPECT_EQ(names[0], "JIS G 3192 H形鋼");
  EXPECT_EQ(names[2], "third");
  EXPECT_EQ(names[3], "ﾊﾟﾀｰﾝD");
  EXPECT_EQ(names[9], "ﾊﾟﾀｰﾝJ");
}

TEST_F(PattranListTest, LineEndsAndEmptyLines) {
  // The line end style must not change the names. The empty third line counts as a name, and the
  // last line counts without a line end; only index 4 and up are defaults.
  EXPECT_EQ(LoadNames("a\r\nb\r\n\r\nd"), LoadNames("a\nb\n\nd"));
  auto names = LoadNames("a\r\nb\r\n\r\nd");
  EXPECT_EQ(names[2], "");
  EXPECT_EQ(names[3], "d");
  EXPECT_EQ(names[4], "ﾊﾟﾀｰﾝE");
}

TEST_F(PattranListTest, LongLinesAreReadIn49BytePieces) {
  // 60 bytes make pieces of 49 and 11, and each piece takes an index. "next", the second line of
  // the file, therefore lands at index 2.
  auto names = LoadNames(std::string(60, 'x') + "\r\nnext\r\n");
  EXPECT_EQ(names[0], std::string(49, 'x'));
  EXPECT_EQ(names[1], std::string(11, 'x'));
  EXPECT_EQ(names[2], "next");
  // A line of exactly 48 bytes and CR LF is one name: the CR LF is one line end.
  names = LoadNames(std::string(48, 'y') + "\r\nz\r\n");
  EXPECT_EQ(names[0], std::string(48, 'y'));
  EXPECT_EQ(names[1], "z");
}

// The line end right after 49 bytes belongs to them: one name, not that name
// and an empty one that would move every later name down.
TEST_F(PattranListTest, ALineOfExactly49BytesIsOneName) {
  for (const char* end : {"\r\n", "\n"}) {
    SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
    const std::string longest(49, 'w');
    auto names = LoadNames(longest + end + "second" + end + "third" + end);
    EXPECT_EQ(names[0], longest);
    EXPECT_EQ(names[1], "second");
    EXPECT_EQ(names[2], "third");
    EXPECT_EQ(names[3], "ﾊﾟﾀｰﾝD");
  }
  // What Save writes of such a name reads back the same.
  folder.Write("N.ktb", std::string(49, 'w') + "\r\nsecond\r\n");
  CPattranList list(10, nullptr);
  list.Load(folder.path().c_str(), "N.ktb");
  ASSERT_TRUE(list.Save());
  CPattranList again(10, nullptr);
  again.Load(folder.path().c_str(), "N.ktb");
  // All ten are compared: Save also wrote the defaults of indexes 2 to 9 as lines, and these must
  // read back the same.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(again.GetName(i), list.GetName(i)) << i;
  EXPECT_EQ(again.GetName(1), "second");
}

TEST_F(PattranListTest, LinesBeyondTheCountAreIgnoredAndHugeFilesAreFine) {
  std::string file;
  for (int i = 0; i < 100; ++i) file += "n" + std::to_string(i) + "\n";
  file += std::string(1 << 20, 'q');
  auto names = LoadNames(file, 3);
  EXPECT_EQ(names, (std::vector<std::string>{"n0", "n1", "n2"}));
  // Index 1 is the second piece of the same endless line, so reading goes on where the first 49
  // bytes ended.
  EXPECT_EQ(LoadNames(std::string(1 << 20, 'q'), 2)[1], std::string(49, 'q'));
}

TEST_F(PattranListTest, NameFileMissingOrNoFolderGiveDefaults) {
  CPattranList list(3, nullptr);
  list.Load(folder.path().c_str(), "none.ktb");
  EXPECT_EQ(list.GetName(0), "ﾊﾟﾀｰﾝA");
  // An empty folder is no error for Load: the names are simply the defaults.
  list.Load("", "N.ktb");
  EXPECT_EQ(list.GetName(2), "ﾊﾟﾀｰﾝC");
  EXPECT_EQ(list.GetName(3), "");  // outside the list
  EXPECT_EQ(list.GetName(-1), "");
}

TEST_F(PattranListTest, SaveWritesCrLfLinesAndKeepsTheModeBits) {
  folder.Write("N.ktb", "old\n");
  ::chmod(folder.File("N.ktb").c_str(), 0640);
  CPattranList list(3, nullptr);
  list.Load(folder.path().c_str(), "N.ktb");
  ASSERT_TRUE(list.Save());
  // The file had one line but the list has three names, and Save writes one line for each,
  // defaults included.
  EXPECT_EQ(folder.Read("N.ktb"), "old\r\nﾊﾟﾀｰﾝB\r\nﾊﾟﾀｰﾝC\r\n");
#if !defined(_WIN32)  // Windows files have no permission bits
  struct stat st;
  ASSERT_EQ(::stat(folder.File("N.ktb").c_str(), &st), 0);
  // The mask removes the file type, which st_mode also holds. The mode was set to 0640 before the
  // save, so a save that put a new file in place without copying the mode would be likely to show
  // here.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
#endif
}

TEST_F(PattranListTest, FailedSaveIsReportedAndTheOldFileStays) {
  folder.Write("N.ktb", "old\n");
  CPattranList list(3, nullptr);
  list.Load(folder.path().c_str(), "N.ktb");
  Answer(IDOK);
  // Armed after Load, so the first operation to fail belongs to Save.
  uikit::file_faults::FailOperation(1, true);
  EXPECT_FALSE(list.Save());
  uikit::file_faults::Clear();
  ExpectBox(0, folder.File("N.ktb") + "を保存できませんでした。\n入出力エラーが発生しました", "", MB_OK);
  // The LF end shows that the file was not rewritten, since Save would give CR LF and three lines.
  EXPECT_EQ(folder.Read("N.ktb"), "old\n");
  EXPECT_EQ(list.GetName(1), "ﾊﾟﾀｰﾝB");
}

}  // namespace
