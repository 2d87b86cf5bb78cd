#pragma once
// The fixture of the tests that drive one library's editor: the library on
// its own copy of the sample tables, a script whose first step waits for the
// editor (its grid focused) and whose last closes it, and EditorDisp run
// with the script acting on its windows.
#include <gtest/gtest.h>

#include <functional>

#include "desktop_script.h"
#include "table_library.h"

namespace desktop {

// Waits for a dialog in front other than `behind`, and names it.
std::function<bool()> DialogOver(HWND* behind, HWND* found);

class EditorFixture : public testing::Test {
 protected:
  // grid: the id of the editor's grid (every editor's is 5010).
  explicit EditorFixture(const char* name, int grid = 5010) : library(name), m_gridId(grid) {}
  void SetUp() override { ASSERT_TRUE(library.loaded() && library.Open(0)); }

  // The first step: the editor in front, its grid focused.
  void OpenEditor();
  // The last step: once the editor is in front again, its cancel button.
  void CloseEditor();
  // EditorDisp with the script's steps: what it returned.
  int Run();

  TableLibrary library;
  Script script;
  HWND editor = nullptr, grid = nullptr;

 private:
  int m_gridId;
};

}  // namespace desktop
