// The fault sweep of an editor's save: one clean run, then one run per
// failing operation, fault kind and error.
#include "save_fault_sweep.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "scripted_ui.h"
#include "temp_folder.h"
#include "uikit/file_store.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/styles.h"
#include "uikit/window.h"

namespace save_faults {
namespace {

namespace script = uikit::script;
using uikit::FileOp;

// The operations of a replacement whose data goes in one write(), as every
// file of the editors' tests does.
constexpr FileOp kOperations[] = {FileOp::CreateTemp, FileOp::Write, FileOp::Sync,
                                  FileOp::Close,      FileOp::Rename, FileOp::SyncFolder};
constexpr int kOperationCount = sizeof kOperations / sizeof kOperations[0];

#if !defined(_WIN32)
// Bits no umask gives a new file, so that a replacement that dropped them shows.
constexpr mode_t kOddMode = 0640;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}
#endif

struct Fault {
  int n = 0;  // the failing operation, 1-based
  bool persistent = false;
  int error = EIO;
};

const char* ErrorName(int error) { return error == ENOSPC ? "ENOSPC" : error == EIO ? "EIO" : "other"; }

// The reason line of the failure box for the errors the sweep injects.
std::string Reason(int error) {
  return error == ENOSPC ? "ディスクの空き容量が不足しています" : "入出力エラーが発生しました";
}

// Compared whole; a pattern file is binary and too long to print.
void ExpectBytes(const std::string& path, const std::string& expected, const char* what) {
  const std::string now = ReadFileBytes(path);
  EXPECT_TRUE(now == expected) << path << " holds " << now.size() << " bytes, not " << what << " ("
                               << expected.size() << " bytes)";
}

// Queues a run step by step; answers and box texts go in the order the boxes come.
class RunScript {
 public:
  RunScript(const Editor& editor, const SavePath& path) : m_editor(editor), m_path(path) {}

  void Add(const Act& act) {
    for (const auto& step : act.steps) m_editor.ui->Queue(step);
    for (int answer : act.answers) m_editor.ui->QueueAnswer(answer);
    m_boxes.insert(m_boxes.end(), act.boxes.begin(), act.boxes.end());
  }
  void Do(std::function<void()> action) {
    m_editor.ui->Queue(script::Inspect([action](CDialog&) { action(); }));
  }
  // One attempt at the save; a failing one ends with the failure box, one
  // whose folder sync alone failed with the box that says the file was
  // written but may not be durable.
  void Attempt(const Act& act, bool writes, bool durable = true, int error = EIO) {
    Add(act);
    if (m_path.fileAnswers) m_path.fileAnswers(*m_editor.ui, writes);
    if (!writes || !durable) {
      m_editor.ui->QueueAnswer(IDOK);
      m_boxes.push_back(writes ? NotDurableText() : FailureText() + "\n" + Reason(error));
    }
  }
  // After a failure: the editor open on the change, the file as expected, no temporary file.
  void ExpectKept(const std::string* bytes, const char* what) {
    const Editor& editor = m_editor;
    const SavePath& path = m_path;
    m_editor.ui->Queue(script::Inspect([&editor, &path, bytes, what](CDialog& main) {
      EXPECT_EQ(main.m_hWnd->id(), int(editor.mainDialog)) << "the editor is still open";
      if (editor.showsChange) editor.showsChange(main);
      if (path.kept) path.kept(main);
      ExpectBytes(path.file, *bytes, what);
      EXPECT_EQ(TemporaryFilesIn(editor.folder), std::vector<std::string>{}) << "no temporary file is left";
    }));
  }
  // The failure box's first line; the next one names the reason.
  std::string FailureText() const { return m_path.file + "を保存できませんでした。"; }
  std::string NotDurableText() const {
    return m_path.file + "は保存しましたが、ディスクへの書き込みを確定できませんでした。";
  }
  const std::vector<std::string>& Boxes() const { return m_boxes; }

 private:
  const Editor& m_editor;
  const SavePath& m_path;
  std::vector<std::string> m_boxes;
};

// After a run: the change written, the editor's report, the boxes in order,
// every failure box the class library's, nothing left over.
void ExpectRunEnd(const Editor& editor, const SavePath& path, const RunScript& run, int result,
                  const std::string& written) {
  EXPECT_EQ(result, 1) << "a save went through";
  ExpectBytes(path.file, written, "the change");
  EXPECT_EQ(TemporaryFilesIn(editor.folder), std::vector<std::string>{});
  std::vector<std::string> shown, expected;
  for (const auto& box : editor.ui->Log()) {
    shown.push_back(Readable(box.text));
    const bool failure = box.text.rfind(run.FailureText(), 0) == 0;
    if (failure || box.text == run.NotDurableText()) {
      EXPECT_EQ(box.caption, editor.module) << "the class library's box";
      EXPECT_EQ(box.style, UINT(failure ? MB_OK : MB_OK | MB_ICONEXCLAMATION));
    }
  }
  for (const auto& text : run.Boxes()) expected.push_back(Readable(text));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(editor.ui->PendingAnswers(), 0u) << "answers for boxes that never came";
  EXPECT_EQ(editor.ui->PendingSteps(), 0u) << "steps for dialogs that never came";
  EXPECT_EQ(editor.ui->PendingFiles(), 0u) << "answers for file dialogs that never came";
}

}  // namespace

int Sweep(const Editor& editor, const SavePath& path) {
  SCOPED_TRACE("save path: " + path.name);
  const Act& retry = path.retry.steps.empty() ? path.save : path.retry;
  const auto Start = [&] {
    uikit::file_faults::Clear();
    editor.ui->Reset();
    editor.reset();
  };

  // The clean save: what it writes, how many operations it makes, the bits it keeps.
  // Before the editor reads the file: a change of mode moves its change
  // time, which the save would take for another program's change.
#if !defined(_WIN32)  // Windows files have no permission bits
  EXPECT_EQ(::chmod(path.file.c_str(), kOddMode), 0) << path.file;
#endif
  Start();
  if (::testing::Test::HasFatalFailure()) return 0;
  const std::string old_bytes = ReadFileBytes(path.file);
  int operations = -1;
  RunScript clean(editor, path);
  clean.Add(editor.change);
  clean.Do([] { uikit::file_faults::Clear(); });
  clean.Attempt(path.save, true);
  if (!path.end.steps.empty()) clean.Do([&operations] { operations = uikit::file_faults::OperationCount(); });
  clean.Add(path.end);
  const int clean_result = editor.run();
  if (operations < 0) operations = uikit::file_faults::OperationCount();  // the save ended the run
  const std::string new_bytes = ReadFileBytes(path.file);
  ExpectRunEnd(editor, path, clean, clean_result, new_bytes);
  EXPECT_FALSE(new_bytes == old_bytes) << "the save writes the change";
#if !defined(_WIN32)
  EXPECT_EQ(ModeOf(path.file), kOddMode) << "the replaced file keeps its permission bits";
#endif
  EXPECT_EQ(operations, kOperationCount) << "one write per save: the files are small";
  if (operations != kOperationCount) return 1;

  // Every operation failed in turn, until the first that the save no longer reaches.
  std::vector<Fault> faults;
  for (int n = 1; n <= operations + 1; ++n)
    for (bool persistent : {false, true}) {
      faults.push_back({n, persistent, EIO});
      if (n <= operations && kOperations[n - 1] == FileOp::Write) faults.push_back({n, persistent, ENOSPC});
    }
  for (const Fault& fault : faults) {
    const bool reached = fault.n <= operations;
    const FileOp op = reached ? kOperations[fault.n - 1] : FileOp::SyncFolder;
    // After the rename the file holds the change: a failing folder sync is
    // a save, which says that it may not be durable.
    const bool fails = reached && op != FileOp::SyncFolder;
    SCOPED_TRACE(::testing::Message() << "operation " << fault.n << " (" << (reached ? uikit::FileOpName(op) : "none")
                                      << ") fails " << (fault.persistent ? "from then on" : "once") << " with "
                                      << ErrorName(fault.error));
    Start();
    if (::testing::Test::HasFatalFailure()) return int(faults.size());
    // Before the rename the old file stays.
    RunScript run(editor, path);
    run.Add(editor.change);
    run.Do([fault] { uikit::file_faults::FailOperation(fault.n, fault.persistent, fault.error); });
    run.Attempt(path.save, !fails, !reached, fault.error);
    if (fails) {
      run.ExpectKept(&old_bytes, "the old contents");
      if (fault.persistent) {
        run.Attempt(retry, false, true, fault.error);  // the fault stays: the user's retry fails too
        run.ExpectKept(&old_bytes, "the old contents");
        run.Do([] { uikit::file_faults::Clear(); });
      }
      run.Attempt(retry, true);  // a fault once is spent: the retry writes
    }
    if (!path.end.steps.empty()) run.Do([] { uikit::file_faults::Clear(); });  // a fault the save never reached
    run.Add(path.end);
    const int result = editor.run();
    ExpectRunEnd(editor, path, run, result, new_bytes);
    uikit::file_faults::Clear();
  }
  return int(faults.size()) + 1;
}

SavePath SaveByOk(const std::string& file, UINT main_dialog) {
  SavePath path;
  path.name = "OK";
  path.file = file;
  path.save.steps = {script::Click(IDOK).In(main_dialog)};
  return path;
}

Act DeleteFirstRow(UINT main_dialog, int grid, int delete_button) {
  return {{script::ClickCell(grid, 1, 1).In(main_dialog), script::Click(delete_button).In(main_dialog)},
          {IDYES},
          {"選択行を削除します。よろしいですか？"}};
}

long GridRows(CDialog& dialog, int grid) {
  uikit::Window* control = dialog.m_hWnd->FindChild(grid);
  uikit::GridControl* model = control ? control->grid() : nullptr;
  if (!model) {
    ADD_FAILURE() << dialog.m_hWnd->Describe() << " has no grid " << grid;
    return -1;
  }
  return model->model().rowCount();
}

}  // namespace save_faults
