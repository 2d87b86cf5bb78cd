#pragma once
// The activation context of the DLL's own manifest (common controls 6),
// active only around the calls that make the backend's windows: the dialogs,
// message boxes and file dialogs get the version 6 controls whatever the
// host's manifest says, and the host's own windows keep theirs.
#include <windows.h>

namespace uikit::win32::native {

// This DLL, whose resources hold the manifest (and whose dialogs' templates
// are in memory).
HMODULE BackendModule();

// Made once from resource 2 of this DLL; false when the system has no such
// context (the windows are then made with the host's controls).
bool MakeActivationContext();

class ActivationScope {
 public:
  ActivationScope();
  ~ActivationScope();
  ActivationScope(const ActivationScope&) = delete;
  ActivationScope& operator=(const ActivationScope&) = delete;

 private:
  ULONG_PTR m_cookie = 0;
  bool m_active = false;
};

}  // namespace uikit::win32::native
