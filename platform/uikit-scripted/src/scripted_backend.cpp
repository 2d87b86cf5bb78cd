// The scripted backend: steps acted out on the top-most modal dialog through
// the input entry points, queued answers for boxes and file dialogs, popup
// menus answered by the next step, and the logs of all of it.
#include "uikit/scripted_backend.h"

#include "uikit/cp932.h"
#include "uikit/grid_control.h"
#include "uikit/input.h"
#include "uikit/menu.h"
#include "uikit/module.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

namespace uikit {
namespace {

using Action = ScriptStep::Action;

// Fields not passed here keep the defaults ScriptStep declares, so each builder below sets only
// what its own action reads. Steps that act on the dialog as a whole leave control at 0.
ScriptStep Make(Action action, int control = 0) {
  ScriptStep step;
  step.action = action;
  step.control = control;
  return step;
}

ScriptStep MakeCell(Action action, int grid, long col, long row) {
  ScriptStep step = Make(action, grid);
  step.col = col;
  step.row = row;
  return step;
}

// The title of the dialog a window belongs to ("" without one).
std::string TitleOf(CWnd* owner) {
  // An owner that is itself a control still yields its dialog's title, because the lookup goes up
  // to the top-level window. A null owner, or one without a window yet, gives "".
  return owner && owner->m_hWnd ? owner->m_hWnd->topLevel().text() : std::string();
}

// A system text for a failure message: UTF-8 in quotes.
std::string Quoted(std::string_view cp932) { return "\"" + Cp932ToUtf8(cp932) + "\""; }

// The dialog whose run shows window: the top-most modal one, for Inspect.
CDialog* DialogOf(const Window& window) {
  // Matches on the window's address, not on an id. A window that no modal run shows gives null,
  // which Perform reports as a failed Inspect step.
  for (CDialog* dialog : ModalDialogs())
    if (dialog->m_hWnd == &window) return dialog;
  return nullptr;
}

// These two are the steps TrackPopupMenu takes from the queue; Perform refuses both of them.
bool IsMenuStep(const ScriptStep& step) { return step.action == Action::MenuCommand || step.action == Action::DismissMenu; }

}  // namespace

namespace script {
ScriptStep Click(int id) { return Make(Action::Click, id); }
ScriptStep Check(int id, bool checked) {
  ScriptStep step = Make(Action::SetCheck, id);
  step.checked = checked;
  return step;
}
ScriptStep ChooseRadio(int id) { return Make(Action::ChooseRadio, id); }
ScriptStep Select(int id, int index) {
  ScriptStep step = Make(Action::Select, id);
  step.index = index;
  return step;
}
ScriptStep DoubleClickItem(int id, int index) {
  ScriptStep step = Make(Action::DoubleClickItem, id);
  step.index = index;
  return step;
}
ScriptStep Type(int id, std::string text) {
  ScriptStep step = Make(Action::Type, id);
  step.text = std::move(text);
  return step;
}
ScriptStep Enter() { return Make(Action::Enter); }
ScriptStep Escape() { return Make(Action::Escape); }
ScriptStep Key(WPARAM key) {
  ScriptStep step = Make(Action::Key);
  // The key code travels in command, the field menu steps use too; Perform turns it back into a
  // WPARAM.
  step.command = UINT(key);
  return step;
}
ScriptStep CloseBox() { return Make(Action::CloseBox); }
ScriptStep ClickCell(int grid, long col, long row) { return MakeCell(Action::ClickCell, grid, col, row); }
ScriptStep DoubleClickCell(int grid, long col, long row) { return MakeCell(Action::DoubleClickCell, grid, col, row); }
ScriptStep RightClickCell(int grid, long col, long row) { return MakeCell(Action::RightClickCell, grid, col, row); }
ScriptStep RightClick(int id) { return Make(Action::RightClick, id); }
ScriptStep MenuCommand(UINT command) {
  ScriptStep step = Make(Action::MenuCommand);
  step.command = command;
  return step;
}
ScriptStep DismissMenu() { return Make(Action::DismissMenu); }
ScriptStep Inspect(std::function<void(CDialog&)> check) {
  ScriptStep step = Make(Action::Inspect);
  step.inspect = std::move(check);
  return step;
}
}  // namespace script

// Returns a restricted copy and leaves the step itself as it was. Click(5).In(100), reached while
// dialog 101 runs, fails with "it was meant for dialog 100"; a step whose dialog is 0 fits
// whichever dialog is running.
ScriptStep ScriptStep::In(UINT template_id) const {
  ScriptStep step = *this;
  step.dialog = template_id;
  return step;
}

// The wording used in failure messages. ClickCell(12, 2, 3).In(40) reads "click cell (2, 3) of
// grid 12 in dialog 40": column first, then row.
std::string ScriptStep::Describe() const {
  const std::string id = std::to_string(control);
  const std::string cell = "(" + std::to_string(col) + ", " + std::to_string(row) + ") of grid " + id;
  std::string what;
  switch (action) {
    case Action::Click: what = "click " + id; break;
    case Action::SetCheck: what = std::string(checked ? "check " : "uncheck ") + id; break;
    case Action::ChooseRadio: what = "choose radio " + id; break;
    case Action::Select: what = "select item " + std::to_string(index) + " of " + id; break;
    case Action::DoubleClickItem: what = "double-click item " + std::to_string(index) + " of " + id; break;
    case Action::Type: what = "type " + Quoted(text) + " into " + id; break;
    case Action::Enter: what = "Enter"; break;
    case Action::Escape: what = "Esc"; break;
    case Action::Key: what = "key " + std::to_string(command); break;
    case Action::CloseBox: what = "close box"; break;
    case Action::ClickCell: what = "click cell " + cell; break;
    case Action::DoubleClickCell: what = "double-click cell " + cell; break;
    case Action::RightClickCell: what = "right-click cell " + cell; break;
    case Action::RightClick: what = "right-click " + id; break;
    case Action::MenuCommand: what = "menu command " + std::to_string(command); break;
    case Action::DismissMenu: what = "dismiss the menu"; break;
    case Action::Inspect: what = "inspect"; break;
  }
  if (dialog != 0) what += " in dialog " + std::to_string(dialog);
  return what;
}

void ScriptedBackend::Queue(std::initializer_list<ScriptStep> steps) {
  for (const ScriptStep& step : steps) m_steps.push_back(step);
}

// Reporting never stops the run. Without a handler the text is dropped, and the caller goes on
// with its fallback either way: default answer, cancel or dismissal.
void ScriptedBackend::Fail(const std::string& what) {
  if (m_failure) m_failure(what);
}

// Once a step fails, the rest would act on a dialog they were not written for, so the whole queue
// goes. The message is built before the clear because it counts what is still queued: with three
// steps queued and the first failing in RunModal, which has already popped it, 2 are reported. An
// outer dialog still running then finds the queue empty and ends as cancelled too, unless new
// steps were queued meanwhile.
void ScriptedBackend::Abandon(const std::string& what) {
  Fail(what + (m_steps.empty() ? "" : " (the " + std::to_string(m_steps.size()) + " steps after it are dropped)"));
  m_steps.clear();
}

// The box is logged whether or not an answer was queued, and the log holds the answer really
// returned. The 0 in the initialiser is only a place for it; both branches fill it in.
int ScriptedBackend::ShowMessageBox(const MessageBoxRequest& box) {
  LoggedBox logged{box.text, box.caption, box.style, box.owner, box.module ? box.module->name() : "", 0,
                   TitleOf(box.owner)};
  if (m_answers.empty()) {
    logged.answer = DefaultAnswer(box.style);
    Fail("message box with no answer queued: [" + Cp932ToUtf8(box.caption) + "] " + Cp932ToUtf8(box.text));
  } else {
    logged.answer = m_answers.front();
    m_answers.pop_front();
  }
  m_log.push_back(logged);
  return logged.answer;
}

// False means the script does not fit the dialog, with the reason in *why, which must not be null.
// True means the input was handed over, not that it had an effect.
bool ScriptedBackend::Perform(Window& window, const ScriptStep& step, std::string* why) {
  if (step.dialog != 0 && step.dialog != UINT(window.id())) {
    *why = "it was meant for dialog " + std::to_string(step.dialog);
    return false;
  }
  switch (step.action) {
    // The steps in this first switch address the dialog as a whole, so they are settled before
    // step.control is looked up.
    case Action::Enter: input::PressKey(window, VK_RETURN); return true;
    case Action::Escape: input::PressKey(window, VK_ESCAPE); return true;
    case Action::Key: input::PressKey(window, WPARAM(step.command)); return true;
    case Action::CloseBox:
      if (!input::CloseBox(window)) {
        *why = "the dialog has no close box";
        return false;
      }
      return true;
    case Action::Inspect:
      // An Inspect step without a function counts as done.
      if (!step.inspect) return true;
      if (CDialog* dialog = DialogOf(window)) {
        step.inspect(*dialog);
        return true;
      }
      *why = "no dialog runs the window";
      return false;
    // A menu step is consumed by TrackPopupMenu while the step that opened the menu is still being
    // performed. One that gets as far as here therefore follows a step that opened no menu.
    case Action::MenuCommand:
    case Action::DismissMenu: *why = "no popup menu is open"; return false;
    default: break;
  }
  // The steps on one control: a control the dialog lacks, or an item or cell
  // it does not have, is a fault of the script; a disabled or hidden control
  // simply takes nothing, as on screen.
  Window* control = window.FindChild(step.control);
  if (!control) {
    *why = "the dialog has no control " + std::to_string(step.control);
    return false;
  }
  // Writes *why only on failure and hands ok back, so that each case can check and return in one
  // line. The text joins kind, id and complaint, as in "... 12 is no button".
  auto needs = [&](bool ok, const char* what) {
    if (!ok) *why = std::string(ControlKindName(control->kind())) + " " + std::to_string(step.control) + " " + what;
    return ok;
  };
  switch (step.action) {
    case Action::Click:
      if (!needs(control->kind() == ControlKind::Button, "is no button")) return false;
      input::Click(*control);
      return true;
    case Action::SetCheck:
      if (!needs(control->IsCheckBox(), "is no check box")) return false;
      input::SetCheck(*control, step.checked);
      return true;
    case Action::ChooseRadio:
      if (!needs(control->IsRadioButton(), "is no radio button")) return false;
      // A radio button that is already checked gets no second click, so its click handling does
      // not run again; the step still succeeds.
      if (control->check() != BST_CHECKED) input::Click(*control);
      return true;
    case Action::Select:
    case Action::DoubleClickItem: {
      // Select works on list boxes and combo boxes, DoubleClickItem on list boxes alone.
      const bool list = control->kind() == ControlKind::ListBox;
      if (!needs(list || (control->kind() == ControlKind::ComboBox && step.action == Action::Select),
                 step.action == Action::Select ? "is no list or combo box" : "is no list box"))
        return false;
      // With three items, 0 to 2 pass; -1 and 3 fail. The size is cast to int so that a negative
      // index compares as negative. The temporary string behind c_str() lives until needs has
      // returned.
      if (!needs(step.index >= 0 && step.index < int(control->items().size()),
                 ("has no item " + std::to_string(step.index)).c_str()))
        return false;
      if (step.action == Action::Select)
        input::SelectItem(*control, step.index);
      else
        input::DoubleClickItem(*control, step.index);
      return true;
    }
    case Action::Type:
      if (!needs(control->kind() == ControlKind::Edit || control->kind() == ControlKind::NumericEdit, "takes no typing"))
        return false;
      input::TypeText(*control, step.text);
      return true;
    case Action::ClickCell:
    case Action::DoubleClickCell:
    case Action::RightClickCell: {
      GridControl* grid = control->grid();
      // Must come before IsRowCell, which is called through this pointer.
      if (!needs(grid != nullptr, "is no grid")) return false;
      // Column 0: a row's heading, where the grid shows headings.
      if (!needs(grid->IsRowCell(step.col, step.row),
                 ("shows no cell (" + std::to_string(step.col) + ", " + std::to_string(step.row) + ")").c_str()))
        return false;
      if (step.action == Action::ClickCell)
        input::ClickCell(*control, step.col, step.row);
      else if (step.action == Action::DoubleClickCell)
        input::DoubleClickCell(*control, step.col, step.row);
      else
        input::RightClickCell(*control, step.col, step.row);
      return true;
    }
    // Takes a control of any kind, a grid included; RightClickCell is the step that names a cell.
    case Action::RightClick: input::RightClick(*control); return true;
    default: return false;
  }
}

// Plays queued steps until the dialog ends. It leaves the loop only with the dialog ended, by a
// step or by the IDCANCEL fallback, so the result logged below is final.
void ScriptedBackend::RunModal(Window& dialog) {
  const UINT id = UINT(dialog.id());
  // Tested before each step is taken, so steps behind the one that closes the dialog stay queued
  // for whatever opens next.
  while (!dialog.HasEnded()) {
    // Taken anew each round, before the step runs, so a failure names the dialog as the step found
    // it.
    const std::string described = dialog.Describe();
    if (m_steps.empty()) {
      Fail(described + " was left open with no step queued; it ends as cancelled");
      dialog.EndDialog(IDCANCEL);
      break;
    }
    // The step leaves the queue before it is performed. Performing it can open a nested dialog or
    // a popup menu, which draws its own steps from the same queue; a step still at the front would
    // be played again there.
    ScriptStep step = std::move(m_steps.front());
    m_steps.pop_front();
    std::string why;
    if (!Perform(dialog, step, &why)) {
      Abandon("step \"" + step.Describe() + "\" on " + described + ": " + why + "; the dialog ends as cancelled");
      dialog.EndDialog(IDCANCEL);
      break;
    }
  }
  // Logged at the end of the run, so a nested dialog appears before the one that opened it.
  m_dialogs.push_back({id, dialog.text(), dialog.result()});
}

// *path is written only for IDOK; on cancel, or with nothing queued, the caller's string keeps its
// value. A null path is allowed.
int ScriptedBackend::ShowFileDialog(const FileDialogRequest& request, std::string* path) {
  LoggedFileDialog logged{request, IDCANCEL, std::string()};
  if (m_files.empty()) {
    Fail(std::string(request.open ? "open" : "save") + " file dialog with no answer queued; cancelled");
  } else {
    logged.answer = m_files.front().answer;
    logged.path = m_files.front().path;
    m_files.pop_front();
  }
  m_fileDialogs.push_back(logged);
  if (logged.answer == IDOK && path) *path = logged.path;
  return logged.answer;
}

// Answers the menu from the step queue while the step that opened it is still being performed. On
// every path that dismisses the menu, logged.command keeps its initial value, and that is what the
// caller gets.
UINT ScriptedBackend::TrackPopupMenu(const PopupMenuRequest& request) {
  LoggedMenu logged;
  if (request.menu)
    for (const MenuItem& item : request.menu->items) logged.items.push_back((item.flags & MF_SEPARATOR) ? "-" : item.text);
  logged.point = request.point;
  logged.flags = request.flags;
  logged.ownerTitle = TitleOf(request.owner);
  if (m_steps.empty()) {
    Fail("popup menu with no step queued; dismissed");
  } else if (!IsMenuStep(m_steps.front())) {
    // The unsuitable step is still at the front, so Describe can read it; the message is complete
    // before Abandon clears the queue.
    Abandon("a popup menu is open, but the next step is \"" + m_steps.front().Describe() + "\"; dismissed");
  } else {
    // Copied, because pop_front destroys the queued original.
    const ScriptStep step = m_steps.front();
    m_steps.pop_front();
    if (step.action == Action::MenuCommand) {
      // The command is returned only if this menu offers it. Otherwise the step has failed, and
      // the rest of the script is dropped with it.
      if (request.menu && MenuHasCommand(*request.menu, step.command))
        logged.command = step.command;
      else
        Abandon("the popup menu has no enabled command " + std::to_string(step.command) + "; dismissed");
    }
  }
  m_menus.push_back(logged);
  return logged.command;
}

void ScriptedBackend::SetWaitCursor(bool on) {
  // Counts calls with on set, not changes of state: on, on, off leaves a count of 2 and the cursor
  // off.
  if (on) ++m_waitCursorShows;
  m_waitCursorOn = on;
}

void ScriptedBackend::ReportError(const std::string& what) {
  // Kept in the list as well, so errors can be read afterwards even with no failure handler set.
  m_errors.push_back(what);
  Fail("uikit: " + what);
}

// Clears queues, logs and counters alike. The failure handler, m_failure, is not touched and stays
// in force.
void ScriptedBackend::Reset() {
  m_answers.clear();
  m_log.clear();
  m_steps.clear();
  m_files.clear();
  m_dialogs.clear();
  m_fileDialogs.clear();
  m_menus.clear();
  m_errors.clear();
  m_waitCursorShows = 0;
  m_waitCursorOn = false;
  m_beeps = 0;
}

}  // namespace uikit
