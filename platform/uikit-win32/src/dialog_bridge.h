#pragma once
// DialogBridge: one dialog of the window model and the native dialog window
// that shows it. The model's changes are set on the native controls (Apply),
// and what the user does to them comes back through uikit's input entry
// points (input.h), the path every backend's input takes, as the Qt
// backend's views do.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "native/native.h"
#include "uikit/window.h"

namespace uikit::win32 {

class Win32Backend;
class GridMirror;

class DialogBridge final : public native::DialogEvents {
 public:
  DialogBridge(Window& top, Win32Backend& backend);
  ~DialogBridge() override;
  DialogBridge(const DialogBridge&) = delete;
  DialogBridge& operator=(const DialogBridge&) = delete;

  // Null once the model's window is gone.
  Window* window() const { return m_top; }
  native::DialogWindow& dialog() { return *m_native; }
  bool Shown() const { return m_native->handle() != nullptr; }
  // Whether input is being delivered now (the bridge must not be deleted).
  bool Dispatching() const { return m_dispatching > 0; }

  // The model changed.
  void Apply(Window& changed, WindowChange what);
  // The model's window is being destroyed: let go of it and close the window.
  void Detach();
  // Where a control's context menu asked from the keyboard opens (screen).
  void KeyboardMenuPoint(const Window& control, int* x, int* y) const;

  // native::DialogEvents
  void Created() override;
  void Destroyed() override {}
  void Command(int control, unsigned code) override;
  bool Key(int control, unsigned key) override;
  std::string CopiedText(int control) override;
  void TypedToFind(int control, const std::string& typed) override;
  void Close() override;
  void FocusIn(int control) override;
  void RightClick(int control, int screenX, int screenY, int item, int column) override;
  void CellClicked(int control, int item, int column, bool twice) override;
  void GridScrolled(int control, int topItem) override;
  native::Drawing DrawingOf(int control) override;
  native::CellView CellOf(int control, int item, int column) override;

 private:
  int IndexOf(const Window& control) const;
  void ApplyAll();
  void ApplyControl(int index, WindowChange what);
  void ApplyFocus();
  // The button Enter would press drawn as the default one (input::DefaultButton).
  void ApplyDefaultLook();
  // Hands one piece of user input to the model: the numeric edits settle
  // first (their change event or refusal), except `from`.
  void Deliver(const std::function<void()>& input, int from = -1);
  // The edit's text as typed, or false: a character code page 932 lacks is
  // refused (a beep, the model's text back) rather than stored as '?'.
  bool TypedText(int control, const Window& window, std::string* typed);

  Window* m_top;
  Win32Backend* m_backend;
  std::vector<Window*> m_controls;  // template order
  std::unordered_map<const Window*, int> m_index;
  std::vector<std::unique_ptr<GridMirror>> m_grids;  // per control; null but for grids
  std::unique_ptr<native::DialogWindow> m_native;
  int m_dispatching = 0;
};

}  // namespace uikit::win32
