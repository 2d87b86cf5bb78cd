// tablehost's edit command: it calls the library's EditorDisp after giving it
// its folder and pattern and prints the answer; a library without
// EditorDisp is refused with exit status 1 before it is touched; a real
// editor without a display is declined by the console backend.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "child_process.h"
#include "temp_folder.h"

namespace {

std::string Tablehost() {
  const char* build = std::getenv("TABLELIB_BUILD_DIR");
  return std::string(build ? build : ".") + "/bin/tablehost";
}

std::string LibraryFile(const std::string& name) {
  const char* build = std::getenv("TABLELIB_BUILD_DIR");
  return std::string(build ? build : ".") + "/lib/lib" + name + ".so";
}

TEST(TablehostEdit, CallsEditorDispWithTheFolderAndPatternSetAndPrintsItsAnswer) {
  TempFolder scratch;
  const ChildOutcome outcome = RunChild(Tablehost(), {FAKE_EDITOR_LIBRARY, scratch.path(), "--pattern", "3", "edit"},
                                        CleanEnvironment({}), scratch.path());
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "43\n");
  EXPECT_EQ(outcome.err, "");
}

// The first of the libraries the host knows whose file has EditorDisp; ""
// when none has: the editors arrive kind by kind.
std::string LibraryWithEditor() {
  for (const char* name : {"hbeamtab", "pipetab", "rebartab", "strandtab", "multistrandtab", "pcbartab", "concallowtab",
                           "steelallowtab"}) {
    void* library = dlopen(LibraryFile(name).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) continue;
    const bool has = dlsym(library, "EditorDisp") != nullptr;
    dlclose(library);
    if (has) return name;
  }
  return std::string();
}

TEST(TablehostEdit, ALibraryWithoutAnEditorIsRefused) {
  TempFolder scratch;
  const ChildOutcome outcome = RunChild(Tablehost(), {FAKE_LIBRARY_WITHOUT_EDITOR, scratch.path(), "edit"},
                                        CleanEnvironment({}), scratch.path());
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  // Refused before SetPath, which would have said so on standard output.
  EXPECT_EQ(outcome.err, "tablehost: pipetab has no table editor (no export EditorDisp)\n");
}

// Without a display the editor cannot be shown: the console says so, the
// editor ends as cancelled, and EditorDisp answers 0 (nothing saved).
TEST(TablehostEdit, ARealEditorRunsThroughUikitsBackend) {
  const std::string name = LibraryWithEditor();
  if (name.empty()) GTEST_SKIP() << "no library has its editor yet";
  TempFolder tables;
  tables.CopySamples();
  const ChildOutcome outcome =
      RunChild(Tablehost(), {name, tables.path(), "edit"}, CleanEnvironment({"UIKIT_BACKEND=console"}), tables.path());
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "0\n");
  const std::string said = "needs a display; cancelled\n";
  EXPECT_EQ(outcome.err.rfind(name + ": the dialog \"", 0), 0u) << outcome.err;
  ASSERT_GE(outcome.err.size(), said.size()) << outcome.err;
  EXPECT_EQ(outcome.err.substr(outcome.err.size() - said.size()), said) << outcome.err;
}

TEST(TablehostEdit, TakesNoArguments) {
  TempFolder scratch;
  const ChildOutcome outcome =
      RunChild(Tablehost(), {FAKE_EDITOR_LIBRARY, scratch.path(), "edit", "now"}, CleanEnvironment({}), scratch.path());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err.rfind("tablehost: edit takes no arguments\n", 0), 0u) << outcome.err;
}

}  // namespace
