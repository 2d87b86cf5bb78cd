// The version dialog (of a module with and without a version block, of
// every real library) and the busy notice.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework_ui.h"
#include "loaded_library.h"
#include "uikit/version_info.h"
#include "uikit/window.h"
#include "version_dlg.h"
#include "wait_dlg.h"

namespace script = uikit::script;

namespace {

// Runs the version dialog on modules built by hand and on the real libraries, through one helper.
class VersionDialogTest : public FrameworkUiTest {
 protected:
  // The text the version dialog shows for the module.
  std::string VersionShown(HINSTANCE of) {
    // A start value no version line has: if the Inspect step never ran, the result would differ
    // from an empty line, which is a valid outcome.
    CString shown = "(not shown)";
    CVersionDlg dialog(of, nullptr);
    // The step holds `shown` by reference; that is fine because DoModal below runs it before this
    // function returns.
    ui.Queue({script::Inspect([&](CDialog& top) { top.GetDlgItemText(CVersionDlg::kVersionId, shown); }),
              script::Enter().In(CVersionDlg::kTemplateId)});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strVersion, shown);
    return shown.GetString();
  }
};

TEST_F(VersionDialogTest, ShowsTheFileVersionOfTheModulesBlock) {
  EXPECT_EQ(VersionShown(&module), "Version 2.50");
}

// The first number stands before the point, the second and third after it, and the fourth is not
// shown: "10, 0, 5, 1" gives 10.05. Two numbers are too few, so "2, 5" leaves the line empty, as
// text does.
TEST_F(VersionDialogTest, FileVersionsAndBlocksItCannotReadLeaveTheLineEmpty) {
  struct Case {
    const char* fileVersion;
    const char* shown;
  } cases[] = {
      {"2, 5, 0, 0", "Version 2.50"}, {"3, 1, 2, 0", "Version 3.12"}, {"3,1,2,0", "Version 3.12"},
      {"10, 0, 5, 1", "Version 10.05"}, {"2, 5", ""}, {"version 2", ""}, {"", ""},
  };
  for (const Case& c : cases) {
    // Block, resources and module each point to the one before, so they are declared in this order
    // and destroyed in reverse.
    TestVersionBlock block(c.fileVersion);
    const uikit::ModuleResources with_block{tables, &block.block};
    uikit::Module other("other", &anchor, &with_block);
    EXPECT_EQ(VersionShown(&other), c.shown) << c.fileVersion;
  }
  // No block, a block without translation, a block without FileVersion.
  const uikit::ModuleResources no_block{tables, nullptr};
  uikit::Module bare("bare", &anchor, &no_block);
  EXPECT_EQ(VersionShown(&bare), "");
  TestVersionBlock untranslated("2, 5, 0, 0");
  untranslated.block.translations = {};
  const uikit::ModuleResources untranslated_resources{tables, &untranslated.block};
  uikit::Module odd("odd", &anchor, &untranslated_resources);
  EXPECT_EQ(VersionShown(&odd), "");
  TestVersionBlock other_string("2, 5, 0, 0");
  // The value stays readable and only its name changes, so the lookup must go by the name
  // FileVersion.
  other_string.strings[0].name = "ProductVersion";
  const uikit::ModuleResources other_string_resources{tables, &other_string.block};
  uikit::Module product("product", &anchor, &other_string_resources);
  EXPECT_EQ(VersionShown(&product), "");
  // The host (no module) has no block either.
  EXPECT_EQ(VersionShown(nullptr), "");
}

// Every table library the build made, loaded as a host loads it: its module
// carries the framework's dialogs and a version block that reads 2.50.
TEST_F(VersionDialogTest, EveryLibraryShowsVersion250) {
  const char* build = std::getenv("TABLELIB_BUILD_DIR");
  ASSERT_NE(build, nullptr);
  const char* libraries[] = {
#include "table_library_names.inc"
  };
  ASSERT_GT(sizeof libraries / sizeof libraries[0], 0u);
  for (const char* name : libraries) {
    // Loaded anew on each turn of the loop; the module and block pointers found below are used
    // only while this object lives.
    const LoadedLibrary loaded(name);
    ASSERT_TRUE(loaded.loaded()) << name;
    const uikit::Module* library = nullptr;
    // A loaded library is found by its registered name, so that name must equal the one in the
    // list.
    for (const uikit::Module* m : uikit::RegisteredModules())
      if (m->name() == name) library = m;
    ASSERT_NE(library, nullptr) << name;
    for (UINT id : {6000u, 6011u, 6518u, 6504u})
      EXPECT_NE(uikit::FindDialogTemplate(library, id), nullptr) << name << " " << id;
    const uikit::VersionBlock* block = uikit::FindVersionBlock(library);
    ASSERT_NE(block, nullptr) << name;
    // The path names the string table by language 0411 and code page 04b0, then the string in it.
    EXPECT_STREQ(uikit::QueryVersionString(*block, "\\StringFileInfo\\041104b0\\FileVersion"), "2, 5, 0, 0");
    EXPECT_EQ(std::string(uikit::QueryVersionString(*block, "\\StringFileInfo\\041104b0\\OriginalFilename")),
              library_loader::FileName(name));
    {
      uikit::ModuleStateScope in_library(library);  // as the library's editor runs it
      EXPECT_EQ(VersionShown(library), "Version 2.50") << name;
    }
  }
}

using WaitDialogTest = FrameworkUiTest;

TEST_F(WaitDialogTest, TheNoticeShowsForTheLifetimeOfItsObject) {
  // No window may be left over, or index 0 below might not be the notice.
  ASSERT_TRUE(uikit::TopLevelWindows().empty());
  {
    // Construction alone shows the notice, without a message loop; the end of this block destroys
    // it, and the last check relies on that.
    CWaitDlg wait;
    ASSERT_EQ(uikit::TopLevelWindows().size(), 1u);
    uikit::Window* notice = uikit::TopLevelWindows()[0];
    EXPECT_EQ(notice->text(), "規格");
    EXPECT_TRUE(notice->visible()) << "visible at creation";
    ASSERT_EQ(notice->children().size(), 1u);
    EXPECT_EQ(notice->children()[0]->text(), "処理中です。しばらくお待ち下さい。");
    EXPECT_EQ(wait.m_dlg.GetParent(), nullptr);
  }
  EXPECT_TRUE(uikit::TopLevelWindows().empty());
}

}  // namespace
