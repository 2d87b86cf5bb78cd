#pragma once
// The backend in use when none is installed. It is the console backend
// until something must first be shown to a person (a message box, a modal
// run, a file dialog, a popup menu, a top-level window shown); then it
// chooses once, for the rest of the process, a backend of the registry (the
// Qt plugin loaded when it is asked for), and hands everything to the one
// chosen.
#include "uikit/backend.h"

namespace uikit {

class DefaultBackend final : public Backend {
 public:
  static DefaultBackend& Instance();

  const char* name() const override;
  int ShowMessageBox(const MessageBoxRequest& box) override;
  void RunModal(Window& dialog) override;
  void EndModal(Window& dialog) override;
  int ShowFileDialog(const FileDialogRequest& request, std::string* path) override;
  UINT TrackPopupMenu(const PopupMenuRequest& request) override;
  void SetWaitCursor(bool on) override;
  void WindowChanged(Window& window, WindowChange what) override;
  void ReportError(const std::string& what) override;

  // Makes the choice now, if it was not made yet, and returns the backend chosen.
  Backend& Chosen();

 private:
  DefaultBackend() = default;
  Backend* m_chosen = nullptr;
};

}  // namespace uikit
