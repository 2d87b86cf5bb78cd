#pragma once
// The scripted backend of the tests, in a test-only library of its own
// (libuikit.so has no part of it). A queue of steps acts on the top-most
// modal dialog as a user would (through input.h, the path of real input);
// queued answers serve message boxes and file dialogs; popup menus take the
// next step as the user's choice. Everything shown is logged. Whatever the
// script lacks is a test failure, reported through the failure handler, and
// never a hang: a dialog left open with no step queued ends as cancelled, a
// box without an answer takes its default, a file dialog without one is
// cancelled.
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "uikit/backend.h"
#include "uikit/file_dialog.h"

class CDialog;

namespace uikit {

// One thing a user does. Build steps with the functions of namespace script.
struct ScriptStep {
  enum class Action {
    Click, SetCheck, ChooseRadio, Select, DoubleClickItem, Type, Enter, Escape, CloseBox,
    ClickCell, DoubleClickCell, RightClickCell, RightClick, MenuCommand, DismissMenu, Inspect, Key,
  };
  Action action = Action::Enter;
  int control = 0;
  int index = 0;
  bool checked = true;
  long col = 0;
  long row = 0;
  std::string text;
  UINT command = 0;   // MenuCommand; Key: the key (VK_*)
  UINT dialog = 0;  // the template the step expects to act on; 0: whichever is on top
  std::function<void(CDialog&)> inspect;

  // The same step, expected to act on the dialog of that template.
  ScriptStep In(UINT template_id) const;
  std::string Describe() const;
};

namespace script {
ScriptStep Click(int id);
ScriptStep Check(int id, bool checked = true);
ScriptStep ChooseRadio(int id);
ScriptStep Select(int id, int index);  // a list or combo item
ScriptStep DoubleClickItem(int id, int index);
ScriptStep Type(int id, std::string text);
ScriptStep Enter();
ScriptStep Escape();
// Any other key (VK_*), pressed where the focus is: Enter and Esc are keys too.
ScriptStep Key(WPARAM key);
ScriptStep CloseBox();
// Column 0 is a row's heading, in a grid that shows headings.
ScriptStep ClickCell(int grid, long col, long row);
ScriptStep DoubleClickCell(int grid, long col, long row);
ScriptStep RightClickCell(int grid, long col, long row);
ScriptStep RightClick(int id);
// The answer to the next popup menu.
ScriptStep MenuCommand(UINT command);
ScriptStep DismissMenu();
// Runs check on the top-most dialog, to look at it between two steps.
ScriptStep Inspect(std::function<void(CDialog&)> check);
}  // namespace script

class ScriptedBackend : public Backend {
 public:
  struct LoggedBox {
    std::string text;     // code page 932, as the system wrote it
    std::string caption;
    UINT style = 0;
    CWnd* owner = nullptr;
    std::string module;      // name of the module whose state was current
    int answer = 0;          // what the box returned
    std::string ownerTitle;  // title of the owner's dialog ("" without an owner)
  };
  struct LoggedDialog {
    UINT templateId = 0;
    std::string title;  // code page 932, as the dialog showed it at the end
    int result = 0;
  };
  struct LoggedFileDialog {
    FileDialogRequest request;
    int answer = 0;
    std::string path;
  };
  struct LoggedMenu {
    std::vector<std::string> items;  // texts of the top level, "-" for separators
    CPoint point;
    UINT flags = 0;
    std::string ownerTitle;
    UINT command = 0;
  };
  using FailureHandler = std::function<void(const std::string& what)>;

  const char* name() const override { return "scripted"; }
  int ShowMessageBox(const MessageBoxRequest& box) override;
  void RunModal(Window& dialog) override;
  int ShowFileDialog(const FileDialogRequest& request, std::string* path) override;
  UINT TrackPopupMenu(const PopupMenuRequest& request) override;
  void SetWaitCursor(bool on) override;
  void ReportError(const std::string& what) override;
  void Beep() override { ++m_beeps; }

  // Message boxes.
  void QueueAnswer(int answer) { m_answers.push_back(answer); }
  std::size_t PendingAnswers() const { return m_answers.size(); }
  const std::vector<LoggedBox>& Log() const { return m_log; }
  void ClearLog() { m_log.clear(); }
  // Steps.
  void Queue(ScriptStep step) { m_steps.push_back(std::move(step)); }
  void Queue(std::initializer_list<ScriptStep> steps);
  std::size_t PendingSteps() const { return m_steps.size(); }
  // File dialogs: the path chosen, or a cancel.
  void QueueFile(std::string path) { m_files.push_back({IDOK, std::move(path)}); }
  void QueueFileCancel() { m_files.push_back({IDCANCEL, std::string()}); }
  std::size_t PendingFiles() const { return m_files.size(); }
  // What was shown.
  const std::vector<LoggedDialog>& Dialogs() const { return m_dialogs; }
  const std::vector<LoggedFileDialog>& FileDialogs() const { return m_fileDialogs; }
  const std::vector<LoggedMenu>& Menus() const { return m_menus; }
  const std::vector<std::string>& Errors() const { return m_errors; }
  int WaitCursorShows() const { return m_waitCursorShows; }
  bool WaitCursorOn() const { return m_waitCursorOn; }
  int Beeps() const { return m_beeps; }  // keystrokes a control refused
  // Clears the logs and everything queued.
  void Reset();
  void SetFailureHandler(FailureHandler handler) { m_failure = std::move(handler); }

 private:
  struct FileAnswer {
    int answer;
    std::string path;
  };
  void Fail(const std::string& what);
  // Abandons the script after a failure: nothing queued is run any more.
  void Abandon(const std::string& what);
  bool Perform(Window& dialog, const ScriptStep& step, std::string* why);

  std::deque<int> m_answers;
  std::vector<LoggedBox> m_log;
  std::deque<ScriptStep> m_steps;
  std::deque<FileAnswer> m_files;
  std::vector<LoggedDialog> m_dialogs;
  std::vector<LoggedFileDialog> m_fileDialogs;
  std::vector<LoggedMenu> m_menus;
  std::vector<std::string> m_errors;
  int m_waitCursorShows = 0;
  bool m_waitCursorOn = false;
  int m_beeps = 0;
  FailureHandler m_failure;
};

}  // namespace uikit
