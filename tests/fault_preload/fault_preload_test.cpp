// The real H-section, pipe and PC-steel libraries with a fault library of the
// tests preloaded: the Nth call of open, openat, read, write, fsync, rename,
// close, flock or fstat fails (EIO, and ENOSPC where a disk fills), once or
// from then on, N raised until the action no longer reaches it, on every save
// path and every read path. After each run: the old file byte-identical or
// the new one whole, the failure reported with its reason, no temporary file
// left, and a file that could not be read never written over by what the
// user does next. Then the calls interrupted (EINTR) once, which the
// libraries make again, and always, which a read gives up on; and a file
// system without flock, where a save goes on without the lock.
//
// main() runs the tests again under LD_PRELOAD when the fault library is not
// loaded yet, so the test runs the same from CTest and by hand.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "odd_files.h"
#include "scripted_ui.h"
#include "table_editor_fixture.h"
#include "tablelib.h"
#include "temp_folder.h"
#include "uikit/backend.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/scripted_backend.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

namespace {

namespace script = uikit::script;
using Strings = std::vector<std::string>;

// The fault library's controls, found in the process once it is preloaded.
struct Faults {
  void (*arm)(const char* call, int n, int persistent, int error) = nullptr;
  void (*disarm)() = nullptr;
  int (*hits)() = nullptr;
  bool loaded() const { return arm && disarm && hits; }
};
Faults FindFaults() {
  Faults f;
  f.arm = reinterpret_cast<decltype(f.arm)>(dlsym(RTLD_DEFAULT, "fault_arm"));
  f.disarm = reinterpret_cast<decltype(f.disarm)>(dlsym(RTLD_DEFAULT, "fault_disarm"));
  f.hits = reinterpret_cast<decltype(f.hits)>(dlsym(RTLD_DEFAULT, "fault_hits"));
  return f;
}
const Faults g_faults = FindFaults();

constexpr const char* kCalls[] = {"open", "openat", "read", "write", "fsync", "rename", "close", "flock", "fstat"};

struct Library {
  const char* name;
  const char* pattern0;
  const char* nameFile;
  UINT mainDialog;
  int grid, deleteButton, renameButton, importButton, exportButton;  // 0: none
  const char* csvLine;  // one good entry to import; null: added in the entry dialog
  int patterns;
};
const Library kLibraries[] = {
    {"hbeamtab", "Hkou0.ktb", "HName.ktb", 5011, 5010, 5015, 5017, 5012, 5008,
     "200,100,200,100,5.5,8,8,26.67,20.9,1810,134,8.23,2.24,181,26.7\r\n", 10},
    {"pipetab", "Koukan0.ktb", "KouName.ktb", 1000, 1002, 1008, 1011, 1009, 1010, "165.2,4.5,1,0,1,0\r\n", 50},
    {"strandtab", "PCKou0.ktb", "pckoname.ktb", 6606, 6607, 6613, 6608, 0, 0, nullptr, 30},
};

constexpr UINT kNamesDialog = 6000;
constexpr int kNamesList = 6003;
constexpr UINT kNameEditor = 6011;
constexpr int kNameEdit = 6009;

// Answers every box as a careful user does (Yes to deleting, No to saving
// on the way out, OK to every notice), and disarms the fault as soon as the
// dialog under test has ended, so that what follows (the editor's reload of
// its pattern) runs without it.
class FaultUi : public uikit::ScriptedBackend {
 public:
  int ShowMessageBox(const uikit::MessageBoxRequest& box) override {
    const bool question = (box.style & 0xF) == MB_YESNO;
    const bool deleting = box.text.find("削除します") != std::string::npos;
    QueueAnswer(!question ? IDOK : deleting ? IDYES : IDNO);
    return ScriptedBackend::ShowMessageBox(box);
  }
  void RunModal(uikit::Window& dialog) override {
    const UINT id = UINT(dialog.id());
    ScriptedBackend::RunModal(dialog);
    if (id == disarmAfter) g_faults.disarm();
  }
  UINT disarmAfter = 0;
};

struct Fault {
  const char* call;
  int n;
  bool persistent;
  int error;
};

std::string Describe(const Fault& f) {
  return std::string(f.call) + " #" + std::to_string(f.n) + (f.persistent ? " from then on" : " once") + " with " +
         std::strerror(f.error);
}

class FaultPreloadTest : public ::testing::TestWithParam<Library> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_faults.loaded()) << "the fault library is not preloaded";
    ui.SetFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    m_previous = uikit::InstallBackend(&ui);
  }
  void TearDown() override {
    g_faults.disarm();
    uikit::InstallBackend(m_previous);
  }

  // A fresh copy of the samples and a fresh library on it, pattern 0 loaded.
  void Start() {
    g_faults.disarm();
    ui.Reset();
    ui.disarmAfter = 0;
    lib.reset();
    folder = std::make_unique<TempFolder>();
    folder->CopySamples();
    lib = std::make_unique<LoadedLibrary>(GetParam().name);
    SetPath = lib->Get<tablelib_SetPath_fn>("SetPath");
    SetPatan = lib->Get<tablelib_SetPatan_fn>("SetPatan");
    GetPatanName = lib->Get<tablelib_GetPatanName_fn>("GetPatanName");
    GetKikakuSu = lib->Get<tablelib_GetKikakuSu_fn>("GetKikakuSu");
    EditorDisp = lib->Get<tablelib_EditorDisp_fn>("EditorDisp");
  }
  void OpenSamples() {
    ASSERT_EQ(SetPath(folder->path().c_str()), 1);
    SetPatan(0);
  }
  void Arm(const Fault& f) { g_faults.arm(f.call, f.n, f.persistent ? 1 : 0, f.error); }
  std::function<void(CDialog&)> ArmStep(const Fault& f) {
    return [this, f](CDialog&) { Arm(f); };
  }
  Strings BoxTexts() const {
    Strings texts;
    for (const auto& box : ui.Log()) texts.push_back(Readable(box.text));
    return texts;
  }
  bool Shown(const std::string& text) const {
    for (const auto& box : ui.Log())
      if (box.text.find(text) != std::string::npos) return true;
    return false;
  }
  // Every box that holds text names a reason on the line after it.
  bool AllWithReason(const std::string& text) const {
    for (const auto& box : ui.Log()) {
      const std::size_t at = box.text.find(text);
      if (at == std::string::npos) continue;
      const std::size_t after = at + text.size();
      if (box.text.size() < after + 2 || box.text[after] != '\n') return false;
    }
    return true;
  }
  long GridRows(CDialog& main) const {
    uikit::Window* grid = main.m_hWnd->FindChild(GetParam().grid);
    return grid && grid->grid() ? grid->grid()->model().rowCount() : -1;
  }
  std::string File(const char* name) const { return folder->File(name); }
  // What makes the editor's (empty) table modified: one entry imported or added.
  void QueueAddOneEntry() {
    const Library& l = GetParam();
    if (l.csvLine != nullptr) {
      WriteFileBytes(File("one.csv"), l.csvLine);
      ui.QueueFile(File("one.csv"));
      ui.Queue(script::Click(l.importButton).In(l.mainDialog));
      return;
    }
    constexpr UINT kEntryDialog = 6600;
    ui.Queue({script::Click(6610).In(l.mainDialog), script::Type(6612, "ZZ999").In(kEntryDialog),
              script::Type(6614, "1.5").In(kEntryDialog), script::Type(6615, "100").In(kEntryDialog),
              script::Type(6616, "100").In(kEntryDialog), script::Enter().In(kEntryDialog)});
  }
  // The end of a run: nothing left over for the next.
  void Finish() {
    g_faults.disarm();
    EXPECT_EQ(TemporaryFilesIn(folder->path()), Strings{}) << "no temporary file is left";
    ui.Reset();
  }

  // Runs one action for N = 1, 2, ... of every call, fault kind and error,
  // until the action no longer reaches the Nth call; returns the runs that
  // met a fault.
  int Sweep(const std::function<void(const Fault&)>& run) {
    int faulted = 0;
    for (const char* call : kCalls)
      for (bool persistent : {false, true})
        for (int error : {EIO, ENOSPC}) {
          if (error == ENOSPC && std::strcmp(call, "write") != 0 && std::strcmp(call, "fsync") != 0) continue;
          faulted += SweepOf(call, persistent, error, run);
          if (::testing::Test::HasFatalFailure()) return faulted;
        }
    return faulted;
  }
  // The same for one call, fault kind and error.
  int SweepOf(const char* call, bool persistent, int error, const std::function<void(const Fault&)>& run) {
    int faulted = 0;
    for (int n = 1; n < 50; ++n) {
      const Fault fault{call, n, persistent, error};
      SCOPED_TRACE(Describe(fault));
      Start();
      if (::testing::Test::HasFatalFailure()) return faulted;
      run(fault);
      const bool hit = g_faults.hits() > 0;
      Finish();
      if (!hit) break;
      ++faulted;
    }
    return faulted;
  }

  FaultUi ui;
  std::unique_ptr<TempFolder> folder;
  std::unique_ptr<LoadedLibrary> lib;
  tablelib_SetPath_fn SetPath{};
  tablelib_SetPatan_fn SetPatan{};
  tablelib_GetPatanName_fn GetPatanName{};
  tablelib_GetKikakuSu_fn GetKikakuSu{};
  tablelib_EditorDisp_fn EditorDisp{};

 private:
  uikit::Backend* m_previous = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Libraries, FaultPreloadTest, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<Library>& info) { return std::string(info.param.name); });

const char kSaveFailed[] = "を保存できませんでした。";
const char kNotDurable[] = "は保存しましたが、ディスクへの書き込みを確定できませんでした。";
const char kUnreadable[] = "を読み込めませんでした。";
const char kNotOverwritten[] = "は読み込めなかったため、上書きしませんでした。";

// "保存終了" after deleting row 1: the pattern file old or new, whole.
TEST_P(FaultPreloadTest, ThePatternSave) {
  const Library& l = GetParam();
  const int faulted = Sweep([&](const Fault& fault) {
    OpenSamples();
    const long rows = GetKikakuSu();
    const std::string old_bytes = ReadFileBytes(File(l.pattern0));
    const std::size_t record = old_bytes.size() / std::size_t(rows);
    ui.disarmAfter = l.mainDialog;
    ui.Queue({script::ClickCell(l.grid, 1, 1).In(l.mainDialog), script::Click(l.deleteButton).In(l.mainDialog),
              script::Inspect(ArmStep(fault)), script::Click(IDOK).In(l.mainDialog),
              // Reached only when the save failed: the editor is still open.
              script::Inspect([&](CDialog& main) {
                g_faults.disarm();
                EXPECT_EQ(GridRows(main), rows - 1) << "the change is kept";
              }),
              script::Click(IDCANCEL).In(l.mainDialog)});
    const int saved = EditorDisp();
    const std::string now = ReadFileBytes(File(l.pattern0));
    if (saved == 1) {
      EXPECT_EQ(now.size(), record * std::size_t(rows - 1)) << "the new file, whole";
      EXPECT_FALSE(Shown(kSaveFailed));
    } else {
      EXPECT_TRUE(now == old_bytes) << "the old file, byte for byte";
      EXPECT_TRUE(Shown(kSaveFailed)) << "the failure is reported";
      EXPECT_TRUE(AllWithReason(kSaveFailed)) << "with its reason";
      EXPECT_FALSE(Shown(kNotDurable));
    }
  });
  EXPECT_GE(faulted, 8) << "open, write, fsync (two), rename, close, flock and fstat were each failed";
}

// The rename dialog's OK: the name file old or new, whole.
TEST_P(FaultPreloadTest, TheNameSave) {
  const Library& l = GetParam();
  Sweep([&](const Fault& fault) {
    OpenSamples();
    const std::string old_bytes = ReadFileBytes(File(l.nameFile));
    ui.disarmAfter = kNamesDialog;
    ui.Queue({script::Click(l.renameButton).In(l.mainDialog), script::DoubleClickItem(kNamesList, 1).In(kNamesDialog),
              script::Type(kNameEdit, "特注").In(kNameEditor), script::Enter().In(kNameEditor),
              script::Inspect(ArmStep(fault)), script::Click(IDOK).In(kNamesDialog),
              script::Click(IDCANCEL).In(l.mainDialog)});
    EXPECT_EQ(EditorDisp(), 0);
    const std::string now = ReadFileBytes(File(l.nameFile));
    EXPECT_TRUE(AllWithReason(kSaveFailed)) << "a failure names its reason";
    if (Shown(kSaveFailed)) {
      EXPECT_TRUE(now == old_bytes) << "the old file, byte for byte";
    } else {
      std::string expected;
      for (int i = 0; i < l.patterns; ++i) expected += std::string(GetPatanName(i)) + "\r\n";
      EXPECT_EQ(Readable(now), Readable(expected)) << "the new file, whole";
    }
    EXPECT_STREQ(GetPatanName(1), "特注") << "the names stay in memory";
  });
}

// The CSV export over an older export: the file old or new, whole.
TEST_P(FaultPreloadTest, TheCsvExport) {
  const Library& l = GetParam();
  if (l.exportButton == 0) GTEST_SKIP() << "no CSV export";
  Sweep([&](const Fault& fault) {
    OpenSamples();
    const long rows = GetKikakuSu();
    const std::string csv = File("pattern0.csv");
    WriteFileBytes(csv, "old\r\n");
    ui.QueueFile(csv);
    ui.Queue({script::Inspect(ArmStep(fault)), script::Click(l.exportButton).In(l.mainDialog),
              script::Inspect([](CDialog&) { g_faults.disarm(); }), script::Click(IDCANCEL).In(l.mainDialog)});
    EXPECT_EQ(EditorDisp(), 0);
    const std::string now = ReadFileBytes(csv);
    EXPECT_TRUE(AllWithReason(kSaveFailed)) << "a failure names its reason";
    if (Shown(kSaveFailed)) {
      EXPECT_EQ(now, "old\r\n");
    } else {
      long lines = 0;
      for (char c : now) lines += c == '\n';
      EXPECT_EQ(lines, rows) << "the new file, whole";
    }
  });
}

// Reading the pattern file: read whole, or reported and then never saved
// over by the editor's OK.
TEST_P(FaultPreloadTest, ThePatternRead) {
  const Library& l = GetParam();
  int unreadable = 0;
  Sweep([&](const Fault& fault) {
    const std::string old_bytes = ReadFileBytes(File(l.pattern0));
    ASSERT_EQ(SetPath(folder->path().c_str()), 1);
    Arm(fault);
    SetPatan(0);
    g_faults.disarm();
    if (!Shown(kUnreadable)) {
      EXPECT_GT(GetKikakuSu(), 0) << "read whole";
      return;
    }
    ++unreadable;
    EXPECT_EQ(GetKikakuSu(), -1) << "nothing was read";
    // What the user adds to the empty table is never saved over the file:
    // OK refuses, and the editor ends only without saving.
    QueueAddOneEntry();
    ui.Queue({script::Click(IDOK).In(l.mainDialog), script::Click(IDCANCEL).In(l.mainDialog)});
    EXPECT_EQ(EditorDisp(), 0);
    EXPECT_TRUE(Shown(kNotOverwritten));
    EXPECT_TRUE(ReadFileBytes(File(l.pattern0)) == old_bytes);
  });
  EXPECT_GE(unreadable, 2) << "the open and the read were failed";
}

// Reading the name file: read whole, or reported with the default names, and
// the rename dialog's OK never writes them over the file.
TEST_P(FaultPreloadTest, TheNameRead) {
  const Library& l = GetParam();
  int unreadable = 0;
  Sweep([&](const Fault& fault) {
    const std::string old_bytes = ReadFileBytes(File(l.nameFile));
    Arm(fault);
    const BOOL set = SetPath(folder->path().c_str());
    g_faults.disarm();
    ASSERT_EQ(set, 1);
    if (!Shown(kUnreadable)) return;
    ++unreadable;
    EXPECT_STREQ(GetPatanName(0), "ﾊﾟﾀｰﾝA");
    SetPatan(0);
    ui.Queue({script::Click(l.renameButton).In(l.mainDialog), script::Click(IDOK).In(kNamesDialog),
              script::Click(IDCANCEL).In(l.mainDialog)});
    EditorDisp();
    EXPECT_TRUE(Shown(kNotOverwritten));
    EXPECT_TRUE(ReadFileBytes(File(l.nameFile)) == old_bytes);
  });
  EXPECT_GE(unreadable, 2) << "the open and the read were failed";
}

// Reading a CSV file to import: a failure is reported, and the pattern file
// is never written by it.
TEST_P(FaultPreloadTest, TheCsvImport) {
  const Library& l = GetParam();
  if (l.importButton == 0) GTEST_SKIP() << "no CSV import";
  int unreadable = 0;
  Sweep([&](const Fault& fault) {
    OpenSamples();
    const std::string old_bytes = ReadFileBytes(File(l.pattern0));
    const std::string csv = File("in.csv");
    WriteFileBytes(csv, "1,2\r\n");  // unreadable data: the import stops at line 1 when it reads
    ui.QueueFile(csv);
    ui.Queue({script::Inspect(ArmStep(fault)), script::Click(l.importButton).In(l.mainDialog),
              script::Inspect([](CDialog&) { g_faults.disarm(); }), script::Click(IDCANCEL).In(l.mainDialog)});
    EditorDisp();
    if (Shown(kUnreadable)) ++unreadable;
    EXPECT_TRUE(Shown(kUnreadable) || Shown("読み込めないデータです。")) << "the import said what it met";
    EXPECT_TRUE(ReadFileBytes(File(l.pattern0)) == old_bytes);
  });
  EXPECT_GE(unreadable, 2) << "the open and the read were failed";
}

// An interruption (EINTR) of any call, once, is met by calling again: the
// pattern save goes through whichever call it hits, and says nothing.
TEST_P(FaultPreloadTest, AnInterruptedCallIsMadeAgain) {
  const Library& l = GetParam();
  int interrupted = 0;
  for (const char* call : {"open", "fstat", "fsync", "rename", "flock", "write", "read"}) {
    interrupted += SweepOf(call, false, EINTR, [&](const Fault& fault) {
      OpenSamples();
      const long rows = GetKikakuSu();
      const std::size_t record = ReadFileBytes(File(l.pattern0)).size() / std::size_t(rows);
      ui.disarmAfter = l.mainDialog;
      ui.Queue({script::ClickCell(l.grid, 1, 1).In(l.mainDialog), script::Click(l.deleteButton).In(l.mainDialog),
                script::Inspect(ArmStep(fault)), script::Click(IDOK).In(l.mainDialog)});
      EXPECT_EQ(EditorDisp(), 1);
      EXPECT_EQ(ReadFileBytes(File(l.pattern0)).size(), record * std::size_t(rows - 1)) << "the new file, whole";
      EXPECT_EQ(BoxTexts(), Strings{Readable("選択行を削除します。よろしいですか？")});
    });
  }
  EXPECT_GE(interrupted, 6) << "each call was interrupted at least once";
}

// A read that is interrupted every time gives up within its bound: the
// pattern file, the name file and a CSV file are reported unreadable at once,
// never read for ever.
TEST_P(FaultPreloadTest, AReadInterruptedForEverFails) {
  const Library& l = GetParam();
  Start();
  ASSERT_EQ(SetPath(folder->path().c_str()), 1);
  g_faults.arm("read", 1, 1, EINTR);
  odd_files::WithinTimeLimit("SetPatan", [&] { SetPatan(0); });
  g_faults.disarm();
  EXPECT_TRUE(Shown(File(l.pattern0) + kUnreadable)) << "the pattern file";
  EXPECT_EQ(GetKikakuSu(), -1);

  Start();
  g_faults.arm("read", 1, 1, EINTR);
  odd_files::WithinTimeLimit("SetPath", [&] { SetPath(folder->path().c_str()); });
  g_faults.disarm();
  EXPECT_TRUE(Shown(File(l.nameFile) + kUnreadable)) << "the name file";

  if (l.importButton == 0) return;
  Start();
  OpenSamples();
  const long rows = GetKikakuSu();
  WriteFileBytes(File("in.csv"), l.csvLine);
  ui.QueueFile(File("in.csv"));
  ui.Queue({script::Inspect([](CDialog&) { g_faults.arm("read", 1, 1, EINTR); }),
            script::Click(l.importButton).In(l.mainDialog), script::Inspect([](CDialog&) { g_faults.disarm(); }),
            script::Click(IDCANCEL).In(l.mainDialog)});
  odd_files::WithinTimeLimit("the import", [&] { EditorDisp(); });
  EXPECT_TRUE(Shown(File("in.csv") + kUnreadable)) << "the CSV file";
  EXPECT_EQ(GetKikakuSu(), rows) << "the pattern file was never written";
  Finish();
}

// A file system without flock (ENOLCK): the save goes on without the lock,
// and leaves no temporary file, whether flock fails once or every time.
TEST_P(FaultPreloadTest, WithoutFlockTheSaveGoesOn) {
  const Library& l = GetParam();
  for (const bool persistent : {false, true}) {
    SCOPED_TRACE(persistent ? "every flock fails" : "one flock fails");
    Start();
    OpenSamples();
    const long rows = GetKikakuSu();
    const std::size_t record = ReadFileBytes(File(l.pattern0)).size() / std::size_t(rows);
    ui.disarmAfter = l.mainDialog;
    ui.Queue({script::ClickCell(l.grid, 1, 1).In(l.mainDialog), script::Click(l.deleteButton).In(l.mainDialog),
              script::Inspect(ArmStep({"flock", 1, persistent, ENOLCK})), script::Click(IDOK).In(l.mainDialog)});
    EXPECT_EQ(EditorDisp(), 1);
    EXPECT_GT(g_faults.hits(), 0) << "flock was called, and failed";
    EXPECT_EQ(ReadFileBytes(File(l.pattern0)).size(), record * std::size_t(rows - 1));
    EXPECT_EQ(BoxTexts(), Strings{Readable("選択行を削除します。よろしいですか？")});
    Finish();
  }
}

// A read error anywhere in a 10,000-line CSV file (the Nth read failing
// once, N raised until the file's reads are past) imports nothing:
// the entries, the modified flag (OK then writes nothing) and the pattern
// file are as they were, and the message names the reason.
TEST_P(FaultPreloadTest, ACsvFileThatCannotBeReadToItsEndImportsNothing) {
  const Library& l = GetParam();
  if (l.csvLine == nullptr) GTEST_SKIP() << "no CSV import";
  std::string csv;
  for (int i = 0; i < 10000; ++i) csv += l.csvLine;
  int failed = 0;
  for (int n = 1; n < 50; ++n) {
    SCOPED_TRACE("read #" + std::to_string(n) + " fails");
    Start();
    OpenSamples();
    const std::string old_bytes = ReadFileBytes(File(l.pattern0));
    WriteFileBytes(File("big.csv"), csv);
    ui.QueueFile(File("big.csv"));
    Strings before, after;
    bool hit = false;
    ui.Queue({script::Inspect([&](CDialog& main) {
                before = editor_view::Column(main, l.grid, 1);
                Arm({"read", n, false, EIO});
              }),
              script::Click(l.importButton).In(l.mainDialog), script::Inspect([&](CDialog& main) {
                hit = g_faults.hits() > 0;
                g_faults.disarm();
                after = editor_view::Column(main, l.grid, 1);
              }),
              script::Click(IDOK).In(l.mainDialog)});
    const int saved = EditorDisp();
    // Once N is past the file's reads, the fault meets whatever reads next
    // (or nothing), and the file is imported whole.
    const bool unreadable = Shown(File("big.csv") + kUnreadable);
    if (unreadable) {
      ++failed;
      EXPECT_TRUE(hit);
      EXPECT_EQ(after, before) << "the entries as they were";
      EXPECT_EQ(saved, 0) << "still unmodified: OK wrote nothing";
      EXPECT_TRUE(ReadFileBytes(File(l.pattern0)) == old_bytes);
      EXPECT_TRUE(Shown(File("big.csv") + kUnreadable + "\n入出力エラーが発生しました")) << "with its reason";
    } else {
      EXPECT_EQ(saved, 1) << "read whole, the file is imported and saved";
    }
    Finish();
    if (!unreadable) break;
  }
  EXPECT_GE(failed, 3) << "the file takes several reads, and each was failed";
}

}  // namespace

int main(int argc, char** argv) {
  if (!g_faults.loaded()) {
    // Once more with the fault library preloaded. The sanitizers' runtime
    // wants to come first; the fault library only wraps C library calls.
    ::setenv("LD_PRELOAD", FAULT_LIBRARY, 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
    ::setenv("ASAN_OPTIONS", options.c_str(), 1);
    ::execv("/proc/self/exe", argv);
    std::perror("fault_preload_test: exec");
    return 1;
  }
  ::unsetenv("LD_PRELOAD");  // children of the tests run without it
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
