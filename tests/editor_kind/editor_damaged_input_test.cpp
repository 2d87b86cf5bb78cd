// Damaged input on the editor's reading paths, through the test kind's
// editor: CSV files with huge lines, single bytes and invalid code page 932
// bytes; pattern files opened by a pattern switch; name files shown in the
// pattern combo. Each loads what the rules say or is refused with the
// system's message; the sanitizer build proves that nothing reads or writes
// outside its buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"

namespace script = uikit::script;
using namespace testkind;
using Strings = std::vector<std::string>;

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
// A name line is taken in pieces of this many bytes.
constexpr std::size_t kNamePiece = 49;
// "厚" in code page 932: a lead byte, then a trail byte.
constexpr char kAtsu[] = "\x8C\xFA";
constexpr char kLeadByte = '\x81';
const std::string kAsk = "のファイルが変更されています。保存しますか？";

using editor_view::Expect;

std::string Unreadable(int line) {
  return "読み込めないデータです。\n" + std::to_string(line) + "行目のデータが取り込めませんでした。";
}

Strings Marks(const Records& records) {
  Strings marks;
  for (const TestKindRecord& r : records) marks.push_back(r.mark);
  return marks;
}

std::string Bytes(const Records& records) {
  std::string bytes;
  for (const TestKindRecord& r : records) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  return bytes;
}

// Each file goes into pattern 2 (three plates) and is saved by OK: the
// pattern then holds what the import took, and the grid showed it.
TEST_F(EditorTest, DamagedCsvFilesImportWhatTheRulesTakeOrStopAtTheirLine) {
  const TestKindRecord p{50, 3.2, 1, "P"}, q{60, 4, 2, "Q"};
  const std::string blanks(kMegabyte, ' ');
  std::string plates;
  while (plates.size() < kMegabyte) plates += "50,3.2,1,P,";
  const struct {
    const char* what;
    std::string file;
    Records entries;
    int badLine;  // 0: none
  } cases[] = {
      {"a 1 MB line of one field", std::string(kMegabyte, '5') + "\r\n60,4,2,Q\r\n", {}, 1},
      {"a plate padded to 1 MB with blanks", "50,3.2,1,P" + blanks + "\r\n60,4,2,Q\r\n", {p}, 2},
      {"a 1 MB line of plates", plates + "\r\n", {}, 1},
      {"a 1 MB line after a plate", "60,4,2,Q\r\n" + std::string(kMegabyte, ','), {q}, 2},
      {"a one-byte file of a digit", "5", {}, 1},
      {"a one-byte file of a line feed", "\n", {}, 1},
      {"a one-byte file of a lead byte", std::string(1, kLeadByte), {}, 1},
      {"a lone lead byte at each line end", "60,4,2,Q\x81\r\n50,3.2,1,P\x81",
       {{50, 3.2, 1, "P\x81"}, {60, 4, 2, "Q\x81"}}, 0},
      {"bytes 0x80, 0xA0 and 0xFD to 0xFF in the text", "50,3.2,1,\x80\xA0\xFD\xFE\xFF\r\n",
       {{50, 3.2, 1, "\x80\xA0\xFD\xFE\xFF"}}, 0},
      {"a lead byte whose trail byte is the comma", "60,4,2,Q\r\n50,3.2,1\x81,P\r\n", {q}, 2},
      {"bytes 0x80 and 0xFF in a number", "60,4,2,Q\r\n5\x80,3.2,1,P\r\n50,3.2\xFF,1,P\r\n", {q}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.Reset();
    folder.Write("in.csv", c.file);
    ui.QueueFile(folder.File("in.csv"));
    if (c.badLine) Answer(IDOK);
    const Strings marks = Marks(c.entries);
    ui.Queue({script::Click(kImport),
              Expect([&marks](CDialog& main) { EXPECT_EQ(editor::Column(main, kMarkColumn), marks); }),
              script::Click(IDOK)});
    EXPECT_EQ(editorDisp(), 1);
    EXPECT_EQ(ReadPattern(2), c.entries);
    if (c.badLine) {
      EXPECT_EQ(BoxTexts(), Strings{Unreadable(c.badLine)});
      ExpectBox(0, Unreadable(c.badLine), "ERROR", MB_OK | MB_ICONSTOP, "テスト規格の編集");
    } else {
      EXPECT_TRUE(BoxTexts().empty());
    }
    WritePattern(2, kPattern2);
    setPatan(2);
  }
}

// Pattern 1 has no file until each case writes one; the switch shows what
// the file holds in whole records, up to the capacity, and writes nothing.
TEST_F(EditorTest, DamagedPatternFilesShowTheirWholeRecordsOnASwitch) {
  const Records six = {{10, 1, 1, "a"}, {20, 1, 1, "b"}, {30, 1, 1, "c"},
                       {40, 1, 1, "d"}, {50, 1, 1, "e"}, {60, 1, 1, "f"}};
  const Records two(six.begin(), six.begin() + 2);
  const Records four(six.begin(), six.begin() + kCapacity);
  TestKindRecord unterminated{70, 2, 3, ""};
  std::string(sizeof unterminated.mark, kLeadByte).copy(unterminated.mark, sizeof unterminated.mark);
  const struct {
    const char* what;
    std::string file;
    Strings marks;
  } cases[] = {
      {"an empty file", "", {}},
      {"a one-byte file", std::string(1, kLeadByte), {}},
      {"a partial last record", Bytes(two) + std::string(sizeof(TestKindRecord) / 2, '\xFF'), Marks(two)},
      {"records beyond the capacity", Bytes(six), Marks(four)},
      {"a mark of lead bytes without its terminator", Bytes({unterminated}),
       {std::string(sizeof unterminated.mark - 1, kLeadByte)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.Reset();
    WriteFileBytes(PatternFile(1), c.file);
    ui.Queue({script::Select(kPatternCombo, 1),
              Expect([&c](CDialog& main) { EXPECT_EQ(editor::Column(main, kMarkColumn), c.marks); }),
              script::Click(IDOK)});
    EXPECT_EQ(editorDisp(), 0) << "nothing was modified";
    EXPECT_EQ(ReadFileBytes(PatternFile(1)), c.file);
    EXPECT_TRUE(BoxTexts().empty());
  }
}

// A pattern file that holds more than the table keeps (records behind the
// capacity, a trailing partial record) is never cut without a question:
// every save of it asks, by OK or by Yes to the save question. No is a failed
// save (the file byte-identical, the editor open and still modified); Yes
// writes the whole records the editor holds, and the file, whole now, is
// saved again without a word.
TEST_F(EditorTest, ASaveOverDataTheTableCouldNotKeepAsksFirst) {
  const Records five = {{50, 4.5, 1, "P"}, {60, 4.5, 1, "Q"}, {70, 6, 2, "R"}, {80, 6, 2, "S"}, {90, 9, 3, "T"}};
  const Records two(five.begin(), five.begin() + 2);
  const Records four(five.begin(), five.begin() + kCapacity);
  const std::string kAskNotKept =
      PatternFile(1) + "には読み込めなかったデータがあります。保存すると失われます。保存しますか？";
  const std::string kAskChanged = "薄板" + kAsk;
  const auto stillOpen = Expect([](CDialog& main) {
    EXPECT_EQ(main.m_hWnd->id(), int(kMainDialog)) << "the editor is still open";
    EXPECT_EQ(editor::Column(main, 3)[1], "7") << "with the change";
  });
  const std::vector<uikit::ScriptStep> byOk = {script::Click(IDOK)};
  const std::vector<uikit::ScriptStep> byCancel = {script::Click(IDCANCEL)};
  const struct {
    const char* what;
    std::string file;
    Records kept;
  } files[] = {
      {"capacity + 1 records", Bytes(five), four},
      {"a trailing partial record", Bytes(two) + std::string(sizeof(TestKindRecord) - 1, '\xFF'), two},
  };
  const struct {
    const char* what;
    std::vector<uikit::ScriptStep> save;
    Strings asked;  // before the question about the lost data
  } saves[] = {{"OK", byOk, {}}, {"Cancel, Yes", byCancel, {kAskChanged}}};
  for (const auto& f : files) {
    for (const auto& save : saves) {
      SCOPED_TRACE(std::string(f.what) + ", " + save.what);
      Records changed = f.kept;
      changed[1].grade = 7;

      ui.Reset();
      WriteFileBytes(PatternFile(1), f.file);
      // No, then Cancel and No to the save question: nothing written.
      Queue({{script::Select(kPatternCombo, 1)},
             editor::ChangeGrade(2, "7"),
             save.save,
             {stillOpen},
             {script::Click(IDCANCEL)}});
      for (std::size_t i = 0; i < save.asked.size(); ++i) Answer(IDYES);
      Answers({IDNO, IDNO});
      EXPECT_EQ(editorDisp(), 0);
      Strings boxes = save.asked;
      boxes.push_back(kAskNotKept);
      boxes.push_back(kAskChanged);
      EXPECT_EQ(BoxTexts(), boxes);
      ExpectBox(save.asked.size(), kAskNotKept, "testkindtab", MB_YESNO | MB_ICONEXCLAMATION);
      EXPECT_EQ(ReadFileBytes(PatternFile(1)), f.file) << "byte-identical";
      EXPECT_EQ(TemporaryFilesIn(folder.path()), Strings{});

      ui.Reset();
      // Yes writes; the next save of the file, whole now, asks nothing.
      Queue({{script::Select(kPatternCombo, 1)}, editor::ChangeGrade(2, "7"), save.save});
      for (std::size_t i = 0; i <= save.asked.size(); ++i) Answer(IDYES);
      EXPECT_EQ(editorDisp(), 1);
      boxes = save.asked;
      boxes.push_back(kAskNotKept);
      EXPECT_EQ(BoxTexts(), boxes);
      EXPECT_EQ(ReadPattern(1), changed);
      ui.Reset();
      Queue({{script::Select(kPatternCombo, 1)}, editor::ChangeGrade(2, "8"), {script::Click(IDOK)}});
      EXPECT_EQ(editorDisp(), 1);
      EXPECT_EQ(BoxTexts(), Strings{});
    }
  }
}

// The names of the six patterns as the combo shows them, and the name that
// the save question of pattern 2 then carries.
TEST_F(EditorTest, DamagedNameFilesGiveBoundedNamesInTheCombo) {
  const Strings defaults = {"ﾊﾟﾀｰﾝA", "ﾊﾟﾀｰﾝB", "ﾊﾟﾀｰﾝC", "ﾊﾟﾀｰﾝD", "ﾊﾟﾀｰﾝE", "ﾊﾟﾀｰﾝF"};
  std::string doubleBytes;
  while (doubleBytes.size() < kMegabyte) doubleBytes += kAtsu;
  Strings doubleByteNames;
  for (int i = 0; i < kPatterns; ++i) doubleByteNames.push_back(doubleBytes.substr(i * kNamePiece, kNamePiece));
  const struct {
    const char* what;
    std::string file;
    Strings names;
  } cases[] = {
      {"a 1 MB line", std::string(kMegabyte, 'n') + "\r\n", Strings(kPatterns, std::string(kNamePiece, 'n'))},
      {"a 1 MB line of double-byte characters, cut inside them", doubleBytes, doubleByteNames},
      {"an empty file", "", defaults},
      {"a one-byte file", std::string(1, kLeadByte),
       {std::string(1, kLeadByte), "ﾊﾟﾀｰﾝB", "ﾊﾟﾀｰﾝC", "ﾊﾟﾀｰﾝD", "ﾊﾟﾀｰﾝE", "ﾊﾟﾀｰﾝF"}},
      {"invalid bytes and a NUL", std::string("\x80\xA0\r\n\xFD\xFE\xFF\r\na") + '\0' + "b\r\n",
       {"\x80\xA0", "\xFD\xFE\xFF", "a", "ﾊﾟﾀｰﾝD", "ﾊﾟﾀｰﾝE", "ﾊﾟﾀｰﾝF"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.Reset();
    folder.Write("KName.ktb", c.file);
    Reload();
    SetPath();
    setPatan(2);
    Answer(IDNO);
    Queue({{Expect([&c](CDialog& main) {
                      EXPECT_EQ(editor::Control(main, kPatternCombo).items(), c.names);
                      EXPECT_EQ(editor::Control(main, kPatternCombo).selection(), 2);
                    })},
                    editor::ChangeGrade(1, "9"),
                    {script::Click(IDCANCEL)}});
    EXPECT_EQ(editorDisp(), 0);
    EXPECT_EQ(BoxTexts(), Strings{c.names[2] + kAsk});
    EXPECT_EQ(folder.Read("KName.ktb"), c.file) << "names are read, never written back";
  }
}

}  // namespace
