#pragma once
// Loading a table library as a host does, on either system: dlopen and dlsym
// on POSIX, LoadLibraryW and GetProcAddress on Windows (where an export can
// also be bound by its ordinal). Paths are code page 932 bytes on Windows.
// Shared by tablehost and the tests that load the real libraries.
#include <string>
#include <vector>

namespace library_loader {

// The file of a library of that name: "libhbeamtab.so", "hbeamtab.dll".
std::string FileName(const std::string& name);
// The file an installation holds: "libhbeamtab.so.2" (the runtime package's
// name, with the major version), "hbeamtab.dll".
std::string InstalledFileName(const std::string& name, const std::string& major_version);
// Where a build puts its libraries, below the build folder: "lib", "bin".
const char* BuildFolder();
// Whether a path names a library's file in the build's way: it holds a
// path separator.
bool IsPath(const std::string& library);
// Whether a folder's name ends in a path separator ('/'; on Windows '\\' too,
// but never the trail byte 0x5C of a double-byte character such as 表).
bool EndsInSeparator(const std::string& folder);
// The key of a library file: its name less "lib", ".so..." or ".dll"
// (build/lib/libhbeamtab.so.2 -> hbeamtab).
std::string KeyOf(const std::string& path);

// The loaded library, or null with the loader's reason in *why (if given).
// global: its exports join the process's global scope (RTLD_GLOBAL); Windows
// has no such scope and ignores it.
void* Open(const std::string& path, std::string* why = nullptr, bool global = false);
void Close(void* library);
void* Find(void* library, const char* name);
// By ordinal: null on POSIX, where exports have none.
void* FindOrdinal(void* library, unsigned ordinal);
// The library that holds address, counted as another Open (Close it); null
// when none does.
void* LibraryOf(const void* address);

// The program's arguments as the libraries take texts: on POSIX argv as it
// is (a path's bytes are its name); on Windows the wide command line in code
// page 932, so that a Japanese folder name reaches the library whatever the
// system's ANSI code page.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The folder of the running program; "" when unknown.
std::string ExecutableFolder();
bool FileExists(const std::string& path);

}  // namespace library_loader
