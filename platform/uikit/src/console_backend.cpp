// The console backend: message boxes on standard error, in UTF-8.
#include "console_backend.h"

#include <cstdio>

#include "uikit/cp932.h"

namespace uikit {

ConsoleBackend& ConsoleBackend::Instance() {
  static ConsoleBackend instance;
  return instance;
}

int ConsoleBackend::ShowMessageBox(const MessageBoxRequest& box) {
  std::string line = Cp932ToUtf8(box.caption) + ": " + Cp932ToUtf8(box.text) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  return DefaultAnswer(box.style);
}

}  // namespace uikit
