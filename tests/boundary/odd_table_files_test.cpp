// Files that are not what they seem, through the real H-section, pipe and
// PC-steel libraries: a FIFO, a folder or a socket in a table file's place
// never makes a call wait; a file that could not be read is reported and
// never saved over; another program's change of a file is asked about, a
// rewrite in place too; a save through a symbolic link keeps the link; a
// save never replaces anything but a regular file the user may write, and
// says why.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "odd_files.h"
#include "sample_tables_test.h"
#include "uikit/file_store.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/scripted_backend.h"
#include "uikit/window.h"
#include "uikit/wnd.h"
#include "unprivileged.h"

namespace {

namespace script = uikit::script;
using odd_files::Kind;
using odd_files::Standing;
using odd_files::StandingAt;
using Strings = std::vector<std::string>;

constexpr UINT kNamesDialog = 6000;
constexpr int kNamesList = 6003;
constexpr UINT kNameEditor = 6011;
constexpr int kNameEdit = 6009;

// One library's editor, as far as these tests drive it.
struct Library {
  const char* name;
  const char* pattern0;   // the sample pattern with entries
  const char* nameFile;
  const char* firstName;  // the sample name of pattern 0
  UINT mainDialog;
  int grid, deleteButton, renameButton, importButton, exportButton;  // 0: none
  // What makes an empty table modified: an import of csvLine, or an add.
  const char* csvLine;
  std::function<std::vector<uikit::ScriptStep>()> addEntry;
};

std::vector<uikit::ScriptStep> AddStrand() {
  constexpr UINT kEntryDialog = 6600;
  return {script::Click(6610).In(6606),         script::Type(6612, "ZZ999").In(kEntryDialog),
          script::Type(6614, "1.5").In(kEntryDialog), script::Type(6615, "100").In(kEntryDialog),
          script::Type(6616, "100").In(kEntryDialog), script::Enter().In(kEntryDialog)};
}

const Library kLibraries[] = {
    {"hbeamtab", "Hkou0.ktb", "HName.ktb", "JIS G 3192 H形鋼", 5011, 5010, 5015, 5017, 5012, 5008,
     "200,100,200,100,5.5,8,8,26.67,20.9,1810,134,8.23,2.24,181,26.7\r\n", nullptr},
    {"pipetab", "Koukan0.ktb", "KouName.ktb", nullptr, 1000, 1002, 1008, 1011, 1009, 1010, "165.2,4.5,1,0,1,0\r\n",
     nullptr},
    {"strandtab", "PCKou0.ktb", "pckoname.ktb", nullptr, 6606, 6607, 6613, 6608, 0, 0, nullptr, AddStrand},
};

std::string Unreadable(const std::string& path, const char* reason) {
  return path + "を読み込めませんでした。\n" + reason;
}
const char kNotRegular[] = "通常のファイルではありません";
std::string NotOverwritten(const std::string& path) { return path + "は読み込めなかったため、上書きしませんでした。"; }
std::string SaveFailed(const std::string& path, const char* reason) {
  return path + "を保存できませんでした。\n" + reason;
}
const char kReadOnly[] = "読み取り専用のファイルです";
std::string Changed(const std::string& path) {
  return path + "は読み込んだ後に他のプログラムによって変更されています。\nその変更を上書きしますか？";
}
const char kDeleteQuestion[] = "選択行を削除します。よろしいですか？";

class OddTableFilesTest : public SampleTablesTest, public ::testing::WithParamInterface<Library> {
 protected:
  OddTableFilesTest() : SampleTablesTest(GetParam().name) {}
  void SetUp() override {
    SampleTablesTest::SetUp();
    if (HasFatalFailure()) return;
    EditorDisp = Export<tablelib_EditorDisp_fn>("EditorDisp");
  }
  // A fresh library: no folder, no pattern, no pattern file read yet.
  void Reload() {
    lib.reset();
    lib = std::make_unique<LoadedLibrary>(GetParam().name);
    SetPath = Export<tablelib_SetPath_fn>("SetPath");
    SetPatan = Export<tablelib_SetPatan_fn>("SetPatan");
    GetPatanName = Export<tablelib_GetPatanName_fn>("GetPatanName");
    GetKikakuSu = Export<tablelib_GetKikakuSu_fn>("GetKikakuSu");
    EditorDisp = Export<tablelib_EditorDisp_fn>("EditorDisp");
  }
  void Answers(std::initializer_list<int> answers) {
    for (int answer : answers) Answer(answer);
  }
  Strings BoxTexts() const {
    Strings texts;
    for (const auto& box : Boxes()) texts.push_back(Readable(box.text));
    return texts;
  }
  static Strings Readables(const Strings& texts) {
    Strings readable;
    for (const auto& text : texts) readable.push_back(Readable(text));
    return readable;
  }
  long GridRows(CDialog& main) const {
    uikit::Window* grid = main.m_hWnd->FindChild(GetParam().grid);
    return grid && grid->grid() ? grid->grid()->model().rowCount() : -1;
  }
  // Steps that make the pattern in the editor modified: row 1 deleted.
  std::vector<uikit::ScriptStep> DeleteRow1() {
    Answer(IDYES);
    return {script::ClickCell(GetParam().grid, 1, 1).In(GetParam().mainDialog),
            script::Click(GetParam().deleteButton).In(GetParam().mainDialog)};
  }
  // Steps that make an empty pattern modified.
  std::vector<uikit::ScriptStep> AddOneEntry() {
    const Library& l = GetParam();
    if (l.addEntry) return l.addEntry();
    folder.Write("one.csv", l.csvLine);
    ui.QueueFile(folder.File("one.csv"));
    return {script::Click(l.importButton).In(l.mainDialog)};
  }
  void Queue(const std::vector<uikit::ScriptStep>& steps) {
    for (const auto& step : steps) ui.Queue(step);
  }
  std::string File(const char* name) const { return folder.File(name); }
  // The question of Cancel on a modified pattern 0.
  std::string AskSave() {
    return std::string(GetParam().firstName ? GetParam().firstName : GetPatanName(0)) +
           "のファイルが変更されています。保存しますか？";
  }
  // 保存終了 after a change fails with the box given; the editor stays open on
  // the change, and Cancel with No ends it.
  void QueueFailingOk(long rows, std::function<void()> meanwhile) {
    const Library& l = GetParam();
    Queue(DeleteRow1());
    Answers({IDOK, IDNO});
    ui.Queue({script::Inspect([meanwhile](CDialog&) { meanwhile(); }), script::Click(IDOK).In(l.mainDialog),
              script::Inspect([this, rows](CDialog& main) {
                EXPECT_EQ(main.m_hWnd->id(), int(GetParam().mainDialog)) << "the editor stays open";
                EXPECT_EQ(GridRows(main), rows - 1) << "with the change";
              }),
              script::Click(IDCANCEL).In(l.mainDialog)});
  }

  tablelib_EditorDisp_fn EditorDisp{};
};

INSTANTIATE_TEST_SUITE_P(Libraries, OddTableFilesTest, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<Library>& info) { return std::string(info.param.name); });

// A FIFO, a folder or a socket as the pattern file: SetPatan returns at
// once; a folder counts as a missing file (no message, -1 until a pattern
// file has been read), the others as files that cannot be read.
TEST_P(OddTableFilesTest, NothingInThePatternFilesPlaceMakesSetPatanWait) {
  const Library& l = GetParam();
  for (Kind kind : odd_files::All()) {
    SCOPED_TRACE(odd_files::Name(kind));
    ui.Reset();
    Reload();
    odd_files::Make(kind, File(l.pattern0));
    ASSERT_EQ(SetPath(folder.path().c_str()), 1);
    if (kind != Kind::Folder) Answer(IDOK);
    odd_files::WithinTimeLimit("SetPatan", [&] { SetPatan(0); });
    EXPECT_EQ(GetKikakuSu(), -1) << "no pattern file was read";
    if (kind == Kind::Folder) {
      EXPECT_EQ(BoxTexts(), Strings{});
    } else {
      EXPECT_EQ(BoxTexts(), Readables({Unreadable(File(l.pattern0), kNotRegular)}));
      EXPECT_EQ(Boxes().at(0).style, UINT(MB_OK | MB_ICONSTOP));
      EXPECT_EQ(Boxes().at(0).caption, l.name) << "a box of the class library";
    }
    odd_files::Remove(File(l.pattern0));
  }
}

// The same in the name file's place: SetPath returns at once. A FIFO or a
// socket is reported and leaves the default names (SetPath still TRUE); a
// folder is no name file, as ever.
TEST_P(OddTableFilesTest, NothingInTheNameFilesPlaceMakesSetPathWait) {
  const Library& l = GetParam();
  for (Kind kind : odd_files::All()) {
    SCOPED_TRACE(odd_files::Name(kind));
    ui.Reset();
    Reload();
    odd_files::Make(kind, File(l.nameFile));
    Answer(IDOK);
    BOOL result = FALSE;
    odd_files::WithinTimeLimit("SetPath", [&] { result = SetPath(folder.path().c_str()); });
    if (kind == Kind::Folder) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(BoxTexts(), Readables({File(l.nameFile) + "が見つかりません"}));
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(BoxTexts(), Readables({Unreadable(File(l.nameFile), kNotRegular)}));
      EXPECT_STREQ(GetPatanName(0), "ﾊﾟﾀｰﾝA");
    }
    odd_files::Remove(File(l.nameFile));
  }
}

// The CSV import of such a file reports it at once and changes nothing.
TEST_P(OddTableFilesTest, NothingInTheCsvFilesPlaceMakesTheImportWait) {
  const Library& l = GetParam();
  if (l.importButton == 0) GTEST_SKIP() << "no CSV import";
  OpenSamples();
  const long rows = GetKikakuSu();
  for (Kind kind : odd_files::All()) {
    SCOPED_TRACE(odd_files::Name(kind));
    ui.Reset();
    const std::string csv = File("pattern0.csv");
    odd_files::Make(kind, csv);
    ui.QueueFile(csv);
    Answer(IDOK);
    ui.Queue({script::Click(l.importButton).In(l.mainDialog),
              script::Inspect([&](CDialog& main) { EXPECT_EQ(GridRows(main), rows); }),
              script::Click(IDCANCEL).In(l.mainDialog)});
    int saved = -1;
    odd_files::WithinTimeLimit("the import", [&] { saved = EditorDisp(); });
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(BoxTexts(), Readables({Unreadable(csv, kind == Kind::Folder ? "フォルダです" : kNotRegular)}));
    EXPECT_EQ(GetKikakuSu(), rows);
    odd_files::Remove(csv);
  }
}

// A pattern file that could not be read opens as an empty table; what the
// user then adds is never saved over it: OK refuses (the editor stays open
// with the change, no save is reported), and so does Yes on Cancel.
TEST_P(OddTableFilesTest, AnUnreadablePatternFileIsNeverSavedOver) {
  const Library& l = GetParam();
  odd_files::Make(Kind::Fifo, File(l.pattern0));
  ASSERT_EQ(SetPath(folder.path().c_str()), 1);
  Answer(IDOK);
  SetPatan(0);
  const std::string unreadable = Unreadable(File(l.pattern0), kNotRegular);
  Queue(AddOneEntry());
  Answers({IDOK, IDYES, IDOK, IDNO, IDOK});
  ui.Queue({script::Click(IDOK).In(l.mainDialog),
            script::Inspect([&](CDialog& main) {
              EXPECT_EQ(main.m_hWnd->id(), int(l.mainDialog)) << "the editor stays open";
              EXPECT_EQ(GridRows(main), 1) << "with the user's entry";
            }),
            script::Click(IDCANCEL).In(l.mainDialog), script::Click(IDCANCEL).In(l.mainDialog)});
  EXPECT_EQ(EditorDisp(), 0) << "no save";
  const std::string ask = std::string(l.firstName ? l.firstName : GetPatanName(0)) +
                          "のファイルが変更されています。保存しますか？";
  EXPECT_EQ(BoxTexts(), Readables({unreadable, NotOverwritten(File(l.pattern0)), ask, NotOverwritten(File(l.pattern0)),
                                   ask, unreadable}));
  struct stat info;
  ASSERT_EQ(::lstat(File(l.pattern0).c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is still there";
}

// A name file that could not be read: the rename dialog's OK keeps the new
// name in memory and ends with OK, but does not write the file, and says so.
TEST_P(OddTableFilesTest, AnUnreadableNameFileIsNeverSavedOver) {
  const Library& l = GetParam();
  odd_files::Make(Kind::Fifo, File(l.nameFile));
  Answer(IDOK);
  ASSERT_EQ(SetPath(folder.path().c_str()), 1);
  SetPatan(0);
  Answer(IDOK);
  ui.Queue({script::Click(l.renameButton).In(l.mainDialog), script::DoubleClickItem(kNamesList, 1).In(kNamesDialog),
            script::Type(kNameEdit, "特注").In(kNameEditor), script::Enter().In(kNameEditor),
            script::Click(IDOK).In(kNamesDialog), script::Click(IDCANCEL).In(l.mainDialog)});
  EXPECT_EQ(EditorDisp(), 0);
  EXPECT_EQ(BoxTexts(), Readables({Unreadable(File(l.nameFile), kNotRegular), NotOverwritten(File(l.nameFile))}));
  ASSERT_FALSE(ui.Dialogs().empty());
  EXPECT_STREQ(GetPatanName(1), "特注") << "kept in memory";
  struct stat info;
  ASSERT_EQ(::lstat(File(l.nameFile).c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Two editors on one folder: another program saved the pattern while this
// editor had it open. The save asks; No keeps the other program's file and
// is a failed save (the editor stays open); Yes overwrites it.
TEST_P(OddTableFilesTest, AnotherProgramsSaveIsNeverUndoneSilently) {
  const Library& l = GetParam();
  OpenSamples();
  const long rows = GetKikakuSu();
  const std::string path = File(l.pattern0);
  const std::string original = ReadFileBytes(path);
  const std::string others = original.substr(0, original.size() / long(rows));  // one entry
  Queue(DeleteRow1());
  Answers({IDNO, IDYES});
  ui.Queue({script::Inspect([&](CDialog&) { ASSERT_TRUE(uikit::ReplaceFileContents(path.c_str(), others.data(),
                                                                                     others.size())); }),
            script::Click(IDOK).In(l.mainDialog),
            script::Inspect([&](CDialog& main) {
              EXPECT_EQ(main.m_hWnd->id(), int(l.mainDialog)) << "No: the editor stays open";
              EXPECT_EQ(GridRows(main), rows - 1);
              EXPECT_TRUE(ReadFileBytes(path) == others) << "the other program's save stays";
            }),
            script::Click(IDOK).In(l.mainDialog)});
  EXPECT_EQ(EditorDisp(), 1);
  EXPECT_EQ(BoxTexts(), Readables({kDeleteQuestion, Changed(path), Changed(path)}));
  EXPECT_EQ(Boxes().at(1).style, UINT(MB_YESNO | MB_ICONEXCLAMATION));
  EXPECT_EQ(GetKikakuSu(), rows - 1) << "Yes wrote this editor's table";
  EXPECT_EQ(TemporaryFilesIn(folder.path()), Strings{});
}

// The same for the name file: No keeps the other program's names on disk and
// the renamed ones in memory.
TEST_P(OddTableFilesTest, AnotherProgramsNamesAreNeverUndoneSilently) {
  const Library& l = GetParam();
  OpenSamples();
  const std::string path = File(l.nameFile);
  const std::string others = "他の名前\r\n";
  Answer(IDNO);
  ui.Queue({script::Inspect([&](CDialog&) { WriteFileBytes(path, others); }),
            script::Click(l.renameButton).In(l.mainDialog), script::DoubleClickItem(kNamesList, 1).In(kNamesDialog),
            script::Type(kNameEdit, "特注").In(kNameEditor), script::Enter().In(kNameEditor),
            script::Click(IDOK).In(kNamesDialog), script::Click(IDCANCEL).In(l.mainDialog)});
  EXPECT_EQ(EditorDisp(), 0);
  EXPECT_EQ(BoxTexts(), Readables({Changed(path)}));
  EXPECT_EQ(ReadFileBytes(path), others);
  EXPECT_STREQ(GetPatanName(1), "特注");
}

// A pattern file that is a symbolic link: the save writes the file it points
// to, and the link stays.
TEST_P(OddTableFilesTest, ASaveThroughALinkKeepsTheLink) {
  const Library& l = GetParam();
  const std::string real = folder.path() + "real/";
  std::filesystem::create_directory(real);
  std::filesystem::rename(File(l.pattern0), real + l.pattern0);
  ASSERT_EQ(::symlink((std::string("real/") + l.pattern0).c_str(), File(l.pattern0).c_str()), 0);
  OpenSamples();
  const long rows = GetKikakuSu();
  ASSERT_GT(rows, 1);
  const std::size_t record = std::filesystem::file_size(real + l.pattern0) / std::size_t(rows);
  Queue(DeleteRow1());
  ui.Queue(script::Click(IDOK).In(l.mainDialog));
  EXPECT_EQ(EditorDisp(), 1);
  EXPECT_EQ(GetKikakuSu(), rows - 1);
  struct stat info;
  ASSERT_EQ(::lstat(File(l.pattern0).c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays";
  EXPECT_EQ(std::filesystem::file_size(real + l.pattern0), record * std::size_t(rows - 1))
      << "the file it points to holds the saved table";
  EXPECT_EQ(TemporaryFilesIn(folder.path()), Strings{});
  EXPECT_EQ(TemporaryFilesIn(real), Strings{});
}

// A device, a FIFO, a socket or a folder put in the pattern file's place (or
// at the end of its link) after the editor read it: 保存終了 leaves it as it
// is, at once, says why, and the editor stays open on the change.
TEST_P(OddTableFilesTest, APatternSaveReplacesNothingButARegularFile) {
  const Library& l = GetParam();
  const std::string real = folder.path() + "real/";
  std::filesystem::create_directory(real);
  const std::string path = File(l.pattern0);
  const std::string sample = ReadFileBytes(path);
  for (bool through_link : {false, true}) {
    const std::string target = through_link ? real + l.pattern0 : path;
    if (through_link) {
      ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    }
    for (Kind kind : odd_files::AllHere()) {
      SCOPED_TRACE(std::string(odd_files::Name(kind)) + (through_link ? " through a link" : ""));
      ui.Reset();
      WriteFileBytes(target, sample);
      OpenSamples();
      const long rows = GetKikakuSu();
      Standing made;
      QueueFailingOk(rows, [&] {
        odd_files::Make(kind, target);
        made = StandingAt(target);
      });
      // Back in the entry point the pattern is read again: what is no file is reported.
      if (kind != Kind::Folder) Answer(IDOK);
      int saved = -1;
      odd_files::WithinTimeLimit("the editor", [&] { saved = EditorDisp(); });
      EXPECT_EQ(saved, 0);
      Strings expected = Readables({kDeleteQuestion, SaveFailed(path, kNotRegular), AskSave()});
      if (kind != Kind::Folder) expected.push_back(Readable(Unreadable(path, kNotRegular)));
      EXPECT_EQ(BoxTexts(), expected);
      EXPECT_TRUE(StandingAt(target) == made) << "still the same " << odd_files::Name(kind);
      EXPECT_EQ(TemporaryFilesIn(folder.path()), Strings{});
      EXPECT_EQ(TemporaryFilesIn(real), Strings{});
      odd_files::Remove(target);
    }
    ::unlink(path.c_str());
  }
}

// The same at a CSV export's path, chosen in its file dialog or reached
// through a link: nothing is waited on, nothing replaced, the reason said.
TEST_P(OddTableFilesTest, AnExportReplacesNothingButARegularFile) {
  const Library& l = GetParam();
  if (l.exportButton == 0) GTEST_SKIP() << "no CSV export";
  OpenSamples();
  for (bool through_link : {false, true}) {
    for (Kind kind : odd_files::AllHere()) {
      SCOPED_TRACE(std::string(odd_files::Name(kind)) + (through_link ? " through a link" : ""));
      ui.Reset();
      const std::string target = File("odd.csv");
      const std::string chosen = through_link ? File("link.csv") : target;
      odd_files::Make(kind, target);
      if (through_link) {
        ASSERT_EQ(::symlink("odd.csv", chosen.c_str()), 0);
      }
      const Standing made = StandingAt(target);
      ui.QueueFile(chosen);
      Answer(IDOK);
      ui.Queue({script::Click(l.exportButton).In(l.mainDialog), script::Click(IDCANCEL).In(l.mainDialog)});
      int saved = -1;
      odd_files::WithinTimeLimit("the export", [&] { saved = EditorDisp(); });
      EXPECT_EQ(saved, 0);
      EXPECT_EQ(BoxTexts(), Readables({SaveFailed(chosen, kNotRegular)}));
      EXPECT_TRUE(StandingAt(target) == made) << "still the same " << odd_files::Name(kind);
      EXPECT_EQ(TemporaryFilesIn(folder.path()), Strings{});
      ::unlink(chosen.c_str());
      odd_files::Remove(target);
    }
  }
}

// A pattern file and a name file of mode 0444, the way an engineer marks a
// checked table: neither 保存終了 nor the name dialog's OK replaces them,
// also as root; the editor stays open on the change, the names stay changed
// in memory, and the boxes say why.
TEST_P(OddTableFilesTest, AReadOnlyTableIsNeverReplaced) {
  const Library& l = GetParam();
  const std::string pattern = File(l.pattern0);
  const std::string names = File(l.nameFile);
  ASSERT_EQ(::chmod(pattern.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(names.c_str(), 0444), 0);
  const std::string pattern_bytes = ReadFileBytes(pattern);
  const std::string name_bytes = ReadFileBytes(names);
  OpenSamples();
  const long rows = GetKikakuSu();
  QueueFailingOk(rows, [] {});
  EXPECT_EQ(EditorDisp(), 0);
  EXPECT_EQ(BoxTexts(), Readables({kDeleteQuestion, SaveFailed(pattern, kReadOnly), AskSave()}));
  EXPECT_TRUE(ReadFileBytes(pattern) == pattern_bytes) << "byte for byte";

  ui.Reset();
  Answer(IDOK);
  ui.Queue({script::Click(l.renameButton).In(l.mainDialog), script::DoubleClickItem(kNamesList, 1).In(kNamesDialog),
            script::Type(kNameEdit, "特注").In(kNameEditor), script::Enter().In(kNameEditor),
            script::Click(IDOK).In(kNamesDialog), script::Click(IDCANCEL).In(l.mainDialog)});
  EXPECT_EQ(EditorDisp(), 0);
  EXPECT_EQ(BoxTexts(), Readables({SaveFailed(names, kReadOnly)}));
  EXPECT_STREQ(GetPatanName(1), "特注") << "kept in memory";
  EXPECT_EQ(ReadFileBytes(names), name_bytes);
  struct stat info;
  ASSERT_EQ(::stat(pattern.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0444u);
  EXPECT_EQ(TemporaryFilesIn(folder.path()), Strings{});
}

// As a user without privileges (root gives them up in a child), a pattern
// file of another user that this one may read but not write: 保存終了 is
// refused as read-only, and the file stays byte for byte.
TEST_P(OddTableFilesTest, AsAnotherUserATableItMayNotWriteIsNeverReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make a file of another user and then give root up";
  const Library& l = GetParam();
  const std::string pattern = File(l.pattern0);
  const std::string bytes = ReadFileBytes(pattern);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(pattern.c_str(), 0644), 0);
  const int result = unprivileged::Run([&] {
    OpenSamples();
    QueueFailingOk(GetKikakuSu(), [] {});
    const int saved = EditorDisp();
    const bool said = BoxTexts() == Readables({kDeleteQuestion, SaveFailed(pattern, kReadOnly), AskSave()});
    return saved == 0 && said ? 0 : 1;
  });
  if (result == unprivileged::kCannotDrop) GTEST_SKIP() << "root could not give up its privileges here";
  EXPECT_EQ(result, 0) << "the save was not refused as read-only, or the boxes differ";
  EXPECT_TRUE(ReadFileBytes(pattern) == bytes);
  EXPECT_EQ(TemporaryFilesIn(folder.path()), Strings{});
}

// Another process rewrites the pattern file in place, same size, between the
// editor's read and its 保存終了: the save asks, every time. Two saves of the
// names in a row in one editor ask nothing.
TEST_P(OddTableFilesTest, ARewriteInPlaceIsAskedAboutEveryTime) {
  const Library& l = GetParam();
  const std::string path = File(l.pattern0);
  OpenSamples();
  const long rows = GetKikakuSu();
  const std::string bytes = ReadFileBytes(path);
  constexpr int kRuns = 100;
  int asked = 0;
  for (int run = 0; run < kRuns; ++run) {
    ui.Reset();
    SetPatan(0);
    Queue(DeleteRow1());
    Answers({IDNO, IDNO});
    ui.Queue({script::Inspect([&](CDialog&) { ASSERT_TRUE(odd_files::RewriteInPlace(path, bytes)); }),
              script::Click(IDOK).In(l.mainDialog), script::Click(IDCANCEL).In(l.mainDialog)});
    EXPECT_EQ(EditorDisp(), 0);
    if (BoxTexts() == Readables({kDeleteQuestion, Changed(path), AskSave()})) ++asked;
  }
  EXPECT_EQ(asked, kRuns) << "a rewrite in place went unnoticed";
  EXPECT_EQ(GetKikakuSu(), rows);

  ui.Reset();
  const std::string names = File(l.nameFile);
  ui.Queue({script::Click(l.renameButton).In(l.mainDialog), script::DoubleClickItem(kNamesList, 1).In(kNamesDialog),
            script::Type(kNameEdit, "一回目").In(kNameEditor), script::Enter().In(kNameEditor),
            script::Click(IDOK).In(kNamesDialog), script::Click(l.renameButton).In(l.mainDialog),
            script::DoubleClickItem(kNamesList, 1).In(kNamesDialog), script::Type(kNameEdit, "二回目").In(kNameEditor),
            script::Enter().In(kNameEditor), script::Click(IDOK).In(kNamesDialog),
            script::Click(IDCANCEL).In(l.mainDialog)});
  EXPECT_EQ(EditorDisp(), 0);
  EXPECT_EQ(BoxTexts(), Strings{}) << "two saves in a row ask nothing";
  EXPECT_STREQ(GetPatanName(1), "二回目");
  EXPECT_NE(ReadFileBytes(names).find("二回目"), std::string::npos);
}

}  // namespace
