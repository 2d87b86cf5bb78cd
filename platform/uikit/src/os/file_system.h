#pragma once
// The Win32 side's file calls, in plain types, for the file layer above them
// (os/win32/file_read.cpp, file_store.cpp), which keeps its promises and its
// fault seam free of <windows.h>. Paths are code page 932 bytes, converted
// with code page 932 itself; every result is 0 or an errno value (the
// system's error mapped onto the nearest one: a sharing violation is EBUSY).
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace uikit {
namespace os {

using FileHandle = void*;  // a Windows HANDLE; null for none

// What a handle's file is.
struct FileStatus {
  bool diskFile = false;  // GetFileType: a file of a disk, not a device, pipe or console
  bool folder = false;
  bool readOnly = false;          // the read-only attribute
  unsigned long long volume = 0;  // volume serial number
  unsigned long long index = 0;   // file index on that volume
  long long size = 0;
  long long modifiedNs = 0;  // last write, nanoseconds since 1970
  long long changedNs = 0;   // change time where the file system keeps it, else 0
};

// Opens for reading, sharing read, write and delete with everyone (a reader
// never stands in a writer's way); no waiting on anything a path can name.
// The status is the opened handle's; 0 with no handle for a folder (whose
// status says so) and for a console device.
int OpenToRead(const std::string& path, FileHandle* handle, FileStatus* status);
// The attributes of what a path names (ENOENT, ENOTDIR when nothing).
int StatusOfPath(const std::string& path, FileStatus* status);
int StatusOfHandle(FileHandle handle, FileStatus* status);
int ReadSome(FileHandle handle, void* buffer, std::size_t size, std::size_t* got);

// Creates a new file (CREATE_NEW: never someone else's) that others may
// open to read and move, and locks it exclusively (LockFileEx) for as long
// as this handle or a duplicate of it is open.
int CreateNewLocked(const std::string& path, FileHandle* handle);
// Gives the open file the attributes of the file at path (hidden, system,
// not indexed, ...: all but read-only, which no replaced file has); 0 when
// nothing is there.
int TakeAttributes(const std::string& path, FileHandle handle);
// A second handle of the same open file, holding its lock past a close.
int Duplicate(FileHandle handle, FileHandle* copy);
int WriteSome(FileHandle handle, const void* bytes, std::size_t size, std::size_t* put);
int Flush(FileHandle handle);  // FlushFileBuffers
int Close(FileHandle handle);
int Remove(const std::string& path);
// MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH); EBUSY
// when another program holds the target open.
int MoveOver(const std::string& from, const std::string& to);

// The names in a folder (code page 932); empty when it cannot be listed.
std::vector<std::string> FolderEntries(const std::string& folder);
// Removes the file if nobody holds it locked; false when someone does, or it
// cannot be examined.
bool RemoveIfUnlocked(const std::string& path);

// Splits a path after its last separator ('\\' or '/', found on the UTF-16
// text, so never a trail byte 0x5C); false when the path is no code page 932.
bool SplitPath(const std::string& path, std::string* folder, std::string* name);

// The handle as a C library descriptor, and as a stream reading it ("rb");
// either owns the handle from then on. -1 / null with the handle closed.
int DescriptorOf(FileHandle handle);
std::FILE* StreamOf(FileHandle handle);

}  // namespace os
}  // namespace uikit
