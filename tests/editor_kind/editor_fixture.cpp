// The test kind's fixture: its library, its folder and the shared steps.
#include "editor_fixture.h"

#include <cstring>
#include <ostream>

#include "uikit/file_store.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"

namespace script = uikit::script;

// The fixture runs the table library against a scripted user interface. SetUp installs the
// backend, writes the pattern files, loads the library and selects pattern 2; a test then queues
// steps and answers and calls an export, which uses them up while its dialogs run. TearDown
// unloads the library and fails the test for anything left in the queues. The helpers in the
// editor namespace either look into an open dialog or build steps for that queue.
void EditorBackend::WindowChanged(uikit::Window& window, uikit::WindowChange what) {
  // Child windows carry control ids in the same id(), so only windows without a parent are counted
  // by template.
  if (what == uikit::WindowChange::Created && window.parent() == nullptr) ++m_created[UINT(window.id())];
}

int EditorBackend::Created(UINT template_id) const {
  auto found = m_created.find(template_id);
  return found == m_created.end() ? 0 : found->second;
}

// The mark is compared up to its terminator, so leftover bytes behind it, or padding in the
// record, make no difference. The doubles must match exactly.
bool operator==(const TestKindRecord& a, const TestKindRecord& b) {
  return a.width == b.width && a.thickness == b.thickness && a.grade == b.grade && std::strcmp(a.mark, b.mark) == 0;
}

std::ostream& operator<<(std::ostream& out, const TestKindRecord& r) {
  return out << "{" << r.width << ", " << r.thickness << ", " << r.grade << ", " << Readable(r.mark) << "}";
}

const Records EditorTest::kPattern0 = {
    {50.0, 3.2, 1, "SS"}, {60.0, 4.5, 1, "SS"}, {75.0, 6.0, 2, "SM"}, {90.0, 9.0, 2, "SM"}};
const Records EditorTest::kPattern2 = {{100.0, 6.0, 1, "A"}, {150.0, 9.0, 2, "B"}, {200.0, 12.0, 3, "厚C"}};
const Records EditorTest::kPattern4 = {{100.0, 6.0, 1, "X"}, {150.0, 9.0, 1, "Y"}, {200.0, 12.0, 3, "Y"}};
const Records EditorTest::kPattern5 = {{50.0, 4.5, 1, "P"}, {80.0, 6.0, 2, "Q"}};

void EditorTest::SetUp() {
  ui.SetFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
  m_previous = uikit::InstallBackend(&ui);
  uikit::file_faults::Clear();
  folder.Write("KName.ktb", kNames);
  WritePattern(0, kPattern0);
  WritePattern(2, kPattern2);
  WritePattern(3, {});
  WritePattern(4, kPattern4);
  WritePattern(5, kPattern5);
  Reload();
  // Reload leaves the library with neither folder nor pattern, so the folder has to be set before
  // a pattern is chosen from it.
  SetPath();
  setPatan(2);
}

void EditorTest::TearDown() {
  uikit::file_faults::Clear();
  // The library goes while the scripted backend is still installed, and before the window check,
  // so that a window surviving the unload is noticed.
  library.reset();
  EXPECT_EQ(ui.PendingAnswers(), 0u) << "answers queued for message boxes that never came";
  EXPECT_EQ(ui.PendingSteps(), 0u) << "steps queued for dialogs that never came";
  EXPECT_TRUE(uikit::TopLevelWindows().empty()) << "a window outlived the editor";
  // ui is destroyed with the fixture, so the installed pointer must be replaced before then.
  uikit::InstallBackend(m_previous);
}

void EditorTest::Reload() {
  // Without this reset, the assignment below would construct the new library while the old one was
  // still loaded.
  library.reset();
  library = std::make_unique<LoadedLibrary>("testkindtab");
  ASSERT_TRUE(library->loaded());
  setPath = library->Get<tablelib_SetPath_fn>("SetPath");
  setPatan = library->Get<tablelib_SetPatan_fn>("SetPatan");
  getKikakuSu = library->Get<tablelib_GetKikakuSu_fn>("GetKikakuSu");
  getKikakuData = library->Get<testkindtab_GetKikakuData_fn>("GetKikakuData");
  editorDisp = library->Get<testkindtab_EditorDisp_fn>("EditorDisp");
  hyouji = library->Get<testkindtab_hyouji_fn>("hyouji");
}

Records EditorTest::Entries() {
  Records records;
  const int count = getKikakuSu();
  // Entry numbers run from 1 to the count inclusive. Each record starts zeroed, so a call that
  // fills nothing yields a zero record instead of stray memory.
  for (int no = 1; no <= count; ++no) {
    TestKindRecord r{};
    getKikakuData(no, &r);
    records.push_back(r);
  }
  return records;
}

// A pattern file is the bare bytes of its records without a header, so an empty list gives an
// empty file.
void EditorTest::WritePattern(int n, const Records& records) const {
  std::string bytes;
  for (const TestKindRecord& r : records) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  WriteFileBytes(PatternFile(n), bytes);
}

Records EditorTest::ReadPattern(int n) const {
  const std::string bytes = ReadFileBytes(PatternFile(n));
  EXPECT_EQ(bytes.size() % sizeof(TestKindRecord), 0u) << "pattern " << n;
  Records records(bytes.size() / sizeof(TestKindRecord));
  // The copy length comes from the whole records, so a partial one at the end is reported above
  // but never overruns the vector. An empty vector may have a null data pointer, which memcpy must
  // not get.
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(TestKindRecord));
  return records;
}

std::vector<std::string> EditorTest::BoxTexts() const {
  std::vector<std::string> texts;
  for (const auto& box : ui.Log()) texts.push_back(box.text);
  return texts;
}

void EditorTest::ExpectBox(std::size_t index, const std::string& text, const std::string& caption, UINT style,
                           const std::string& owner_title) const {
  ASSERT_LT(index, ui.Log().size()) << "message box " << index << " was not shown";
  const auto& box = ui.Log()[index];
  EXPECT_EQ(Readable(box.text), Readable(text));
  EXPECT_EQ(Readable(box.caption), Readable(caption));
  EXPECT_EQ(box.style, style) << Readable(box.text);
  EXPECT_EQ(Readable(box.ownerTitle), Readable(owner_title)) << Readable(box.text);
}

void QueueSteps(uikit::ScriptedBackend& ui, std::initializer_list<std::vector<uikit::ScriptStep>> parts) {
  for (const auto& part : parts)
    for (const auto& step : part) ui.Queue(step);
}

namespace editor {

// A missing control fails the test but still yields a usable reference, the dialog's own window,
// so the running script can go on.
uikit::Window& Control(CDialog& dialog, int id) {
  uikit::Window* control = dialog.m_hWnd->FindChild(id);
  if (!control) {
    ADD_FAILURE() << dialog.m_hWnd->Describe() << " has no control " << id;
    return *dialog.m_hWnd;
  }
  return *control;
}

std::vector<std::string> Column(CDialog& dialog, long col) {
  std::vector<std::string> texts;
  uikit::GridControl* grid = Control(dialog, testkind::kGrid).grid();
  if (!grid) return texts;
  const uikit::GridModel& model = grid->model();
  for (long row = 1; row <= model.rowCount(); ++row) {
    const std::string text(model.data(row, col));
    // With pattern 2 filtered to a thickness of at least 9.0, column 1 reads "[100.0]", "150.0",
    // "200.0".
    texts.push_back(model.isRowHidden(row) ? "[" + text + "]" : text);
  }
  return texts;
}

std::vector<std::string> Widths(CDialog& dialog) { return Column(dialog, 1); }

long ActiveRow(CDialog& dialog) {
  uikit::GridControl* grid = Control(dialog, testkind::kGrid).grid();
  return grid ? grid->activeRow : -1;
}

int FocusId(CDialog& dialog) { return dialog.m_hWnd->focus() ? dialog.m_hWnd->focus()->id() : 0; }

std::vector<uikit::ScriptStep> ChangeGrade(long row, const std::string& grade) {
  // The double click lands on column 1 although the grade is column 3: the row alone picks the
  // entry.
  return {script::DoubleClickCell(testkind::kGrid, 1, row).In(testkind::kMainDialog),
          script::Type(testkind::kGradeEdit, grade).In(testkind::kEditDialog),
          script::Enter().In(testkind::kEditDialog)};
}

std::vector<uikit::ScriptStep> TypePlate(const std::string& mark, const std::string& width,
                                         const std::string& thickness, const std::string& grade) {
  std::vector<uikit::ScriptStep> steps;
  const std::pair<int, const std::string*> fields[] = {{testkind::kMarkEdit, &mark},
                                                      {testkind::kWidthEdit, &width},
                                                      {testkind::kThicknessEdit, &thickness},
                                                      {testkind::kGradeEdit, &grade}};
  // These steps only fill the fields; the caller queues the ones that open and confirm the dialog.
  for (const auto& [id, text] : fields)
    if (!text->empty()) steps.push_back(script::Type(id, *text).In(testkind::kEditDialog));
  return steps;
}

uikit::ScriptStep FailSaves() {
  // The fault is armed when the script reaches this step, not when it is queued, so earlier steps
  // still save normally.
  return script::Inspect([](CDialog&) { uikit::file_faults::FailOperation(1, true); });
}

uikit::ScriptStep AllowSaves() {
  return script::Inspect([](CDialog&) { uikit::file_faults::Clear(); });
}

}  // namespace editor
