// The editor fixture every kind's editor tests share.
#include "table_editor_fixture.h"

#include "save_fault_sweep.h"
#include "uikit/file_store.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/window.h"

// Drives a table library's editor through scripted user steps and checks its result, its boxes and
// its grid. Load binds the exports that the other methods call, so it, or OpenOnSamples, has to
// come first. Steps and answers are queued before editorDisp runs, because the call returns only
// when the editor has closed. The functions in editor_view look at the open dialog from inside
// such steps. The fault seam is cleared at both ends, so no injected fault passes from one test to
// the next.
void TableEditorTest::SetUp() {
  ScriptedUiTest::SetUp();
  uikit::file_faults::Clear();
}

void TableEditorTest::TearDown() {
  uikit::file_faults::Clear();
  // Unloaded before the window check, so that a window the library leaves behind even then is
  // reported.
  library.reset();
  EXPECT_TRUE(uikit::TopLevelWindows().empty()) << "a window outlived the editor";
  ScriptedUiTest::TearDown();
}

void TableEditorTest::Load(const std::string& name) {
  // make_unique builds the new object before the assignment drops the old one, so without this
  // reset both would be loaded at once.
  library.reset();
  m_name = name;
  library = std::make_unique<LoadedLibrary>(name);
  ASSERT_TRUE(library->loaded());
  setPath = library->Get<tablelib_SetPath_fn>("SetPath");
  setPatan = library->Get<tablelib_SetPatan_fn>("SetPatan");
  getKikakuSu = library->Find<tablelib_GetKikakuSu_fn>("GetKikakuSu");
  editorDisp = library->Get<tablelib_EditorDisp_fn>("EditorDisp");
  hyouji = library->Get<tablelib_hyouji_fn>("hyouji");
}

void TableEditorTest::OpenOnSamples(const std::string& name, int pattern) {
  folder.CopySamples();
  // A fatal assertion inside Load returns from Load only; this wrapper stops here too, before
  // setPatan is called through an unbound pointer.
  ASSERT_NO_FATAL_FAILURE(Load(name));
  ASSERT_NO_FATAL_FAILURE(SetPath());
  setPatan(pattern);
}

void TableEditorTest::SweepSavesOfRowDeletion(const RowDeletion& deletion, int pattern,
                                              const std::string& pattern_name) {
  const std::string file = folder.File(pattern_name);
  const std::string original = ReadFileBytes(file);
  // Counts the pattern open at this moment, before reset has chosen one, so the caller must
  // already have opened the same pattern. A library without getKikakuSu cannot use this sweep.
  const long rows = getKikakuSu();
  ASSERT_GT(rows, 1);
  save_faults::Editor editor;
  editor.ui = &ui;
  editor.module = m_name;
  editor.folder = folder.path();
  editor.mainDialog = deletion.mainDialog;
  // Captures locals by reference, which holds because Sweep makes all its runs before this
  // function returns. The file is restored before setPatan, so that the pattern is opened on the
  // original bytes.
  editor.reset = [&] {
    WriteFileBytes(file, original);
    setPatan(pattern);
  };
  editor.change = save_faults::DeleteFirstRow(deletion.mainDialog, deletion.grid, deletion.deleteButton);
  editor.showsChange = [rows, grid = deletion.grid](CDialog& main) {
    EXPECT_EQ(save_faults::GridRows(main, grid), rows - 1);
  };
  editor.run = [this] { return editorDisp(); };
  save_faults::Sweep(editor, save_faults::SaveByOk(file, deletion.mainDialog));
}

void TableEditorTest::ImportAndSave(const CsvImport& editor, int index, const std::string& csv, int stop_line) {
  namespace script = uikit::script;
  ui.Reset();
  folder.Write("in.csv", csv);
  ui.QueueFile(folder.File("in.csv"));
  // A stopped import brings one box, which needs its answer queued. The OK step follows in either
  // case, and the editor is expected to return 1 even then.
  if (stop_line) Answer(IDOK);
  ui.Queue(script::Select(editor.patternCombo, index));
  ui.Queue(script::Click(editor.importButton));
  ui.Queue(script::Click(IDOK));
  EXPECT_EQ(editorDisp(), 1);
  if (stop_line) {
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text,
              "読み込めないデータです。\n" + std::to_string(stop_line) + "行目のデータが取り込めませんでした。");
  }
}

void TableEditorTest::ConfirmEntry(const std::vector<uikit::ScriptStep>& steps, UINT entry_dialog, const char* refusal,
                                   const std::vector<uikit::ScriptStep>& before_save) {
  namespace script = uikit::script;
  ui.ClearLog();
  if (refusal) Answer(IDOK);
  for (const auto& step : steps) ui.Queue(step);
  if (refusal) {
    // A refused entry leaves its dialog open, so Escape closes that one first and IDCANCEL then
    // ends the editor, which returns 0.
    ui.Queue({script::Escape().In(entry_dialog), script::Click(IDCANCEL)});
  } else {
    for (const auto& step : before_save) ui.Queue(step);
    ui.Queue(script::Click(IDOK));
  }
  EXPECT_EQ(editorDisp(), refusal ? 0 : 1);
  if (!refusal) {
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(Boxes().empty()) << Readable(Boxes().front().text);
  } else if (Boxes().size() != 1u) {
    ADD_FAILURE() << Boxes().size() << " boxes, not the one refusal " << Readable(refusal);
  } else {
    EXPECT_EQ(Readable(Boxes()[0].text), Readable(refusal));
  }
}

void TableEditorTest::Queue(std::initializer_list<std::vector<uikit::ScriptStep>> parts) {
  for (const auto& part : parts)
    for (const auto& step : part) ui.Queue(step);
}

std::vector<std::string> TableEditorTest::BoxTexts() const {
  std::vector<std::string> texts;
  for (const auto& box : Boxes()) texts.push_back(box.text);
  return texts;
}

void TableEditorTest::ExpectBox(std::size_t index, const std::string& text, const std::string& caption, UINT style,
                                const std::string& owner_title) const {
  ExpectBox(index, text, caption, style);
  // The assertion in the shorter overload returns only from that overload, so the index is tested
  // again before it is used.
  if (index < Boxes().size()) {
    EXPECT_EQ(Readable(Boxes()[index].ownerTitle), Readable(owner_title)) << Readable(text);
  }
}

namespace editor_view {

uikit::ScriptStep Expect(std::function<void(CDialog&)> check) { return uikit::script::Inspect(std::move(check)); }

uikit::Window& Control(CDialog& dialog, int id) {
  uikit::Window* control = dialog.m_hWnd->FindChild(id);
  if (!control) {
    ADD_FAILURE() << dialog.m_hWnd->Describe() << " has no control " << id;
    // A reference cannot be null, so the dialog's own window stands in and the test goes on,
    // already marked as failed.
    return *dialog.m_hWnd;
  }
  return *control;
}

bool HasControl(CDialog& dialog, int id) { return dialog.m_hWnd->FindChild(id) != nullptr; }

std::string Text(CDialog& dialog, int id) {
  // Tested before Control is called, whose fallback would otherwise give the dialog's own text as
  // if it were the control's.
  if (!HasControl(dialog, id)) {
    ADD_FAILURE() << dialog.m_hWnd->Describe() << " has no control " << id;
    return {};
  }
  return Control(dialog, id).text();
}

int FocusId(CDialog& dialog) { return dialog.m_hWnd->focus() ? dialog.m_hWnd->focus()->id() : 0; }

uikit::GridControl* Grid(CDialog& dialog, int grid_id) {
  uikit::GridControl* grid = Control(dialog, grid_id).grid();
  if (!grid) ADD_FAILURE() << dialog.m_hWnd->Describe() << " has no grid " << grid_id;
  return grid;
}

std::vector<std::string> Column(CDialog& dialog, int grid_id, long col) {
  std::vector<std::string> texts;
  uikit::GridControl* grid = Grid(dialog, grid_id);
  if (!grid) return texts;
  const uikit::GridModel& model = grid->model();
  for (long row = 1; row <= model.rowCount(); ++row) {
    const std::string text(model.data(row, col));
    // Hidden rows keep their place, so row r is at index r - 1: three rows with the second hidden
    // give A, [B], C.
    texts.push_back(model.isRowHidden(row) ? "[" + text + "]" : text);
  }
  return texts;
}

std::vector<std::string> Row(CDialog& dialog, int grid_id, long row, long cols) {
  std::vector<std::string> texts;
  uikit::GridControl* grid = Grid(dialog, grid_id);
  if (!grid) return texts;
  // Unlike Column, this does not mark a hidden row, and the caller's cols sets the length of the
  // result.
  for (long col = 1; col <= cols; ++col) texts.emplace_back(grid->model().data(row, col));
  return texts;
}

long ActiveRow(CDialog& dialog, int grid_id) {
  uikit::GridControl* grid = Grid(dialog, grid_id);
  return grid ? grid->activeRow : -1;
}

}  // namespace editor_view
