// The Win32 backend: native dialogs for the windows that are shown, runs of
// the system's dialog manager, and the model's changes passed to the
// dialogs that show them.
#include "win32_backend.h"

#include <algorithm>

#include "dialog_bridge.h"
#include "uikit/backend_plugin.h"
#include "uikit/file_dialog.h"
#include "uikit/menu.h"
#include "uikit/wait_cursor.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

namespace uikit::win32 {
namespace {

Win32Backend* g_instance = nullptr;

std::vector<native::MenuEntry> EntriesOf(const MenuNode& node) {
  std::vector<native::MenuEntry> entries;
  for (const MenuItem& item : node.items) {
    native::MenuEntry entry;
    entry.id = item.id;
    entry.text = item.text;
    entry.flags = item.flags;
    if (item.popup) entry.popup = EntriesOf(*item.popup);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

Win32Backend::~Win32Backend() {
  if (g_instance == this) g_instance = nullptr;
}

Win32Backend* Win32Backend::Instance() { return g_instance; }

const char* Win32Backend::name() const { return kWin32BackendName; }

bool Win32Backend::Start(std::string* why) {
  if (g_instance == this) return true;
  std::string reason;
  if (!native::StartDesktop(&reason)) {
    if (why) *why = reason;
    return false;
  }
  g_instance = this;
  // The libraries may have turned the wait cursor on before a window was needed.
  if (WaitCursorDepth() > 0) native::SetWaitCursor(true);
  return true;
}

DialogBridge* Win32Backend::Find(const Window& top) const {
  const auto found = m_dialogs.find(&top);
  return found == m_dialogs.end() ? nullptr : found->second.get();
}

native::WindowHandle Win32Backend::HandleOf(const Window& top) const {
  DialogBridge* bridge = Find(top);
  return bridge ? bridge->dialog().handle() : nullptr;
}

DialogBridge& Win32Backend::BridgeFor(Window& top) {
  if (DialogBridge* bridge = Find(top)) return *bridge;
  auto bridge = std::make_unique<DialogBridge>(top, *this);
  DialogBridge& made = *bridge;
  m_dialogs[&top] = std::move(bridge);
  return made;
}

native::WindowHandle Win32Backend::OwnerHandle(CWnd* owner) const {
  if (owner && owner->m_hWnd)
    if (native::WindowHandle handle = HandleOf(owner->m_hWnd->topLevel())) return handle;
  for (auto run = m_runs.rbegin(); run != m_runs.rend(); ++run)
    if (*run)
      if (native::WindowHandle handle = HandleOf(**run)) return handle;
  return native::ActiveWindow();
}

void Win32Backend::WindowChanged(Window& window, WindowChange what) {
  Window& top = window.topLevel();
  if (what == WindowChange::Created) return;  // native windows come when the window is shown
  if (what == WindowChange::Destroyed) {
    if (&window == &top) Destroy(top);
    return;
  }
  if (&window == &top && what == WindowChange::Shown && !Find(top)) {
    // A modal dialog appears when its run starts, after its show
    // notification was handled (an editor's first fill, under its busy
    // notice, runs before any of it is made or painted).
    if (!top.IsModal()) ShowModeless(top);
    return;
  }
  if (&window == &top && what == WindowChange::Hidden && !top.IsModal()) {
    Destroy(top);
    return;
  }
  if (DialogBridge* bridge = Find(top)) bridge->Apply(window, what);
}

void Win32Backend::ShowModeless(Window& top) {
  DialogBridge& bridge = BridgeFor(top);
  if (bridge.Shown()) return;
  bridge.dialog().CreateModeless(OwnerHandle(nullptr));
}

void Win32Backend::Destroy(Window& top) {
  std::replace(m_runs.begin(), m_runs.end(), &top, static_cast<Window*>(nullptr));
  const auto found = m_dialogs.find(&top);
  if (found == m_dialogs.end()) return;
  std::unique_ptr<DialogBridge> bridge = std::move(found->second);
  m_dialogs.erase(found);
  bridge->Detach();
  // A run's window goes when its run returns; input being delivered to it
  // is still on the stack.
  if (bridge->Dispatching() || bridge->Shown()) m_retired.push_back(std::move(bridge));
}

void Win32Backend::RunModal(Window& dialog) {
  if (dialog.HasEnded()) return;
  DialogBridge& bridge = BridgeFor(dialog);
  const native::WindowHandle owner = OwnerHandle(nullptr);
  m_runs.push_back(&dialog);
  const std::size_t run = m_runs.size() - 1;
  const int result = bridge.dialog().RunModal(owner);
  const bool alive = m_runs[run] != nullptr;
  m_runs.erase(m_runs.begin() + std::ptrdiff_t(run));
  m_retired.erase(std::remove_if(m_retired.begin(), m_retired.end(),
                                 [](const auto& retired) { return !retired->Dispatching() && !retired->Shown(); }),
                  m_retired.end());
  if (!alive) return;
  if (result == -1 && !dialog.HasEnded()) {
    ReportError("the dialog manager could not make " + dialog.Describe() + "; it ends as cancelled");
    dialog.EndDialog(IDCANCEL);
  }
}

void Win32Backend::EndModal(Window& dialog) {
  if (DialogBridge* bridge = Find(dialog)) bridge->dialog().End(dialog.result());
}

int Win32Backend::ShowMessageBox(const MessageBoxRequest& box) {
  // A box with no owner stays without one (the table object's own boxes):
  // task-modal, it still blocks every window of the host.
  const native::WindowHandle owner = box.owner ? OwnerHandle(box.owner) : nullptr;
  // A refusal's balloon would stand over the box that refuses the same text.
  for (const auto& shown : m_dialogs) shown.second->dialog().HideTip();
  const int answer = native::ShowMessageBox(owner, box.text, box.caption, box.style);
  return IsAnswerOf(box.style, answer) ? answer : DefaultAnswer(box.style);
}

int Win32Backend::ShowFileDialog(const FileDialogRequest& request, std::string* path) {
  native::FileDialogPlan plan;
  plan.open = request.open;
  plan.defaultExtension = request.defaultExtension;
  plan.fileName = request.fileName;
  plan.flags = request.flags;
  for (const FileFilter& filter : request.filters) plan.filters.push_back({filter.name, filter.pattern});
  plan.owner = OwnerHandle(request.owner);
  std::string chosen;
  if (!native::RunFileDialog(plan, &chosen)) return IDCANCEL;
  if (path) *path = chosen;
  return IDOK;
}

UINT Win32Backend::TrackPopupMenu(const PopupMenuRequest& request) {
  if (!request.menu) return 0;
  int x = 0, y = 0;
  native::WindowHandle owner = OwnerHandle(request.owner);
  if (m_popupPoint) {
    x = m_popupPoint->first;
    y = m_popupPoint->second;
  } else if (DialogBridge* bridge =
                 request.owner && request.owner->m_hWnd ? Find(request.owner->m_hWnd->topLevel()) : nullptr;
             bridge && bridge->Shown()) {
    // A menu asked for by the program: the model's screen point, in dialog
    // units from the owner dialog's origin.
    const Window& top = request.owner->m_hWnd->topLevel();
    bridge->dialog().ClientDialogUnitsToScreen(request.point.x - top.rect().left, request.point.y - top.rect().top, &x,
                                               &y);
  } else {
    native::CursorPosition(&x, &y);
  }
  return native::TrackPopupMenu(EntriesOf(*request.menu), x, y, owner);
}

void Win32Backend::SetWaitCursor(bool on) { native::SetWaitCursor(on); }

void Win32Backend::Beep() { native::Beep(); }

}  // namespace uikit::win32
