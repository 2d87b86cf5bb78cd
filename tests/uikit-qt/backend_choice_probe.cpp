// Prints the backend uikit chooses in this process's environment (its name,
// one line), then the C library's locale, which the choice must leave as it
// was. With the argument "box" a message box comes first, so that the
// console's line for it shows where the choice's own line goes; with
// "register" the probe registers a backend of its own, named "probe".
#include <clocale>
#include <cstdio>
#include <cstring>

#include "uikit/backend.h"
#include "uikit/message_box.h"

namespace {
class ProbeBackend : public uikit::Backend {
 public:
  const char* name() const override { return "probe"; }
  int ShowMessageBox(const uikit::MessageBoxRequest&) override { return IDOK; }
};
}  // namespace

int main(int argc, char** argv) {
  static ProbeBackend probe;
  if (argc > 1 && std::strcmp(argv[1], "register") == 0) uikit::RegisterBackend(probe);
  if (argc > 1 && std::strcmp(argv[1], "box") == 0) MessageBox(nullptr, "処理中", "確認", MB_OK);
  std::printf("%s\n", uikit::ChooseDefaultBackend().name());
  std::printf("locale %s\n", std::setlocale(LC_ALL, nullptr));
  return std::fflush(stdout) == 0 ? 0 : 1;
}
