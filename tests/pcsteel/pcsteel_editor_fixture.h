/*
 * Drives one PC-steel library through its exported functions and lets a test compare the dialogs
 * with the bytes on disk. A derived fixture calls Open first, which installs the backend, loads
 * the library and selects the folder and pattern. The test then queues steps and answers in ui and
 * calls editorDisp or hyouji, which works through them. Afterwards it reads the log and the
 * pattern file. The pcsteel_view helpers need a live dialog, so they are called from checks that
 * run while one is open.
 */
#pragma once
// A PC-steel library loaded as a host loads it, with the scripted backend
// installed and a copy of the sample folder set as its folder on pattern 0.
// Every message box needs its answer queued before it appears; an answer or
// step left over fails the test.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "loaded_library.h"
#include "pcsteel.h"
#include "scripted_ui.h"
#include "tablelib.h"
#include "temp_folder.h"
#include "uikit/file_store.h"
#include "uikit/grid_control.h"
#include "uikit/grid_model.h"
#include "uikit/scripted_backend.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

// One build: its library, kind caption and first pattern file.
struct PCSteelBuild {
  const char* library;
  const char* caption;
  const char* patternFile;
};

class PCSteelEditorTest : public ::testing::Test {
 protected:
  // Ids that the queued steps address. They are protected, so the free functions in pcsteel_view
  // and TypeEntry repeat some as plain numbers; change both together.
  static constexpr UINT kMain = 6606, kEdit = 6600;
  static constexpr int kGrid = 6607, kAdd = 6610, kChange = 6611, kDelete = 6613;
  static constexpr int kName = 6612, kA = 6614, kTus = 6615, kTys = 6616;

  // A failed ASSERT leaves just this function, but when it is called from SetUp googletest then
  // skips the test body and still runs TearDown.
  void Open(const PCSteelBuild& build) {
    m_build = build;
    ui.SetFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    m_previous = uikit::InstallBackend(&ui);
    uikit::file_faults::Clear();
    folder.CopySamples();
    library = std::make_unique<LoadedLibrary>(build.library);
    ASSERT_TRUE(library->loaded());
    editorDisp = library->Get<tablelib_EditorDisp_fn>("EditorDisp");
    hyouji = library->Get<tablelib_hyouji_fn>("hyouji");
    getKikakuSu = library->Get<tablelib_GetKikakuSu_fn>("GetKikakuSu");
    // The folder goes first, since SetPatan looks for its pattern file there.
    ASSERT_TRUE(library->Get<tablelib_SetPath_fn>("SetPath")(folder.path().c_str()));
    library->Get<tablelib_SetPatan_fn>("SetPatan")(0);
  }

  void TearDown() override {
    uikit::file_faults::Clear();
    // Unloads while the scripted backend is still installed. The function pointers taken in Open
    // are invalid from here on.
    library.reset();
    EXPECT_EQ(ui.PendingAnswers(), 0u) << "answers queued for message boxes that never came";
    EXPECT_EQ(ui.PendingSteps(), 0u) << "steps queued for dialogs that never came";
    EXPECT_TRUE(uikit::TopLevelWindows().empty()) << "a window outlived the editor";
    uikit::InstallBackend(m_previous);
  }

  // The entries of the pattern file.
  std::vector<PCSteelRecord> FileEntries() const {
    // The file is a bare array of 284-byte records with no header. A broken tail fails the check
    // and the division drops it: 2600 bytes would give 9 records and leave 44 over.
    const std::string bytes = folder.Read(m_build.patternFile);
    EXPECT_EQ(bytes.size() % sizeof(PCSteelRecord), 0u);
    std::vector<PCSteelRecord> records(bytes.size() / sizeof(PCSteelRecord));
    if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(PCSteelRecord));
    return records;
  }
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    // Bounded by the field size, so a name filling the whole field without a terminator is not
    // read past its end.
    for (const PCSteelRecord& r : FileEntries()) names.emplace_back(r.yobina, strnlen(r.yobina, sizeof r.yobina));
    return names;
  }
  std::string File() const { return folder.Read(m_build.patternFile); }

  uikit::ScriptedBackend ui;
  TempFolder folder;
  std::unique_ptr<LoadedLibrary> library;
  tablelib_EditorDisp_fn editorDisp = nullptr;
  tablelib_hyouji_fn hyouji = nullptr;
  tablelib_GetKikakuSu_fn getKikakuSu = nullptr;

 private:
  PCSteelBuild m_build{};
  uikit::Backend* m_previous = nullptr;
};

namespace pcsteel_view {

// Returns a reference, so a missing control records a failure and yields the dialog itself,
// letting the running script go on instead of dereferencing null.
inline uikit::Window& Control(CDialog& dialog, int id) {
  uikit::Window* control = dialog.m_hWnd->FindChild(id);
  if (!control) {
    ADD_FAILURE() << dialog.m_hWnd->Describe() << " has no control " << id;
    return *dialog.m_hWnd;
  }
  return *control;
}

// The texts of grid column col, rows 1..n.
inline std::vector<std::string> Column(CDialog& dialog, long col) {
  // Grid rows count from 1 but the vector from 0, so row 3 is element 2.
  std::vector<std::string> texts;
  uikit::GridControl* grid = Control(dialog, 6607).grid();
  if (!grid) return texts;
  for (long row = 1; row <= grid->model().rowCount(); ++row) texts.emplace_back(grid->model().data(row, col));
  return texts;
}

inline long ActiveRow(CDialog& dialog) {
  uikit::GridControl* grid = Control(dialog, 6607).grid();
  return grid ? grid->activeRow : -1;
}

inline int FocusId(CDialog& dialog) { return dialog.m_hWnd->focus() ? dialog.m_hWnd->focus()->id() : 0; }

}  // namespace pcsteel_view
