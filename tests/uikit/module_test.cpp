// The module registry and the module-state scopes.
#include <gtest/gtest.h>

#include "uikit/module.h"

// The current module goes null, a, b, a, null. Each scope puts back the module it replaced, so
// scopes must end in the reverse order of their start.
TEST(ModuleTest, ScopesNestAndRestore) {
  int a_anchor = 0, b_anchor = 0;
  uikit::Module a("a", &a_anchor), b("b", &b_anchor);
  EXPECT_EQ(uikit::CurrentModule(), nullptr);
  {
    uikit::ModuleStateScope outer(&a);
    EXPECT_EQ(uikit::CurrentModule(), &a);
    {
      uikit::ModuleStateScope inner(&b);
      EXPECT_EQ(uikit::CurrentModule(), &b);
    }
    EXPECT_EQ(uikit::CurrentModule(), &a);
  }
  EXPECT_EQ(uikit::CurrentModule(), nullptr);
}

namespace {
// A global lies inside the program's image, so its address leads to the file that holds it. A
// local variable's stack address would not.
int g_anchor_in_this_program = 0;
}

TEST(ModuleTest, RegistersForItsLifetimeAndKnowsItsFile) {
  // Compared relative to the starting count, since other modules may already be registered.
  auto count = uikit::RegisteredModules().size();
  {
    uikit::Module m("m", &g_anchor_in_this_program);
    EXPECT_EQ(uikit::RegisteredModules().size(), count + 1);
    EXPECT_EQ(m.name(), "m");
    EXPECT_NE(m.file().find("uikit_test"), std::string::npos) << m.file();
  }
  EXPECT_EQ(uikit::RegisteredModules().size(), count);
}
