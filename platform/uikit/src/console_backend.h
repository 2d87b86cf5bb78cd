#pragma once
// The console backend: for hosts without a display and for batch use.
#include "uikit/backend.h"

namespace uikit {

class ConsoleBackend final : public Backend {
 public:
  static ConsoleBackend& Instance();
  const char* name() const override { return "console"; }
  // Prints "caption: text" in UTF-8 on standard error; takes the default answer.
  int ShowMessageBox(const MessageBoxRequest& box) override;
  // A dialog, a file dialog or a popup menu cannot be shown: one line on
  // standard error, and the answer that changes nothing (Cancel, no command).
  void RunModal(Window& dialog) override;
  int ShowFileDialog(const FileDialogRequest& request, std::string* path) override;
  UINT TrackPopupMenu(const PopupMenuRequest& request) override;
};

}  // namespace uikit
