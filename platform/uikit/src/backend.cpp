// The current backend, the registry of backends by name, and the wrappers
// that reach them.
#include "uikit/backend.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "console_backend.h"
#include "default_backend.h"
#include "uikit/error.h"
#include "uikit/message_box.h"
#include "uikit/module.h"
#include "uikit/window.h"
#include "uikit/wnd.h"

namespace uikit {
namespace {
Backend*& Installed() {
  // Null means that no backend has been installed explicitly; CurrentBackend then falls back to
  // the default backend.
  static Backend* installed = nullptr;
  return installed;
}

// A plugin registers from its static initialiser, on whatever thread loads it.
struct Registry {
  std::mutex mutex;
  // The console backend is seeded here, so FindBackend can return it before anything has
  // registered.
  std::vector<Backend*> backends{&ConsoleBackend::Instance()};
};

// Built on first call, so a plugin's static initialiser can register whatever order the libraries'
// globals are initialised in.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool Named(const Backend* backend, std::string_view name) { return backend->name() == name; }

}  // namespace

Backend::~Backend() = default;

bool Backend::Start(std::string*) { return true; }

// A backend that can't run dialogs ends them at once as cancelled, so the modal run doesn't wait
// for input that can't come.
void Backend::RunModal(Window& dialog) { dialog.EndDialog(IDCANCEL); }

void Backend::EndModal(Window&) {}

int Backend::ShowFileDialog(const FileDialogRequest&, std::string*) { return IDCANCEL; }

UINT Backend::TrackPopupMenu(const PopupMenuRequest&) { return 0; }

void Backend::SetWaitCursor(bool) {}

void Backend::Beep() {}

void Backend::WindowChanged(Window&, WindowChange) {}

void Backend::ReportError(const std::string& what) {
  std::fprintf(stderr, "uikit error: %s\n", what.c_str());
  std::fflush(stderr);
}

void ReportError(const std::string& what) { CurrentBackend().ReportError(what); }

void Beep() { CurrentBackend().Beep(); }

Backend& CurrentBackend() {
  if (Backend* b = Installed()) return *b;
  return DefaultBackend::Instance();
}

void RegisterBackend(Backend& backend) {
  const char* name = backend.name();
  // Checked before the name is compared, because Named builds a string view from it and a null
  // pointer there is undefined behaviour.
  if (!name || !*name) {
    ReportError("RegisterBackend: a backend without a name is not registered");
    return;
  }
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  auto& backends = registry.backends;
  // Drops both an earlier entry of the same object and another backend of the same name, so names
  // stay unique and the latest registration wins.
  backends.erase(std::remove_if(backends.begin(), backends.end(),
                                [&](const Backend* b) { return b == &backend || Named(b, name); }),
                 backends.end());
  backends.push_back(&backend);
}

void UnregisterBackend(Backend& backend) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  auto& backends = registry.backends;
  // Matches by address, not by name: a backend that was already replaced leaves its successor of
  // the same name registered. Removing one that isn't there does nothing.
  backends.erase(std::remove(backends.begin(), backends.end(), &backend), backends.end());
}

Backend* FindBackend(std::string_view name) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  for (Backend* backend : registry.backends)
    if (Named(backend, name)) return backend;
  return nullptr;
}

// Takes no ownership. The caller keeps the returned pointer to put the previous backend back
// later; passing null returns to the default backend.
Backend* InstallBackend(Backend* backend) {
  Backend* previous = Installed();
  Installed() = backend;
  return previous;
}

int DefaultAnswer(UINT style) {
  // The mask drops the icon and default-button flags: MB_YESNO with MB_ICONQUESTION is 0x24,
  // masked to 4, and so gives IDNO.
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
      return IDCANCEL;
    case MB_YESNO:
      return IDNO;
    default:
      return IDOK;
  }
}

// Its cases must stay in step with DefaultAnswer, whose result has to be among the answers
// accepted here for the same style.
bool IsAnswerOf(UINT style, int answer) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return answer == IDOK || answer == IDCANCEL;
    case MB_YESNOCANCEL:
      return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    case MB_YESNO:
      return answer == IDYES || answer == IDNO;
    default:
      return answer == IDOK;
  }
}

}  // namespace uikit

int MessageBox(CWnd* owner, const char* text, const char* caption, UINT style) {
  uikit::MessageBoxRequest box;
  box.owner = owner;
  box.text = text ? text : "";
  box.caption = caption ? caption : "";
  box.style = style;
  box.module = uikit::CurrentModule();
  int answer = uikit::CurrentBackend().ShowMessageBox(box);
  // A backend's answer that matches no button of the box is replaced: IDCANCEL from an MB_YESNO
  // box reaches the caller as IDNO.
  return uikit::IsAnswerOf(style, answer) ? answer : uikit::DefaultAnswer(style);
}

int AfxMessageBox(const char* text, UINT style) {
  // Owned, as the class library's box is, by the dialog the user is in.
  const uikit::Module* module = uikit::CurrentModule();
  // Without a modal dialog the owner is null, and in the host, which has no module, the caption is
  // empty.
  return MessageBox(uikit::TopModalDialog(), text, module ? module->name().c_str() : "", style);
}
