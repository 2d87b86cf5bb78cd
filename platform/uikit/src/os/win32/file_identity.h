#pragma once
// What the Win32 file layer's reading and replacing share.
#include "os/file_system.h"
#include "uikit/file_read.h"

namespace uikit {
namespace internal {

FileIdentity IdentityOf(const os::FileStatus& status);

// A regular file opened to read, or null with *error (OpenForReading's rules).
os::FileHandle OpenRegularFile(const char* path, ReadError* error, FileIdentity* identity);

}  // namespace internal
}  // namespace uikit
