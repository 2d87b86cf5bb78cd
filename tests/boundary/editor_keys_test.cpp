// Every library's editor under the scripted backend, on a copy of the sample
// folder: Enter on the focused grid moves the active row down one and leaves
// the editor open with nothing written, as a key in a real window does; the
// change just made is then dropped by No to the save question.

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "loaded_library.h"
#include "scripted_ui.h"
#include "tablelib.h"
#include "temp_folder.h"
#include "uikit/grid_control.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

namespace {

using namespace uikit;

// A change a person makes: the entry of grid row `row` gets `typed` in the
// entry dialog's field `field`.
struct EditorCase {
  const char* library;
  int grid;
  UINT entryDialog;
  int field;
  long row;
  const char* typed;
};
constexpr EditorCase kEditors[] = {
    {"hbeamtab", 5010, 5018, 5041, 2, "40"},         {"pipetab", 1002, 1002, 1012, 1, "999.9"},
    {"rebartab", 9000, 9002, 9002, 2, "30.5"},       {"strandtab", 6607, 6600, 6614, 2, "77.7"},
    {"multistrandtab", 6607, 6600, 6614, 2, "77.7"}, {"pcbartab", 6607, 6600, 6614, 2, "77.7"},
    {"concallowtab", 5010, 5018, 5042, 5, "9.5"},    {"steelallowtab", 5010, 5018, 14000, 3, "177"},
};

// Every file of the folder: its bytes and modification time.
std::map<std::string, std::pair<std::string, long long>> Snapshot(const TempFolder& folder) {
  std::map<std::string, std::pair<std::string, long long>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    files[name] = {folder.Read(name), static_cast<long long>(entry.last_write_time().time_since_epoch().count())};
  }
  return files;
}

using EditorKeysTest = ScriptedUiTest;

TEST_F(EditorKeysTest, EnterOnTheFocusedGridMovesDownARowAndNeverSaves) {
  for (const EditorCase& c : kEditors) {
    SCOPED_TRACE(c.library);
    TempFolder folder;
    folder.CopySamples();
    LoadedLibrary lib(c.library);
    ASSERT_TRUE(lib.loaded());
    auto set_path = lib.Get<tablelib_SetPath_fn>("SetPath");
    auto set_patan = lib.Get<tablelib_SetPatan_fn>("SetPatan");
    auto editor = lib.Get<int (*)()>("EditorDisp");
    ASSERT_TRUE(set_path && set_patan && editor);
    ASSERT_EQ(set_path(folder.path().c_str()), 1);
    set_patan(0);
    const auto before = Snapshot(folder);
    long active_before = -1, active_after = -1;
    std::string focus_title;
    ui.Queue({script::DoubleClickCell(c.grid, 1, c.row), script::Type(c.field, c.typed).In(c.entryDialog),
              script::Enter().In(c.entryDialog), script::ClickCell(c.grid, 1, 2), script::Inspect([&](CDialog& main) {
                active_before = main.GetDlgItem(c.grid)->m_hWnd->grid()->activeRow;
              }),
              script::Enter(), script::Inspect([&](CDialog& main) {
                // Still the editor: the step ran on it after Enter.
                active_after = main.GetDlgItem(c.grid)->m_hWnd->grid()->activeRow;
              }),
              script::Escape()});
    Answer(IDNO);  // the save question on Esc: the change is dropped
    EXPECT_EQ(editor(), 0);
    EXPECT_EQ(active_before, 2);
    EXPECT_EQ(active_after, 3) << "Enter moved the active row down one";
    EXPECT_TRUE(Snapshot(folder) == before) << "no file was written";
    ASSERT_EQ(Boxes().size(), 1u) << "only the save question, after Esc";
    ui.Reset();
  }
}

}  // namespace
