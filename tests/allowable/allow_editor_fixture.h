#pragma once
// An allowable-stress library loaded as a host loads it, with the scripted
// backend installed and a copy of the sample folder set as its folder on
// pattern 0. Every message box needs its answer queued before it appears; an
// answer or step left over fails the test.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "scripted_ui.h"
#include "tablelib.h"
#include "temp_folder.h"
#include "uikit/file_store.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/scripted_backend.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

class AllowEditorTest : public ::testing::Test {
 protected:
  void Open(const char* library_name) {
    ui.SetFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    m_previous = uikit::InstallBackend(&ui);
    uikit::file_faults::Clear();
    folder.CopySamples();
    library = std::make_unique<LoadedLibrary>(library_name);
    ASSERT_TRUE(library->loaded());
    setPatan = library->Get<tablelib_SetPatan_fn>("SetPatan");
    editorDisp = library->Get<tablelib_EditorDisp_fn>("EditorDisp");
    hyouji = library->Get<tablelib_hyouji_fn>("hyouji");
    ASSERT_TRUE(library->Get<tablelib_SetPath_fn>("SetPath")(folder.path().c_str()));
    setPatan(0);
  }

  void TearDown() override {
    uikit::file_faults::Clear();
    library.reset();
    EXPECT_EQ(ui.PendingAnswers(), 0u) << "answers queued for message boxes that never came";
    EXPECT_EQ(ui.PendingSteps(), 0u) << "steps queued for dialogs that never came";
    EXPECT_TRUE(uikit::TopLevelWindows().empty()) << "a window outlived the editor";
    uikit::InstallBackend(m_previous);
  }

  // The records of a pattern file.
  template <class Record>
  std::vector<Record> ReadRecords(const std::string& file) const {
    const std::string bytes = folder.Read(file);
    EXPECT_EQ(bytes.size() % sizeof(Record), 0u) << file;
    std::vector<Record> records(bytes.size() / sizeof(Record));
    if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    return records;
  }

  uikit::ScriptedBackend ui;
  TempFolder folder;
  std::unique_ptr<LoadedLibrary> library;
  tablelib_SetPatan_fn setPatan = nullptr;
  tablelib_EditorDisp_fn editorDisp = nullptr;
  tablelib_hyouji_fn hyouji = nullptr;

 private:
  uikit::Backend* m_previous = nullptr;
};

namespace allow_view {

inline uikit::Window& Control(CDialog& dialog, int id) {
  uikit::Window* control = dialog.m_hWnd->FindChild(id);
  if (!control) {
    ADD_FAILURE() << dialog.m_hWnd->Describe() << " has no control " << id;
    return *dialog.m_hWnd;
  }
  return *control;
}

inline bool HasControl(CDialog& dialog, int id) { return dialog.m_hWnd->FindChild(id) != nullptr; }

// The texts of grid column col, rows 1..n (column 0: the row headers).
inline std::vector<std::string> Column(CDialog& dialog, int grid_id, long col) {
  std::vector<std::string> texts;
  uikit::GridControl* grid = Control(dialog, grid_id).grid();
  if (!grid) return texts;
  const uikit::GridModel& model = grid->model();
  for (long row = 1; row <= model.rowCount(); ++row) texts.push_back(std::string(model.data(row, col)));
  return texts;
}

// The texts of grid row `row`, columns 1..cols.
inline std::vector<std::string> Row(CDialog& dialog, int grid_id, long row, long cols) {
  std::vector<std::string> texts;
  uikit::GridControl* grid = Control(dialog, grid_id).grid();
  if (!grid) return texts;
  for (long col = 1; col <= cols; ++col) texts.push_back(std::string(grid->model().data(row, col)));
  return texts;
}

}  // namespace allow_view
