// The scripted-UI fixture.
#include "scripted_ui.h"

#include "uikit/cp932.h"
#include "uikit/window.h"

// Installs a scripted backend around each test and compares the message boxes it logged with the
// expected ones. SetUp remembers the backend that was there before, and TearDown puts it back
// after checking that no queued answer or step is left. Box texts pass through this conversion on
// both sides of a comparison, so a mismatch prints legibly.
std::string Readable(const std::string& cp932) { return uikit::Cp932ToUtf8(cp932); }

void CountingScriptedBackend::WindowChanged(uikit::Window& window, uikit::WindowChange what) {
  // Child controls are created through the same notification, so only windows without a parent
  // count.
  if (what == uikit::WindowChange::Created && window.parent() == nullptr) ++m_created[UINT(window.id())];
}

int CountingScriptedBackend::Created(UINT template_id) const {
  auto found = m_created.find(template_id);
  return found == m_created.end() ? 0 : found->second;
}

void ScriptedUiTest::SetUp() {
  ui.SetFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
  m_previous = uikit::InstallBackend(&ui);
}

void ScriptedUiTest::TearDown() {
  EXPECT_EQ(ui.PendingAnswers(), 0u) << "answers queued for message boxes that never came";
  EXPECT_EQ(ui.PendingSteps(), 0u) << "steps queued for dialogs that never came";
  EXPECT_EQ(ui.PendingFiles(), 0u) << "answers queued for file dialogs that never came";
  uikit::InstallBackend(m_previous);
}

void ScriptedUiTest::ExpectBox(std::size_t index, const std::string& text, const std::string& caption,
                               UINT style) const {
  // Ends this helper before the index is used; a caller still runs on.
  ASSERT_LT(index, Boxes().size()) << "message box " << index << " was not shown";
  const auto& box = Boxes()[index];
  EXPECT_EQ(Readable(box.text), Readable(text));
  EXPECT_EQ(Readable(box.caption), Readable(caption));
  EXPECT_EQ(box.style, style) << Readable(box.text);
}

void ScriptedUiTest::ExpectBoxTexts(const std::vector<std::string>& texts) {
  std::vector<std::string> shown;
  for (const auto& box : Boxes()) shown.push_back(Readable(box.text));
  std::vector<std::string> expected;
  for (const auto& t : texts) expected.push_back(Readable(t));
  EXPECT_EQ(shown, expected);
  // Each call therefore checks just the boxes shown since the previous one.
  ui.ClearLog();
}
