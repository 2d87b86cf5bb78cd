// The current backend, and the wrappers that reach it.
#include "uikit/backend.h"

#include <cstdio>

#include "default_backend.h"
#include "uikit/error.h"
#include "uikit/message_box.h"
#include "uikit/module.h"
#include "uikit/wnd.h"

namespace uikit {
namespace {
Backend*& Installed() {
  static Backend* installed = nullptr;
  return installed;
}
}  // namespace

Backend::~Backend() = default;

void Backend::RunModal(CDialog& dialog) { dialog.EndDialog(IDCANCEL); }

void Backend::EndModal(CDialog&) {}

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

Backend* InstallBackend(Backend* backend) {
  Backend* previous = Installed();
  Installed() = backend;
  return previous;
}

int DefaultAnswer(UINT style) {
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
  return uikit::IsAnswerOf(style, answer) ? answer : uikit::DefaultAnswer(style);
}

int AfxMessageBox(const char* text, UINT style) {
  // Owned, as the class library's box is, by the dialog the user is in.
  const uikit::Module* module = uikit::CurrentModule();
  return MessageBox(uikit::TopModalDialog(), text, module ? module->name().c_str() : "", style);
}
