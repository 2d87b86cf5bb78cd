// Prints the backend uikit chooses in this process's environment (its name,
// one line), then the C library's locale, which the choice must leave as it
// was. With the argument "box" a message box comes first, so that the
// console's line for it shows where the choice's own line goes; with
// "register" the probe registers a backend of its own, named "probe"; with
// "files" it prints last the files libuikit and its Qt plugin were loaded
// from ("uikit PATH", "plugin PATH"; "-" when not loaded).
#include <link.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "uikit/backend.h"
#include "uikit/message_box.h"

namespace {
class ProbeBackend : public uikit::Backend {
 public:
  const char* name() const override { return "probe"; }
  int ShowMessageBox(const uikit::MessageBoxRequest&) override { return IDOK; }
};
// The loaded file whose name starts with prefix ("libuikit.so"), or "-".
std::string LoadedFile(const std::string& prefix) {
  struct Search {
    const std::string& prefix;
    std::string found;
  } search{prefix, "-"};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* search = static_cast<Search*>(data);
        const std::string path = info->dlpi_name ? info->dlpi_name : "";
        const std::string name = path.substr(path.rfind('/') + 1);
        if (name.rfind(search->prefix, 0) != 0) return 0;
        search->found = path;
        return 1;
      },
      &search);
  return search.found;
}
}  // namespace

int main(int argc, char** argv) {
  static ProbeBackend probe;
  if (argc > 1 && std::strcmp(argv[1], "register") == 0) uikit::RegisterBackend(probe);
  if (argc > 1 && std::strcmp(argv[1], "box") == 0) MessageBox(nullptr, "処理中", "確認", MB_OK);
  std::printf("%s\n", uikit::ChooseDefaultBackend().name());
  std::printf("locale %s\n", std::setlocale(LC_ALL, nullptr));
  if (argc > 1 && std::strcmp(argv[1], "files") == 0) {
    std::printf("uikit %s\n", LoadedFile("libuikit.so").c_str());
    std::printf("plugin %s\n", LoadedFile("libuikit-qt.so").c_str());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
