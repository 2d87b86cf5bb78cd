#pragma once
// Dialog templates, a menu and a version block for uikit's own tests, and a
// fixture that makes a module with them current.
#include "scripted_ui.h"
#include "uikit/module.h"
#include "uikit/resources.h"
#include "uikit/wnd.h"

namespace test_ids {
// Dialog 100: the controls of every kind.
constexpr UINT kMain = 100;
constexpr int kNumber = 101;   // numeric edit, "int" 0..100
constexpr int kInner = 102;    // button: runs dialog 200 modally
constexpr int kCheck = 103;    // check box
constexpr int kRadioA = 104;   // radio group 104..106
constexpr int kRadioB = 105;
constexpr int kRadioC = 106;
constexpr int kList = 107;     // list box, notifies
constexpr int kCombo = 108;
constexpr int kStatic = 109;
constexpr int kDisabled = 110;  // a disabled button
constexpr int kGrid = 111;      // 3 columns, 4 rows
constexpr int kLabel = 112;
constexpr int kName = 113;      // numeric edit, "CString" of at most 10 bytes
constexpr int kDecimal = 114;   // numeric edit, "double" -5..12.5
// Dialog 200: a small inner dialog.
constexpr UINT kInnerDialog = 200;
constexpr int kInnerText = 201;  // edit
// Dialog 300: no close box, and a default button other than OK.
constexpr UINT kPlain = 300;
constexpr int kGo = 301;
// Dialog 400: modeless, visible at creation.
constexpr UINT kNotice = 400;
// Menu 500: first popup 510 "A", 511 "B" (grayed), separator, 512 "C".
constexpr UINT kMenu = 500;
constexpr UINT kCommandA = 510;
constexpr UINT kCommandB = 511;
constexpr UINT kCommandC = 512;
}  // namespace test_ids

extern const uikit::ModuleResources kTestResources;
extern const uikit::ModuleResources kTestResourcesWithoutVersion;

// The scripted backend with a module of the test resources current.
class UiModuleTest : public ScriptedUiTest {
 protected:
  // Collects the failures the test provokes instead of failing it.
  void CollectFailures() {
    ui.SetFailureHandler([this](const std::string& what) { failures.push_back(what); });
  }
  bool Failed(const std::string& part) const {
    for (const auto& f : failures)
      if (f.find(part) != std::string::npos) return true;
    return false;
  }

  int anchor = 0;
  uikit::Module module{"uitest", &anchor, &kTestResources};
  uikit::ModuleStateScope scope{&module};
  std::vector<std::string> failures;
};
