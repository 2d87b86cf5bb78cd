#pragma once
// Temporary folders for tests, removed with everything in them; and the
// sample table folder copied into one (tests never touch the folder itself).
#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder as a library takes it: ending in '/'.
  const std::string& path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + name; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;  // whole file; empty if missing
  bool Exists(const std::string& name) const;
  // Copies every file of the sample folder ($TABLELIB_BUILD_DIR/samples) into this one.
  void CopySamples() const;

 private:
  std::string m_path;
};

// Whole-file helpers.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// The file layer's temporary files in a folder: the only names there that
// start with a point, and none should outlive a save.
std::vector<std::string> TemporaryFilesIn(const std::string& folder);
