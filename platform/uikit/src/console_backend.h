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
};

}  // namespace uikit
