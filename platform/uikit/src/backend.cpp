// The current backend, and the wrappers that reach it.
#include "uikit/backend.h"

#include "console_backend.h"
#include "uikit/message_box.h"
#include "uikit/module.h"

namespace uikit {
namespace {
Backend*& Installed() {
  static Backend* installed = nullptr;
  return installed;
}
}  // namespace

Backend::~Backend() = default;

Backend& CurrentBackend() {
  if (Backend* b = Installed()) return *b;
  return ConsoleBackend::Instance();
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
  const uikit::Module* module = uikit::CurrentModule();
  return MessageBox(nullptr, text, module ? module->name().c_str() : "", style);
}
