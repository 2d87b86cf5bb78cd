#pragma once
// A test fixture with the scripted backend installed: every message box must
// have its answer queued and is logged for assertions; a box nobody expected
// fails the test, and so does an answer left unused. Likewise for the steps
// that drive dialogs (ui.Queue) and the answers of file dialogs.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "uikit/scripted_backend.h"

// The scripted backend that also counts the top-level windows made from each
// template: a modeless window (the busy notice) runs no modal loop, so the
// log of dialogs never shows it.
class CountingScriptedBackend : public uikit::ScriptedBackend {
 public:
  void WindowChanged(uikit::Window& window, uikit::WindowChange what) override;
  int Created(UINT template_id) const;

 private:
  std::map<UINT, int> m_created;
};

class ScriptedUiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Queues answer for the next message box.
  void Answer(int answer) { ui.QueueAnswer(answer); }
  // The boxes shown so far, and a short way to check one (texts in code page 932).
  const std::vector<uikit::ScriptedBackend::LoggedBox>& Boxes() const { return ui.Log(); }
  void ExpectBox(std::size_t index, const std::string& text, const std::string& caption, UINT style) const;
  // Checks that exactly these texts were shown, in order, and clears the log.
  void ExpectBoxTexts(const std::vector<std::string>& texts);

  CountingScriptedBackend ui;

 private:
  uikit::Backend* m_previous = nullptr;
};

// A text of the system as a person reads it, for failure messages.
std::string Readable(const std::string& cp932);
