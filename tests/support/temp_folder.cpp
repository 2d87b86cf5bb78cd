// Temporary folders for tests.
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a caller cannot tell it from an empty
// file. Binary mode keeps line ends as stored.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // A failed ASSERT returns from this function only; the calling test records the failure and runs
  // on.
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

TempFolder::TempFolder() {
#if defined(_WIN32)
  // Windows' C library has no mkdtemp: a new folder of a random name.
  std::random_device random;
  for (;;) {
    const fs::path made = fs::temp_directory_path() / ("tablelib-test-" + std::to_string(random()));
    std::error_code error;
    // False without an error means the name is already taken, so the loop draws another number; a
    // real error aborts.
    if (fs::create_directory(made, error)) {
      m_path = made.string() + "/";
      break;
    }
    if (error) std::abort();
  }
#else
  std::string pattern = (fs::temp_directory_path() / "tablelib-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer.
  char* made = mkdtemp(pattern.data());
  if (!made) std::abort();
  m_path = std::string(made) + "/";
#endif
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure here rather than throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const { WriteFileBytes(File(name), bytes); }

std::string TempFolder::Read(const std::string& name) const { return ReadFileBytes(File(name)); }

bool TempFolder::Exists(const std::string& name) const { return fs::exists(File(name)); }

void TempFolder::CopySamples() const {
  const char* build = std::getenv("TABLELIB_BUILD_DIR");
  const std::string samples = std::string(build ? build : ".") + "/samples";
  ASSERT_TRUE(fs::is_directory(samples)) << "no sample folder " << samples << " (TABLELIB_BUILD_DIR)";
  // Subfolders are skipped. copy_file throws when the target exists, so a second call on the same
  // folder fails.
  for (const auto& entry : fs::directory_iterator(samples))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), m_path + entry.path().filename().string());
}

std::vector<std::string> TemporaryFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  // The iterator leaves out "." and "..", so neither is mistaken for a temporary file.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.empty() && name[0] == '.') names.push_back(name);
  }
  return names;
}
