#pragma once
// The UI backend interface: everything uikit shows to a person goes through one
// Backend. uikit calls it only through thin wrappers (MessageBox, ...) that
// check their arguments and supply defaults. Backends: console (no display,
// the default), scripted (tests), Qt (real windows, loaded as a plugin).
#include <string>

#include "uikit/api.h"
#include "uikit/types.h"

class CWnd;

namespace uikit {

class Module;

// One message box as the wrappers hand it over: texts in code page 932.
struct MessageBoxRequest {
  CWnd* owner = nullptr;           // null: no owner window
  std::string text;
  std::string caption;
  UINT style = MB_OK;              // buttons | icon
  const Module* module = nullptr;  // the module whose state was current
};

class UIKIT_API Backend {
 public:
  virtual ~Backend();
  virtual const char* name() const = 0;
  // Shows the box and returns the button chosen (IDOK, IDCANCEL, IDYES, IDNO).
  virtual int ShowMessageBox(const MessageBoxRequest& box) = 0;
};

// The backend in use: the one installed last, else the console backend.
UIKIT_API Backend& CurrentBackend();
// Installs a backend (not owned; null goes back to the console backend) and
// returns the one it replaces.
UIKIT_API Backend* InstallBackend(Backend* backend);

// The answer a box gives when nobody can choose: OK for an OK box; the answer
// that changes nothing for a question (No, Cancel).
UIKIT_API int DefaultAnswer(UINT style);
// Whether answer is one of the buttons of style.
UIKIT_API bool IsAnswerOf(UINT style, int answer);

}  // namespace uikit
