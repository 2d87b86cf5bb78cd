// The silent backend and the scratch folder of the fuzz targets.
#include "fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "uikit/backend.h"

namespace fuzz {
namespace {

// Gives the fuzz targets an environment with no screen and no leftovers. The installed backend and
// the scratch folder are function-local statics, made on first use and kept for the whole process,
// so one folder serves every input and each write replaces the file of the same name.
constexpr std::size_t kMessageBufferSize = 520;

class SilentBackend final : public uikit::Backend {
 public:
  const char* name() const override { return "silent"; }
  // The size leaves out the terminating NUL: 519 bytes still fit, 520 abort.
  int ShowMessageBox(const uikit::MessageBoxRequest& box) override {
    // Only the folder message is formed in a fixed buffer; it must fit.
    if (box.caption == "確認" && box.text.size() >= kMessageBufferSize) std::abort();
    return uikit::DefaultAnswer(box.style);
  }
};

struct Scratch {
  std::string path;
  Scratch() {
    const char* shm = "/dev/shm";
    std::string base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/tablelib-fuzz-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so pattern holds the real folder
    // afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern + "/";
  }
  ~Scratch() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

void UseSilentBackend() {
  static SilentBackend backend;
  static bool installed = (uikit::InstallBackend(&backend), true);
  (void)installed;
}

const std::string& ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

std::string WriteScratchFile(const std::string& name, const uint8_t* data, std::size_t size) {
  std::string path = ScratchFolder() + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  // Size is tested first, so an empty input may come with a null pointer and still leaves an empty
  // file.
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

}  // namespace fuzz
