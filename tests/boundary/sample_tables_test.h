#pragma once
// A real table library loaded as a host loads it, on a copy of the sample
// folder, with the exports every counted library has; a test class adds the
// library's own exports with Export.
#include <memory>
#include <string>

#include "loaded_library.h"
#include "scripted_ui.h"
#include "tablelib.h"
#include "temp_folder.h"

class SampleTablesTest : public ScriptedUiTest {
 protected:
  explicit SampleTablesTest(std::string library) : m_library(std::move(library)) {}

  void SetUp() override {
    ScriptedUiTest::SetUp();
    folder.CopySamples();
    lib = std::make_unique<LoadedLibrary>(m_library);
    ASSERT_TRUE(lib->loaded());
    SetPath = Export<tablelib_SetPath_fn>("SetPath");
    SetPatan = Export<tablelib_SetPatan_fn>("SetPatan");
    GetPatanName = Export<tablelib_GetPatanName_fn>("GetPatanName");
    GetKikakuSu = Export<tablelib_GetKikakuSu_fn>("GetKikakuSu");
  }
  void TearDown() override {
    lib.reset();
    ScriptedUiTest::TearDown();
  }
  // The sample folder and its pattern 0, opened without a message.
  void OpenSamples() {
    ASSERT_EQ(SetPath(folder.path().c_str()), 1);
    SetPatan(0);
    ASSERT_TRUE(Boxes().empty());
  }
  template <class Fn>
  Fn Export(const char* name) const {
    return lib->Get<Fn>(name);
  }

  TempFolder folder;
  std::unique_ptr<LoadedLibrary> lib;
  tablelib_SetPath_fn SetPath{};
  tablelib_SetPatan_fn SetPatan{};
  tablelib_GetPatanName_fn GetPatanName{};
  tablelib_GetKikakuSu_fn GetKikakuSu{};

 private:
  std::string m_library;
};
