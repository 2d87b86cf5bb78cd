#pragma once
// The UI backend interface: everything uikit shows to a person goes through one
// Backend. uikit calls it only through thin wrappers (MessageBox, DoModal,
// CFileDialog, CMenu::TrackPopupMenu, the wait cursor, ReportError) that
// check their arguments and supply defaults. Backends are registered and
// found by name: console (no display) is built in; Qt (real windows) is a
// plugin that registers itself when it is loaded (backend_plugin.h); the
// tests' scripted backend lives in a test-only library of its own.
//
// A drawing backend builds its widgets from the window model (window.h): each
// dialog's template in dialog units and its font, the controls' state, the
// grid as a view over its GridModel (grid_model.h), label captions through
// SplitLabelCaption (label.h); it hears of every change through
// WindowChanged, and hands the user's input back through input.h.
#include <string>
#include <string_view>

#include "uikit/api.h"
#include "uikit/geometry.h"
#include "uikit/types.h"

class CWnd;

namespace uikit {

class Module;
class Window;
struct MenuNode;
struct FileDialogRequest;
enum class WindowChange;

// One message box as the wrappers hand it over: texts in code page 932.
struct MessageBoxRequest {
  CWnd* owner = nullptr;           // null: no owner window
  std::string text;
  std::string caption;
  UINT style = MB_OK;              // buttons | icon
  const Module* module = nullptr;  // the module whose state was current
};

// A popup menu to track.
struct PopupMenuRequest {
  const MenuNode* menu = nullptr;
  CPoint point;                    // on the screen
  UINT flags = 0;                  // TPM_*
  CWnd* owner = nullptr;
};

class UIKIT_API Backend {
 public:
  virtual ~Backend();
  // The name it is registered and asked for by (UIKIT_BACKEND): never empty.
  virtual const char* name() const = 0;
  // Readies the backend when the default choice first takes it: false, with
  // the reason in *why (one short clause, UTF-8), when it cannot run in this
  // process; it is then not used. Default: ready.
  virtual bool Start(std::string* why);
  // Shows the box and returns the button chosen (IDOK, IDCANCEL, IDYES, IDNO).
  virtual int ShowMessageBox(const MessageBoxRequest& box) = 0;

  // The modal loop of a dialog that is built, initialised and shown, given as
  // its top-level window: returns once dialog.HasEnded(). Runs nest: a
  // handler inside may start another. Default: the dialog cannot be shown
  // and ends as cancelled.
  virtual void RunModal(Window& dialog);
  // The dialog's run ended (EndDialog); a backend's loop may stop now.
  virtual void EndModal(Window& dialog);
  // The open or save dialog: IDOK with *path set, or IDCANCEL. Default: IDCANCEL.
  virtual int ShowFileDialog(const FileDialogRequest& request, std::string* path);
  // A popup menu: the command chosen, 0 for none. Default: 0.
  virtual UINT TrackPopupMenu(const PopupMenuRequest& request);
  // The wait cursor on or off.
  virtual void SetWaitCursor(bool on);
  // A keystroke a control refused. Default: nothing.
  virtual void Beep();
  // A window was created, changed or is about to be destroyed.
  virtual void WindowChanged(Window& window, WindowChange what);
  // A programming error found by uikit (error.h). Default: printed on
  // standard error.
  virtual void ReportError(const std::string& what);
};

// The registry of backends, by name, as a process knows them: the console
// backend is there from the start; a plugin registers its own when it is
// loaded. The registry does not own them: a backend stays alive until it is
// unregistered.
// Registers backend under its name(), in place of one registered before
// under the same name. A backend without a name is refused (an error).
UIKIT_API void RegisterBackend(Backend& backend);
// Takes the backend out of the registry; nothing when it is not there.
UIKIT_API void UnregisterBackend(Backend& backend);
// The backend registered under name, or null.
UIKIT_API Backend* FindBackend(std::string_view name);

// The backend in use: the one installed last, else the default one: the
// console backend until something is first shown to a person, then, for the
// rest of the process, the one UIKIT_BACKEND names (looked up in the
// registry; "qt" loads the Qt plugin, libuikit-qt.so beside libuikit.so or
// in its plugin subfolder (backend_plugin.h), and "win32" the Win32 one,
// uikit-win32.dll beside uikit.dll, when it is not registered yet); without
// UIKIT_BACKEND, the platform's own plugin (Qt on Linux, Win32 on Windows)
// when a display is there (on Linux DISPLAY or WAYLAND_DISPLAY; on Windows
// the desktop), else the console. A name
// that no backend has is said in one line on standard error and the choice
// goes on as without it; a backend that is missing or cannot start (Start)
// is said in one line, and the console takes over.
UIKIT_API Backend& CurrentBackend();
// Installs a backend (not owned; null goes back to the default one) and
// returns the one it replaces. Install only while no window is open: windows
// tell their changes to the backend in use.
UIKIT_API Backend* InstallBackend(Backend* backend);
// Makes the default backend's choice now (loading the plugin when it applies)
// and returns the backend chosen; later calls return the same.
UIKIT_API Backend& ChooseDefaultBackend();

// The answer a box gives when nobody can choose: OK for an OK box; the answer
// that changes nothing for a question (No, Cancel).
UIKIT_API int DefaultAnswer(UINT style);
// The beep of a refused keystroke, through the backend in use.
UIKIT_API void Beep();
// Whether answer is one of the buttons of style.
UIKIT_API bool IsAnswerOf(UINT style, int answer);

}  // namespace uikit
