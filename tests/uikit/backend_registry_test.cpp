// The registry of backends: found by name, replaced by a later one of the
// same name, taken out again; the console backend is there from the start.
#include <gtest/gtest.h>

#include "uikit/backend.h"
#include "uikit/scripted_backend.h"

namespace {

class NamedBackend : public uikit::Backend {
 public:
  // Only the pointer is kept, so the text must outlive the object; the tests here pass string
  // literals.
  explicit NamedBackend(const char* name) : m_name(name) {}
  const char* name() const override { return m_name; }
  int ShowMessageBox(const uikit::MessageBoxRequest&) override { return IDOK; }

 private:
  const char* m_name;
};

TEST(BackendRegistryTest, TheConsoleIsBuiltInAndAnUnknownNameFindsNothing) {
  uikit::Backend* console = uikit::FindBackend("console");
  ASSERT_NE(console, nullptr);
  EXPECT_STREQ(console->name(), "console");
  EXPECT_EQ(uikit::FindBackend("Console"), nullptr) << "names are matched exactly";
  EXPECT_EQ(uikit::FindBackend(""), nullptr);
  EXPECT_EQ(uikit::FindBackend("no such backend"), nullptr);
}

TEST(BackendRegistryTest, ABackendIsFoundByNameUntilItIsUnregistered) {
  // Two of these share a name, so the name cannot tell which one was found; the checks below
  // compare addresses instead.
  NamedBackend first("registry-test"), second("registry-test"), other("registry-other");
  uikit::RegisterBackend(first);
  uikit::RegisterBackend(other);
  EXPECT_EQ(uikit::FindBackend("registry-test"), &first);
  EXPECT_EQ(uikit::FindBackend("registry-other"), &other);

  uikit::RegisterBackend(second);
  EXPECT_EQ(uikit::FindBackend("registry-test"), &second) << "a later one of the same name replaces it";
  // Removal goes by object, not by name: if the name decided, this call would take out the second
  // backend and the next check would find null.
  uikit::UnregisterBackend(first);  // no longer registered: nothing happens
  EXPECT_EQ(uikit::FindBackend("registry-test"), &second);

  // The registry hands back the very objects it was given, and these are locals, so they are taken
  // out before the test ends.
  uikit::UnregisterBackend(second);
  uikit::UnregisterBackend(other);
  EXPECT_EQ(uikit::FindBackend("registry-test"), nullptr);
  EXPECT_EQ(uikit::FindBackend("registry-other"), nullptr);
  EXPECT_NE(uikit::FindBackend("console"), nullptr);
}

TEST(BackendRegistryTest, ABackendWithoutANameIsRefused) {
  uikit::ScriptedBackend ui;
  // The scripted backend is installed just to catch the error that the registration reports.
  uikit::Backend* previous = uikit::InstallBackend(&ui);
  NamedBackend nameless("");
  uikit::RegisterBackend(nameless);
  // The previous backend goes back before the checks: a failing ASSERT leaves the function at
  // once, and would otherwise leave a local object installed.
  uikit::InstallBackend(previous);
  EXPECT_EQ(uikit::FindBackend(""), nullptr);
  ASSERT_EQ(ui.Errors().size(), 1u);
  EXPECT_NE(ui.Errors()[0].find("without a name"), std::string::npos) << ui.Errors()[0];
}

}  // namespace
