// The H-section editor's fixture: the real library on a copy of the samples.
#include "hbeam_editor_fixture.h"

#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/window.h"

namespace script = uikit::script;
using namespace hbeam;

// Gives the tests the real hbeamtab library on a temporary copy of the sample files, with helpers
// that read its records and drive its dialogs. SetUp keeps a fixed order: the samples are copied,
// the library is loaded, its functions are fetched, the folder is set and the JIS pattern is
// chosen. Entries reads the pattern selected at the moment, while ReadPattern selects a given one
// for itself. The functions in hbeam_editor look into the open dialog or build steps for its
// script.
void HBeamEditorTest::SetUp() {
  ScriptedUiTest::SetUp();
  folder.CopySamples();
  library = std::make_unique<LoadedLibrary>("hbeamtab");
  ASSERT_TRUE(library->loaded());
  setPatan = library->Get<hbeamtab_SetPatan_fn>("SetPatan");
  getKikakuSu = library->Get<hbeamtab_GetKikakuSu_fn>("GetKikakuSu");
  getKikakuData = library->Get<hbeamtab_GetKikakuData_fn>("GetKikakuData");
  editorDisp = library->Get<hbeamtab_EditorDisp_fn>("EditorDisp");
  hyouji = library->Get<hbeamtab_hyouji_fn>("hyouji");
  ASSERT_TRUE(library->Get<hbeamtab_SetPath_fn>("SetPath")(folder.path().c_str()));
  setPatan(kJisPattern);
}

// The library is released first, so that the check afterwards finds any window it left behind. The
// function pointers fetched in SetUp must not be called after that.
void HBeamEditorTest::TearDown() {
  library.reset();
  EXPECT_TRUE(uikit::TopLevelWindows().empty()) << "a window outlived the editor";
  ScriptedUiTest::TearDown();
}

// Record numbers run from 1 up to and including the count. Each record starts zeroed, so a field
// that was not filled in reads as 0.
std::vector<HBeamData> HBeamEditorTest::Entries() {
  std::vector<HBeamData> entries;
  const int count = getKikakuSu();
  for (int no = 1; no <= count; ++no) {
    HBeamData d{};
    getKikakuData(no, &d);
    entries.push_back(d);
  }
  return entries;
}

// Sets folder and pattern on a LoadedLibrary of its own before reading. An empty result can mean a
// pattern without records or a folder that was refused.
std::vector<HBeamData> HBeamEditorTest::ReadPattern(int n) {
  LoadedLibrary reader("hbeamtab");
  if (!reader.Get<hbeamtab_SetPath_fn>("SetPath")(folder.path().c_str())) return {};
  reader.Get<hbeamtab_SetPatan_fn>("SetPatan")(n);
  const int count = reader.Get<hbeamtab_GetKikakuSu_fn>("GetKikakuSu")();
  auto get = reader.Get<hbeamtab_GetKikakuData_fn>("GetKikakuData");
  std::vector<HBeamData> entries;
  for (int no = 1; no <= count; ++no) {
    HBeamData d{};
    get(no, &d);
    entries.push_back(d);
  }
  return entries;
}

// Joins the groups in order, so a helper that returns several steps can stand beside single steps
// in braces.
void QueueSteps(uikit::ScriptedBackend& ui, std::initializer_list<std::vector<uikit::ScriptStep>> parts) {
  for (const auto& part : parts)
    for (const auto& step : part) ui.Queue(step);
}

namespace hbeam_editor {

uikit::ScriptStep Expect(std::function<void(CDialog&)> check) { return script::Inspect(std::move(check)); }

// Reads from row 1 up to and including rowCount. A hidden row is kept but put in brackets, so 200
// becomes [200] and a comparison also sees what is hidden. Without a grid the test is marked as
// failed and gets an empty list.
std::vector<std::string> Column(CDialog& dialog, long col) {
  std::vector<std::string> texts;
  uikit::Window* control = dialog.m_hWnd->FindChild(kGrid);
  uikit::GridControl* grid = control ? control->grid() : nullptr;
  if (!grid) {
    ADD_FAILURE() << dialog.m_hWnd->Describe() << " has no grid";
    return texts;
  }
  const uikit::GridModel& model = grid->model();
  for (long row = 1; row <= model.rowCount(); ++row) {
    const std::string text(model.data(row, col));
    texts.push_back(model.isRowHidden(row) ? "[" + text + "]" : text);
  }
  return texts;
}

// A missing control is recorded as a failure, so it cannot pass for a control whose text is empty.
std::string Text(CDialog& dialog, int id) {
  uikit::Window* control = dialog.m_hWnd->FindChild(id);
  if (!control) {
    ADD_FAILURE() << dialog.m_hWnd->Describe() << " has no control " << id;
    return {};
  }
  return control->text();
}

// Gives 0 when no control has the focus.
int FocusId(CDialog& dialog) { return dialog.m_hWnd->focus() ? dialog.m_hWnd->focus()->id() : 0; }

// Each step is tied to the edit dialog, so the script does not type into the main dialog by
// mistake. The fields are filled in the order given.
std::vector<uikit::ScriptStep> Type(std::initializer_list<std::pair<int, std::string>> fields) {
  std::vector<uikit::ScriptStep> steps;
  for (const auto& [id, text] : fields) steps.push_back(script::Type(id, text).In(kEditDialog));
  return steps;
}

// Types only these five fields; the others keep what the dialog has put there.
std::vector<uikit::ScriptStep> TypeH200x100() {
  return Type({{kYobinaHEdit, "200"}, {kYobinaBEdit, "100"}, {kT1Edit, "5.5"}, {kT2Edit, "8"}, {kREdit, "8"}});
}

}  // namespace hbeam_editor
