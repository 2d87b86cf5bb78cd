#pragma once
// A library's module as the framework's dialogs need it: the framework's
// resources and a version block saying "2, 5, 0, 0", made current, with the
// scripted backend installed.
#include <string>
#include <vector>

#include "resources.h"
#include "scripted_ui.h"
#include "uikit/module.h"
#include "uikit/resources.h"

// A version block with one translation (Japanese, Unicode) and the given
// FileVersion; the strings live as long as the object.
struct TestVersionBlock {
  explicit TestVersionBlock(std::string file_version);
  std::string fileVersion;
  uikit::VersionString strings[1];
  uikit::VersionStringTable tables[1];
  uikit::VersionTranslation translations[1];
  uikit::VersionBlock block;
};

class FrameworkUiTest : public ScriptedUiTest {
 protected:
  FrameworkUiTest();

  // Collects the failures the test provokes instead of failing it.
  void CollectFailures() {
    ui.SetFailureHandler([this](const std::string& what) { failures.push_back(what); });
  }

  TestVersionBlock version{"2, 5, 0, 0"};
  const uikit::ResourceTable* tables[1] = {&kFrameworkResources};
  uikit::ModuleResources resources;
  int anchor = 0;
  uikit::Module module;
  uikit::ModuleStateScope scope;
  std::vector<std::string> failures;
};
