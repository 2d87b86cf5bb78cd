#pragma once
// Win32Backend: uikit's Backend drawn by the system's dialog manager. A
// modal dialog becomes a native dialog when its run starts (a hidden dialog
// read for its limits never gets one), run by DialogBoxIndirectParamW and
// owned by the window the user works in, so it sits over the host; the busy
// notice is a modeless one; message boxes, file dialogs, popup menus, the
// wait cursor and the beep are the system's. The plugin registers the one
// Win32Backend when it is loaded.
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "native/native.h"
#include "uikit/backend.h"

namespace uikit::win32 {

class DialogBridge;

class Win32Backend final : public Backend {
 public:
  Win32Backend() = default;
  ~Win32Backend() override;
  static Win32Backend* Instance();  // null until the backend started

  const char* name() const override;
  bool Start(std::string* why) override;
  int ShowMessageBox(const MessageBoxRequest& box) override;
  void RunModal(Window& dialog) override;
  void EndModal(Window& dialog) override;
  int ShowFileDialog(const FileDialogRequest& request, std::string* path) override;
  UINT TrackPopupMenu(const PopupMenuRequest& request) override;
  void SetWaitCursor(bool on) override;
  void Beep() override;
  void WindowChanged(Window& window, WindowChange what) override;

  DialogBridge* Find(const Window& top) const;
  // The native window of a top-level window of the model, or null.
  native::WindowHandle HandleOf(const Window& top) const;
  // Where the right click or menu key being delivered asks its menu (screen).
  void SetPopupPoint(int x, int y) { m_popupPoint = std::make_pair(x, y); }
  void ClearPopupPoint() { m_popupPoint.reset(); }

 private:
  DialogBridge& BridgeFor(Window& top);
  void Destroy(Window& top);
  void ShowModeless(Window& top);
  // The window that owns a box or a dialog: the owner's dialog, else the
  // innermost run's, else the window the user works in (the host's).
  native::WindowHandle OwnerHandle(CWnd* owner) const;

  std::unordered_map<const Window*, std::unique_ptr<DialogBridge>> m_dialogs;
  std::vector<std::unique_ptr<DialogBridge>> m_retired;  // detached while their input was on the stack
  std::vector<Window*> m_runs;                           // innermost last; null once destroyed
  std::optional<std::pair<int, int>> m_popupPoint;
};

}  // namespace uikit::win32
