// The console backend: message boxes on standard error, in UTF-8; whatever
// needs a display is declined there with one line.
#include "console_backend.h"

#include <cstdio>

#include "uikit/cp932.h"
#include "uikit/file_dialog.h"
#include "uikit/module.h"
#include "uikit/window.h"

namespace uikit {
namespace {
void PrintLine(const std::string& line) {
  // The newline is joined on first so that text and line end go out in a single write.
  std::fputs((line + "\n").c_str(), stderr);
  std::fflush(stderr);
}
}  // namespace

ConsoleBackend& ConsoleBackend::Instance() {
  static ConsoleBackend instance;
  return instance;
}

int ConsoleBackend::ShowMessageBox(const MessageBoxRequest& box) {
  PrintLine(Cp932ToUtf8(box.caption) + ": " + Cp932ToUtf8(box.text));
  // Nobody is asked, so a question takes its declining answer: an MB_OKCANCEL box returns
  // IDCANCEL, while a plain MB_OK box returns IDOK.
  return DefaultAnswer(box.style);
}

void ConsoleBackend::RunModal(Window& dialog) {
  const Module* module = dialog.module();
  // The title is held in code page 932 and needs converting; the module prefix is left out when
  // the tree has no module.
  PrintLine((module ? module->name() + ": " : std::string()) + "the dialog \"" + Cp932ToUtf8(dialog.text()) +
            "\" needs a display; cancelled");
  // Marks the run as ended, with IDCANCEL as its result.
  dialog.EndDialog(IDCANCEL);
}

// The path argument is left untouched.
int ConsoleBackend::ShowFileDialog(const FileDialogRequest& request, std::string*) {
  PrintLine(std::string("the ") + (request.open ? "open" : "save") + " file dialog needs a display; cancelled");
  return IDCANCEL;
}

UINT ConsoleBackend::TrackPopupMenu(const PopupMenuRequest&) {
  PrintLine("the popup menu needs a display; no command");
  return 0;
}

}  // namespace uikit
