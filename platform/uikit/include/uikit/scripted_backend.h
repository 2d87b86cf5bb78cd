#pragma once
// The scripted backend of the tests: it answers message boxes from a queue and
// logs every box. A box that finds no answer queued is a test failure: it is
// reported through the failure handler and gets the default answer, so no
// test can hang on it.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "uikit/backend.h"

namespace uikit {

class UIKIT_API ScriptedBackend : public Backend {
 public:
  struct LoggedBox {
    std::string text;     // code page 932, as the system wrote it
    std::string caption;
    UINT style = 0;
    CWnd* owner = nullptr;
    std::string module;   // name of the module whose state was current
    int answer = 0;       // what the box returned
  };
  using FailureHandler = std::function<void(const std::string& what)>;

  const char* name() const override { return "scripted"; }
  int ShowMessageBox(const MessageBoxRequest& box) override;

  void QueueAnswer(int answer) { m_answers.push_back(answer); }
  std::size_t PendingAnswers() const { return m_answers.size(); }
  const std::vector<LoggedBox>& Log() const { return m_log; }
  void ClearLog() { m_log.clear(); }
  // Clears the log and the queued answers.
  void Reset();
  void SetFailureHandler(FailureHandler handler) { m_failure = std::move(handler); }

 private:
  std::deque<int> m_answers;
  std::vector<LoggedBox> m_log;
  FailureHandler m_failure;
};

}  // namespace uikit
