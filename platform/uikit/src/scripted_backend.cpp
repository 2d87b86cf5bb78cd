// The scripted backend: queued answers and a log of every message box.
#include "uikit/scripted_backend.h"

#include "uikit/cp932.h"
#include "uikit/module.h"

namespace uikit {

int ScriptedBackend::ShowMessageBox(const MessageBoxRequest& box) {
  LoggedBox logged{box.text, box.caption, box.style, box.owner, box.module ? box.module->name() : "", 0};
  if (m_answers.empty()) {
    logged.answer = DefaultAnswer(box.style);
    if (m_failure)
      m_failure("message box with no answer queued: [" + Cp932ToUtf8(box.caption) + "] " + Cp932ToUtf8(box.text));
  } else {
    logged.answer = m_answers.front();
    m_answers.pop_front();
  }
  m_log.push_back(logged);
  return logged.answer;
}

void ScriptedBackend::Reset() {
  m_answers.clear();
  m_log.clear();
}

}  // namespace uikit
