#pragma once
// What a Windows test does to a file from outside the file layer: hold it
// open as another program would, set its read-only attribute, make a
// temporary that a live writer holds locked. Paths are code page 932.
#include <memory>
#include <string>

namespace win32_files {

// An open handle of the file; closed at the end of its life.
class Holder {
 public:
  virtual ~Holder() = default;
};
// Opened sharing nothing (as an editor that keeps its document open does),
// or sharing read and write but not delete.
std::unique_ptr<Holder> HoldOpen(const std::string& path, bool share_read_write);
// Created new and locked as a writer of the file layer locks its temporary.
std::unique_ptr<Holder> HoldLocked(const std::string& path);

bool SetReadOnly(const std::string& path, bool read_only);
bool SetHidden(const std::string& path);
bool IsHidden(const std::string& path);
bool IsReadOnly(const std::string& path);

}  // namespace win32_files
